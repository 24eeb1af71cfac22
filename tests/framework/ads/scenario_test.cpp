// The scenarios over time: when an empty queue asks the server (at most once per 55 s, never in the
// first 34 s) and when it takes the stored default rules (at most once per 34 s), how showings use up
// rules, and what the ads facade answers for ad types that are not in use. Exact clock: "now" moves
// with the frames.
#include <gtest/gtest.h>

#include "ads_world.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ads/scenario_reward.h"
#include "support/log_capture.h"

namespace {

using namespace Zelk::SDK::Ads;
using ads_test::AdsWorld;
using ads_test::Queue;
using ads_test::Rule;
using ads_test::Scenario;

ads_test::WorldOptions Scripted() {
  ads_test::WorldOptions o;
  o.scripted = true;
  return o;
}

TEST(ScenarioRefill, DefaultsInTheFirstSecondsThenTheServerAtMostOncePerPeriod) {
  AdsWorld world(Scripted());
  testing_support::LogCapture log;
  world.Init(Scenario({}));  // a readable answer without queues
  ASSERT_TRUE(world.ready());
  ASSERT_TRUE(Duvorev::mi_this->isInitDone());
  // Every used type fell back to its stored default rule; nobody asked the server.
  EXPECT_TRUE(world.net.asked.empty());
  for (Zelk::SDK::Ads::Scenario* s : {static_cast<Zelk::SDK::Ads::Scenario*>(ScenarioBanner::mc_this),
                                      static_cast<Zelk::SDK::Ads::Scenario*>(ScenarioInterstitial::mc_this),
                                      static_cast<Zelk::SDK::Ads::Scenario*>(ScenarioReward::mc_this)}) {
    ASSERT_EQ(s->rules().size(), 1u) << s->adUnitType();
    EXPECT_EQ(s->rules().front()->me_adNetworkType, EAdNetworkType::_ADMOB);
  }

  // Their ads load, so no load times out while the clock runs.
  for (const char* unit : {"_ADMOB Banner", "_ADMOB Interstitial", "_ADMOB Reward"})
    world.scripted().unit(unit)->OnLoaded();
  ScenarioInterstitial& inter = *ScenarioInterstitial::mc_this;
  world.Run(35);
  // First ask in a second: the server; second: the defaults; third: a wait of min(34, 55) + 1 s.
  inter.GetNewScenario();
  EXPECT_EQ(world.net.asked, (std::vector<std::string>{"gs 1"}));
  inter.GetNewScenario();
  EXPECT_EQ(world.net.asked.size(), 1u);
  inter.GetNewScenario();
  EXPECT_TRUE(inter.waiting());
  inter.GetNewScenario();  // while waiting: nothing
  world.Run(34.8);
  EXPECT_EQ(world.net.asked.size(), 1u);
  world.Run(0.4);
  EXPECT_EQ(world.net.asked, (std::vector<std::string>{"gs 1", "gs 1"}));
  EXPECT_FALSE(inter.waiting());

  // The server's answer replaces the queue; an unreadable one falls back to the defaults.
  world.net.Answer(Scenario({Queue(1, {Rule(4, EAdUnitPrice::_HIGH, 2, 77)})}));
  ASSERT_EQ(inter.rules().size(), 1u);
  EXPECT_EQ(inter.rules().front()->GetRuleId(), 77);
  world.net.Answer("<html>proxy error</html>");
  ASSERT_EQ(inter.rules().size(), 1u);
  EXPECT_EQ(inter.rules().front()->me_adNetworkType, EAdNetworkType::_ADMOB);
  EXPECT_EQ(world.net.Count("warn TDuvorev_Scenario 402"), 1);
}

TEST(ScenarioRefill, AFailedFirstAnswerStillGetsReadyAndAsksForInitAgainLater) {
  AdsWorld world(Scripted());
  testing_support::LogCapture log;
  world.Init("");
  ASSERT_TRUE(world.ready());
  EXPECT_FALSE(Duvorev::mi_this->isInitDone());
  ScenarioInterstitial& inter = *ScenarioInterstitial::mc_this;
  ASSERT_EQ(inter.rules().size(), 1u);  // the stored default

  // The default rule's network has no fill: the queue runs empty, the defaults were just taken, so it
  // waits; after the first 34 s it asks the server with /init again (no /init was ever parsed).
  world.scripted().unit("_ADMOB Interstitial")->OnFailedToLoad(3, "no fill");
  world.Run(1);
  EXPECT_TRUE(inter.waiting());
  EXPECT_TRUE(world.net.asked.empty());
  world.Run(36);
  EXPECT_EQ(world.net.asked.size(), 1u);
  EXPECT_EQ(world.net.asked.front(), "init 1");
  world.net.Answer(Scenario({Queue(1, {Rule(5, EAdUnitPrice::_HIGH, 1, 5)})}));
  EXPECT_TRUE(Duvorev::mi_this->isInitDone());
  EXPECT_EQ(world.scripted().Calls("_UNITY_ADS Interstitial Load").size(), 1u);
}

// Start-up's budget ran out before the first answer: ready comes at once with nothing loading; the
// answer, when it comes, is applied as it would have been in time.
TEST(ScenarioRefill, AFirstAnswerAfterReadyIsAppliedAsIfOnTime) {
  AdsWorld world(Scripted());
  ASSERT_TRUE(Duvorev::mi_this->ReportReadyNow());
  ASSERT_TRUE(world.ready());
  EXPECT_FALSE(Duvorev::mi_this->ReportReadyNow());  // once
  world.Run(5);
  EXPECT_TRUE(world.scripted().Calls("Load").empty());
  EXPECT_TRUE(world.net.asked.empty());

  world.Init(Scenario({Queue(1, {Rule(5, EAdUnitPrice::_HIGH, 1, 9)})}));
  EXPECT_TRUE(Duvorev::mi_this->isInitDone());
  ASSERT_EQ(ScenarioInterstitial::mc_this->rules().size(), 1u);
  EXPECT_EQ(ScenarioInterstitial::mc_this->rules().front()->GetRuleId(), 9);
  EXPECT_EQ(world.scripted().Calls("_UNITY_ADS Interstitial Load").size(), 1u);
}

TEST(ScenarioShowings, LimitsAndUnlimitedRulesDecideWhatStays) {
  AdsWorld world(Scripted());
  world.Init(
      Scenario({Queue(1, {Rule(3, EAdUnitPrice::_MEDIUM, -1, 1), Rule(4, EAdUnitPrice::_HIGH, 2, 2)})}));
  ScenarioInterstitial& inter = *ScenarioInterstitial::mc_this;
  struct Step {
    const char* name;
    int price;  // 99: an ad shown
    std::vector<int> left;
  } steps[] = {
      {"an unlimited outside rule stays after a showing", 99, {1, 2}},
      {"and after a give-up at another price", 2, {1, 2}},
      {"it goes when loading gives up at its own price", 1, {2}},
      {"a limited rule counts", 99, {2}},
      {"and goes at its limit", 99, {}},
      {"an empty queue counts nothing", 99, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    inter.OnShowing(s.price);
    std::vector<int> ids;
    for (const RulePtr& r : inter.rules()) ids.push_back(r->GetRuleId());
    EXPECT_EQ(ids, s.left);
  }
}

TEST(ScenarioShowings, ThreeCreativesOfOneCrossPromotionRuleShowOneAfterTheOther) {
  AdsWorld world(Scripted());
  for (const char* f : {"/i.png", "/a.png", "/b.png", "/c.png"})
    world.net.images[std::string("http://127.0.0.1:18080/img") + f] = true;
  const std::string blocks =
      R"([{"Y":"a","C":"a","S":"/a.png","I":"/i.png"},{"Y":"b","C":"b","S":"/b.png","I":"/i.png"},)"
      R"({"Y":"c","C":"c","S":"/c.png","I":"/i.png"}])";
  world.Init(Scenario({Queue(1, {R"({"U":3,"A":0,"L":-1,"S":4,"P":0,"B":)" + blocks + "}"})}));
  world.ads().InterstitialSetPeriodShow(1);
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    world.Run(1.5);
    world.ads().InterstitialShow(nullptr, nullptr);
    ExampleAdUnit* unit = ScenarioInterstitial::mc_this->unit(EAdNetworkType::_CROSS_PROMOTION);
    ASSERT_NE(unit, nullptr);
    unit->OnClosed();
    unit->OnDestroy();
  }
  EXPECT_EQ(world.net.Count("ETShow 0 1 2 3 a"), 1);
  EXPECT_EQ(world.net.Count("ETShow 0 1 2 3 b"), 1);
  EXPECT_EQ(world.net.Count("ETShow 0 1 2 3 c"), 1);
}

TEST(AdsFacade, TypesNotInUseAnswerAtOnceWithoutTheScenarios) {
  ads_test::WorldOptions o = Scripted();
  o.settings.m_bannerIsUse = o.settings.m_interstitialIsUse = o.settings.m_rewardIsUse = false;
  AdsWorld world(o);
  world.Init(Scenario({Queue(0, {Rule(3, 2, 1)}), Queue(1, {Rule(3, 2, 1)}), Queue(2, {Rule(3, 2, 1)})}));
  ZelkAds& ads = world.ads();
  EXPECT_FALSE(ads.BannerShow());
  EXPECT_EQ(ads.BannerGetHeight(), 0);
  ads.BannerHide();
  int closed = -1;
  bool beforeCalled = false;
  ads.InterstitialShow([&](bool) { beforeCalled = true; },
                       [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(beforeCalled);
  EXPECT_EQ(ads.IsInterstitialReady(), EAdUnitStatus::_NOT_USED);
  EXPECT_EQ(ads.RewardGetTimeToShowing(), 99);
  EXPECT_EQ(ads.RewardIsReady(), EAdUnitStatus::_NOT_USED);
  std::string got;
  ads.RewardShow(
      [&](bool f, const std::string& k, const std::string& v) { got = (f ? "yes " : "no ") + k + v; },
      "coins", "5");
  EXPECT_EQ(got, "no coins5");
  // Nothing was loaded for any type.
  EXPECT_TRUE(world.scripted().Calls(" Load ").empty());
  ads.InterstitialSetPeriodShow(0);
  EXPECT_EQ(ads.interstitialPeriodShow(), 60);
}

TEST(AdsFacade, AnInterstitialWithinThePeriodFinishesAtOnceAndLeavesTheBanner) {
  AdsWorld world(Scripted());
  world.Init(Scenario({Queue(0, {Rule(4, 2, -1, 1)}), Queue(1, {Rule(3, 2, -1, 2)})}));
  auto& banner = *world.scripted().unit("_FACEBOOK Banner");
  auto& inter = *world.scripted().unit("_ADMOB Interstitial");
  world.ads().BannerShow();
  banner.OnLoaded();
  EXPECT_EQ(world.scripted().Calls("_FACEBOOK Banner Show").size(), 1u);
  inter.OnLoaded();

  std::vector<std::string> order;
  world.ads().InterstitialShow(
      [&](bool b) { order.push_back(b ? "before" : "after"); },
      [&](EAdUnitStatus s) { order.push_back("closed " + std::to_string(static_cast<int>(s))); });
  EXPECT_EQ(world.scripted().Calls("_FACEBOOK Banner Hide").size(), 1u);
  EXPECT_TRUE(AdsScreen::fullDarkScreen());
  inter.OnClosed();
  inter.OnDestroy();
  EXPECT_EQ(order, (std::vector<std::string>{"before", "after", "closed 7"}));
  EXPECT_EQ(world.scripted().Calls("_FACEBOOK Banner Show").size(), 2u);

  world.Run(10);
  inter.OnLoaded();
  order.clear();
  world.ads().InterstitialShow(
      [&](bool b) { order.push_back(b ? "before" : "after"); },
      [&](EAdUnitStatus s) { order.push_back("closed " + std::to_string(static_cast<int>(s))); });
  EXPECT_EQ(order, (std::vector<std::string>{"after", "closed 4"}));
  EXPECT_EQ(world.scripted().Calls("_FACEBOOK Banner Hide").size(), 1u);
  EXPECT_EQ(world.scripted().Calls("_ADMOB Interstitial Show").size(), 1u);
}

}  // namespace

namespace {

TEST(BannerPeriod, ShownHiddenAndShownAgainCountsOnceAndTheTimeEndsIt) {
  AdsWorld world(Scripted());
  world.Init(Scenario({Queue(0, {Rule(3, EAdUnitPrice::_HIGH, 2, 1, 30)})}));
  auto& admob = *world.scripted().unit("_ADMOB Banner");
  admob.OnLoaded();  // paused: loaded, not shown
  EXPECT_TRUE(world.scripted().Calls("_ADMOB Banner Show").empty());
  world.ads().BannerShow();
  admob.OnShowing();
  world.Run(5);
  world.ads().BannerHide();
  world.ads().BannerShow();
  admob.OnShowing();
  EXPECT_EQ(world.scripted().Calls("_ADMOB Banner Show").size(), 2u);
  EXPECT_EQ(world.net.Count("ETShow 3 0 2 0"), 1);
  ASSERT_EQ(ScenarioBanner::mc_this->rules().size(), 1u);
  EXPECT_EQ(ScenarioBanner::mc_this->rules().front()->m_countShowingValue, 1);
  // Thirty seconds of visible time (the hidden moment does not count): the unit goes, the next load starts.
  world.Run(26);
  EXPECT_EQ(world.scripted().Calls("_ADMOB Banner Destroy").size(), 1u);
  EXPECT_EQ(world.scripted().Calls("_ADMOB Banner Load").size(), 2u);
}

}  // namespace
