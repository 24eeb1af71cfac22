// Loading ads for the rules of a scenario: stepped price levels, the 34-second lock of a failed level,
// fail-over to the next rule (outside networks and the studio's own ads), the event reports, and the
// faults a network can throw at the loader. The plugin is scripted: a unit answers only when the test
// makes it, so every step is seen.
#include <gtest/gtest.h>

#include "ads_world.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ads/scenario_reward.h"
#include "support/log_capture.h"

namespace {

using namespace Zelk::SDK::Ads;
using ads_test::AdsWorld;
using ads_test::Queue;
using ads_test::Rule;
using ads_test::Scenario;

constexpr int kNoFill = 3;

std::string Cross(int ruleId, const std::string& icon, const std::string& screen,
                  const std::string& id = "ad1") {
  return "{\"U\":" + std::to_string(ruleId) + R"(,"A":0,"L":1,"V":0,"S":5,"P":0,"B":[{"Y":")" + id +
         R"(","C":"game","S":")" + screen + R"(","I":")" + icon +
         R"(","T":"Puppy Parade","D":"Dress the puppies"}]})";
}

struct Loading : ::testing::Test {
  Loading() : world(Options()) {}
  static ads_test::WorldOptions Options() {
    ads_test::WorldOptions o;
    o.scripted = true;
    return o;
  }
  // The price levels asked of the plugin for `unit` ("_ADMOB Interstitial"), in order.
  std::vector<int> Loads(const std::string& unit) {
    std::vector<int> out;
    for (const std::string& c : world.scripted().Calls(unit + " Load ")) out.push_back(c.back() - '0');
    return out;
  }
  Zelk::SDK::Platforms::IOnClientAdUnit& Unit(const std::string& name) {
    auto* u = world.scripted().unit(name);
    EXPECT_NE(u, nullptr) << name;
    static struct : Zelk::SDK::Platforms::IOnClientAdUnit {
      void OnLoaded() override {}
      void OnFailedToLoad(int, const std::string&) override {}
      void OnShowing() override {}
      void OnClicked() override {}
      void OnClosed() override {}
      void OnDestroy() override {}
      void OnRewarded() override {}
    } none;
    return u ? *u : none;
  }
  ScenarioInterstitial& inter() { return *ScenarioInterstitial::mc_this; }
  std::vector<int> RuleIds() {
    std::vector<int> out;
    for (const RulePtr& r : inter().rules()) out.push_back(r->GetRuleId());
    return out;
  }

  AdsWorld world;
  testing_support::LogCapture log;
};

TEST_F(Loading, PriceLevelsStepDownToTheRulesLowestThenTheNextRuleLoads) {
  world.net.images["http://127.0.0.1:18080/img/i.png"] = true;
  world.net.images["http://127.0.0.1:18080/img/s.png"] = true;
  world.Init(Scenario({Queue(1, {Rule(3, EAdUnitPrice::_LOW, -1, 7), Rule(4, EAdUnitPrice::_MEDIUM, 2, 8),
                                 Cross(9, "/i.png", "/s.png"), Rule(5, EAdUnitPrice::_HIGH, 1, 10)})}));
  ASSERT_TRUE(world.ready());
  EXPECT_EQ(Loads("_ADMOB Interstitial"), (std::vector<int>{2}));

  // No fill at any level of AdMob: three loads, three locks; the unlimited rule is removed when
  // loading fails at its own price.
  Unit("_ADMOB Interstitial").OnFailedToLoad(kNoFill, "no fill");
  Unit("_ADMOB Interstitial").OnFailedToLoad(kNoFill, "no fill");
  EXPECT_EQ(RuleIds(), (std::vector<int>{7, 8, 9, 10}));
  Unit("_ADMOB Interstitial").OnFailedToLoad(kNoFill, "no fill");
  EXPECT_EQ(Loads("_ADMOB Interstitial"), (std::vector<int>{2, 1, 0}));
  for (int p : {0, 1, 2}) EXPECT_TRUE(inter().unit(3)->IsLock(p)) << p;

  // Facebook at medium: levels 2 and 1.
  EXPECT_EQ(RuleIds(), (std::vector<int>{8, 9, 10}));
  Unit("_FACEBOOK Interstitial").OnFailedToLoad(kNoFill, "no fill");
  Unit("_FACEBOOK Interstitial").OnFailedToLoad(kNoFill, "no fill");
  // A limit-2 rule counts one showing at the failed price and is tried again at once: both of its
  // levels are locked now, so it fails without a plugin call and is used up.
  EXPECT_EQ(Loads("_FACEBOOK Interstitial"), (std::vector<int>{2, 1}));
  EXPECT_EQ(RuleIds(), (std::vector<int>{9, 10}));

  // The own ad of the third rule downloads its icon and screen and is ready.
  world.Run(0.2);
  EXPECT_EQ(world.net.fetched, (std::vector<std::string>{"http://127.0.0.1:18080/img/i.png",
                                                         "http://127.0.0.1:18080/img/s.png"}));
  EXPECT_EQ(inter().IsReady(), EAdUnitStatus::_READY);
  // Outside failures are not reported; the own ad reports nothing until it is shown.
  EXPECT_EQ(world.net.Count("ETLoadFailed"), 0);
  EXPECT_TRUE(Loads("_UNITY_ADS Interstitial").empty());
}

TEST_F(Loading, ALockedLevelFailsAtOnceForThirtyFourSecondsThenLoadsAgain) {
  world.Init(Scenario({Queue(1, {Rule(3, EAdUnitPrice::_HIGH, 1, 1), Rule(3, EAdUnitPrice::_MEDIUM, 1, 2),
                                 Rule(3, EAdUnitPrice::_HIGH, 1, 3)})}));
  Unit("_ADMOB Interstitial").OnFailedToLoad(kNoFill, "no fill");  // level 2 locked, rule 1 used up
  // Rule 2: level 2 is locked (no call), level 1 is asked.
  EXPECT_EQ(Loads("_ADMOB Interstitial"), (std::vector<int>{2, 1}));
  Unit("_ADMOB Interstitial").OnFailedToLoad(kNoFill, "no fill");
  // Rule 3 only has the locked level: it is dropped without a call; the queue is empty and waits.
  EXPECT_EQ(Loads("_ADMOB Interstitial"), (std::vector<int>{2, 1}));
  EXPECT_TRUE(inter().unit(3)->IsLock(2));
  world.Run(34);
  EXPECT_TRUE(inter().unit(3)->IsLock(2));
  world.Run(1.1);
  EXPECT_FALSE(inter().unit(3)->IsLock(2));
  inter().SetScenario({std::make_shared<RuleOther>()})();  // a rule of no network: dropped
  auto again = std::make_shared<RuleOther>();
  again->me_adNetworkType = EAdNetworkType::_ADMOB;
  again->m_countShowingLimit = 1;
  inter().SetScenario({again})();
  EXPECT_EQ(Loads("_ADMOB Interstitial").back(), 2);
  EXPECT_EQ(Loads("_ADMOB Interstitial").size(), 3u);
}

TEST_F(Loading, EventReportsOfAnOwnInterstitialAndRewardedAd) {
  world.net.images["http://127.0.0.1:18080/img/i.png"] = true;
  world.net.images["http://127.0.0.1:18080/img/s.png"] = true;
  world.Init(Scenario({Queue(1, {Cross(41, "/i.png", "/s.png", "puppy")}),
                       Queue(2, {Cross(42, "/i.png", "/s.png", "garden")})}));
  world.Run(0.3);
  ASSERT_EQ(inter().IsReady(), EAdUnitStatus::_READY);
  // The rewarded own ad reports its load; the interstitial does not.
  EXPECT_EQ(world.net.events, (std::vector<std::string>{"ETAdLoaded 0 2 2 garden"}));

  int closed = -1;
  world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  EXPECT_EQ(world.net.Count("ETShow 0 1 2 41 puppy"), 1);
  ExampleAdUnit* unit = inter().unit(EAdNetworkType::_CROSS_PROMOTION);
  ASSERT_NE(unit, nullptr);
  unit->OnClicked();
  EXPECT_EQ(world.net.Count("ETClick 0 1 2 41 puppy"), 1);
  unit->OnClosed();
  unit->OnDestroy();
  EXPECT_EQ(closed, static_cast<int>(EAdUnitStatus::_SHOWED));

  // The rewarded video: shown with the limits ignored, the reward reported with the ignore flag.
  bool finished = false;
  world.ads().RewardShowIgnore([&](bool f, const std::string&, const std::string&) { finished = f; }, "k",
                               "v");
  ExampleAdUnit* reward = ScenarioReward::mc_this->unit(EAdNetworkType::_CROSS_PROMOTION);
  ASSERT_NE(reward, nullptr);
  reward->OnRewarded();
  reward->OnClosed();
  EXPECT_TRUE(finished);
  EXPECT_EQ(world.net.Count("ETReward 0 2 42 garden 1"), 1);
}

TEST(OwnAdLoading, FailuresAreReportedExceptNetworkErrorsAndFailOver) {
  struct Case {
    const char* name;
    std::string rule;
    std::vector<std::string> fetchable;
    std::string report;  // "" when nothing is reported
  } cases[] = {
      {"no icon path", Cross(1, "", "/s.png"), {}, "ETLoadFailed 0 1 2 ad1 100"},
      {"icon does not download", Cross(1, "/i.png", "/s.png"), {}, "ETLoadFailed 0 1 2 ad1 101"},
      {"screen does not download", Cross(1, "/i.png", "/s.png"), {"/i.png"}, "ETLoadFailed 0 1 2 ad1 102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w(Loading::Options());
    for (const std::string& f : c.fetchable) w.net.images["http://127.0.0.1:18080/img" + f] = true;
    w.Init(Scenario({Queue(1, {c.rule, Rule(3, EAdUnitPrice::_HIGH, 1, 2)})}));
    w.Run(0.3);
    EXPECT_EQ(w.net.Count("ETLoadFailed"), 1);
    EXPECT_EQ(w.net.Count(c.report), 1);
    // The next rule is loading on AdMob.
    EXPECT_EQ(w.scripted().Calls("_ADMOB Interstitial Load").size(), 1u);
  }
  // A network error of an own ad is not reported.
  AdsWorld w(Loading::Options());
  w.Init(Scenario({Queue(1, {Cross(1, "/i.png", "/s.png")})}));
  ScenarioInterstitial::mc_this->unit(EAdNetworkType::_CROSS_PROMOTION)
      ->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR, "offline");
  EXPECT_EQ(w.net.Count("ETLoadFailed"), 0);
}

TEST_F(Loading, NetworkFaultsNeverLeaveAnAdStuckOrACallerWaiting) {
  world.Init(Scenario({Queue(1, {Rule(3, EAdUnitPrice::_HIGH, -1, 1)})}));
  auto& admob = Unit("_ADMOB Interstitial");

  // Answering twice: the second answer (of either kind) belongs to no load and is ignored.
  admob.OnLoaded();
  admob.OnLoaded();
  admob.OnFailedToLoad(kNoFill, "late");
  EXPECT_EQ(inter().IsReady(), EAdUnitStatus::_READY);
  EXPECT_FALSE(inter().unit(3)->IsLock(2));

  // Shown, and the ad never goes away: the closed callback still comes, bounded.
  int closed = -1;
  world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  EXPECT_EQ(world.scripted().Calls("_ADMOB Interstitial Show").size(), 1u);
  EXPECT_TRUE(AdsScreen::fullTouchBlocker());
  world.Run(ScenarioInterstitial::kMaxShowSeconds + 1, 0.5);
  EXPECT_EQ(closed, static_cast<int>(EAdUnitStatus::_SHOWED));
  EXPECT_FALSE(AdsScreen::fullTouchBlocker());
  EXPECT_FALSE(AdsScreen::fullDarkScreen());
  // The late close and destroy of that ad change nothing and call nobody twice.
  closed = -1;
  admob.OnClosed();
  admob.OnDestroy();
  EXPECT_EQ(closed, -1);

  // A load that is never answered fails after the time-out, and a late answer is ignored.
  const std::size_t before = world.scripted().Calls("_ADMOB Interstitial Load").size();
  ASSERT_GE(before, 2u);
  EXPECT_FALSE(inter().unit(3)->IsLock(2));
  world.Run(ExampleAdUnit::kLoadTimeoutSeconds + 1, 0.5);
  EXPECT_EQ(inter().unit(3)->status(), EAdUnitStatus::_FAILED);
  EXPECT_TRUE(inter().unit(3)->IsLock(2));
  admob.OnLoaded();
  EXPECT_NE(inter().IsReady(), EAdUnitStatus::_READY);
}

TEST_F(Loading, NoFillAnywhereAnswersTheGameAtOnce) {
  world.Init(Scenario({Queue(1, {Rule(3, EAdUnitPrice::_LOW, 1, 1), Rule(4, EAdUnitPrice::_LOW, 1, 2)})}));
  for (int i = 0; i < 3; ++i) Unit("_ADMOB Interstitial").OnFailedToLoad(kNoFill, "no fill");
  for (int i = 0; i < 3; ++i) Unit("_FACEBOOK Interstitial").OnFailedToLoad(kNoFill, "no fill");
  int closed = -1;
  bool before = false;
  world.ads().InterstitialShow([&](bool b) { before = b; },
                               [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  EXPECT_NE(closed, -1);
  EXPECT_NE(closed, static_cast<int>(EAdUnitStatus::_SHOWED));
  EXPECT_FALSE(before);
  EXPECT_FALSE(AdsScreen::fullTouchBlocker());
}

}  // namespace

namespace {

// The desktop plugin's simulated networks, answering after their load delay on an exact clock.
TEST(SimulatedNetworks, NoFillOnAnyNetworkStepsEveryLevelLocksThemAndTheGameIsAnsweredAtOnce) {
  ads_test::WorldOptions o;
  o.env.settings.fillRate = 0;
  AdsWorld world(o);
  world.Init(Scenario({Queue(1, {Rule(3, EAdUnitPrice::_LOW, 1, 1), Rule(5, EAdUnitPrice::_MEDIUM, 1, 2)})}));
  ScenarioInterstitial& inter = *ScenarioInterstitial::mc_this;
  world.Run(1.05);  // AdMob's answer to level 2
  EXPECT_EQ(inter.unit(3)->price(), EAdUnitPrice::_MEDIUM);
  world.Run(1.0);
  EXPECT_EQ(inter.unit(3)->price(), EAdUnitPrice::_LOW);
  world.Run(3.0);
  for (int p : {0, 1, 2}) EXPECT_TRUE(inter.unit(3)->IsLock(p)) << "admob " << p;
  for (int p : {1, 2}) EXPECT_TRUE(inter.unit(5)->IsLock(p)) << "unity " << p;
  EXPECT_FALSE(inter.unit(5)->IsLock(0));
  EXPECT_TRUE(inter.rules().empty());
  // Outside networks' failures are not reported as events.
  EXPECT_EQ(world.net.Count("ETLoadFailed"), 0);

  int closed = -1;
  world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  EXPECT_EQ(closed, static_cast<int>(EAdUnitStatus::_FAILED));
  EXPECT_FALSE(AdsScreen::fullDarkScreen());

  // With fill again, the refill after the wait asks the server; its rule loads once the lock is over.
  world.env().plugin().settings().fillRate = 1;
  world.Run(40);
  // (Each type asks for its own; the banner's and the rewarded video's defaults failed as well.)
  ASSERT_EQ(world.net.asked.size(), 3u);
  while (!world.net.requests.empty())
    world.net.Answer(Scenario({Queue(1, {Rule(3, EAdUnitPrice::_HIGH, 1, 3)})}));
  world.Run(1.1);
  EXPECT_EQ(inter.IsReady(), EAdUnitStatus::_READY);
}

}  // namespace
