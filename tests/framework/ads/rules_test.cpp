// Reading the server's scenario into rules: which queues and rules are kept, what an unreadable answer
// falls back to, and how bad values are made safe.
#include "framework/ads/rules.h"

#include <gtest/gtest.h>

#include "ads_world.h"
#include "engine/core/log.h"
#include "support/log_capture.h"

namespace {

using namespace Zelk::SDK::Ads;
using ads_test::AdsWorld;
using ads_test::Queue;
using ads_test::Rule;
using ads_test::Scenario;

// Builds an own-ad rule whose blocks differ by index: block 1 has the id "ad1" and the click path
// "/c1", which lets a test tell which block a rule came from. Zero blocks give an empty "B" list.
std::string Cross(int ruleId, int blocks) {
  std::string b;
  for (int i = 0; i < blocks; ++i) {
    b += (i ? "," : "") + std::string("{\"Y\":\"ad") + std::to_string(i) + "\",\"C\":\"/c" +
         std::to_string(i) + "\",\"S\":\"/s.png\",\"I\":\"/i.png\",\"T\":\"Title\",\"D\":\"Text\"}";
  }
  return "{\"U\":" + std::to_string(ruleId) + ",\"A\":0,\"L\":-1,\"V\":0,\"S\":20,\"P\":0,\"B\":[" + b + "]}";
}

// Rules of ad type `type` read from `text`, as "network/price/limit/ruleId" lines.
std::vector<std::string> Read(const IZelkAdsGet& get, const std::string& text, int type = EAdUnitType::_ALL,
                              bool isDefault = false) {
  // Runs both reading steps as one, text to queues and queues to rules, keeping their order. Each
  // line also starts with the queue's ad type: "0:3/1/2/7" is type 0, network 3, price 1, limit 2,
  // rule 7.
  std::vector<std::string> out;
  for (const ScenarioQueue& q : ParseScenario(type, text, isDefault, get)) {
    for (const RulePtr& r : CreateRulesInScenario(q, get)) {
      out.push_back(engine::Cat(q.adType, ":", r->me_adNetworkType, "/", r->me_adUnitPrice, "/",
                                r->m_countShowingLimit, "/", r->GetRuleId()));
    }
  }
  return out;
}

TEST(AdRules, WhichQueuesAndRulesAreKept) {
  ads_test::WorldOptions o;
  o.settings.m_rewardIsUse = false;  // queues of type 2 are ignored
  o.settings.m_isFacebook = false;   // network 4 switched off
  // No scenario is given to the world itself; it serves here for its settings, which decide what
  // the parser keeps.
  AdsWorld world(o);
  const IZelkAdsGet& get = world.ads();
  // In the cross promotion case the text says limit -1 and price 0, yet the expected rules have
  // limit 1 and price 2: those two values are not taken from the text for own ads.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> rules;
  } cases[] = {
      {"outside rules in order",
       Scenario({Queue(0, {Rule(3, 1, 2, 7), Rule(5, 0, -1, 8)})}),
       {"0:3/1/2/7", "0:5/0/-1/8"}},
      {"cross promotion: one rule of limit 1 per block",
       Scenario({Queue(1, {Cross(4, 3)})}),
       {"1:0/2/1/4", "1:0/2/1/4", "1:0/2/1/4"}},
      {"limit 0, switched-off, unknown and game-offer networks skipped",
       Scenario({Queue(0, {Rule(3, 2, 0), Rule(4, 2, 1), Rule(12, 2, 1), Rule(-1, 2, 1), Rule(9, 2, 1),
                           Rule(3, 2, 1, 2)})}),
       {"0:3/2/1/2"}},
      {"a queue of an unused type is ignored",
       Scenario({Queue(2, {Rule(3, 2, 1)}), Queue(1, {Rule(3, 2, 1)})}),
       {"1:3/2/1/1"}},
      {"game top, game list and unknown queue types give nothing",
       Scenario({Queue(3, {Rule(3, 2, 1)}), Queue(4, {Rule(3, 2, 1)}), Queue(17, {Rule(3, 2, 1)})}),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(get, c.text), c.rules);
  }
  // Checks the second rule, since a mix-up that gave every rule the first block would not show in
  // the lines above: they carry no block data.
  const auto queues = ParseScenario(EAdUnitType::_ALL, Scenario({Queue(1, {Cross(4, 2)})}), false, get);
  ASSERT_EQ(queues.size(), 1u);
  const RuleList rules = CreateRulesInScenario(queues[0], get);
  ASSERT_EQ(rules.size(), 2u);
  ASSERT_NE(rules[1]->GetRuleCrossData(), nullptr);
  EXPECT_EQ(rules[1]->GetRuleCrossData()->m_zelkAdId, "ad1");
  EXPECT_EQ(rules[1]->GetRuleCrossData()->m_urlClick, "/c1");
  // The show time stands once in the rule's text and is passed on to the rules made from its
  // blocks.
  EXPECT_EQ(rules[1]->m_showTime, 20);
}

TEST(AdRules, AnUnreadableAnswerFallsBackToTheStoredDefaults) {
  ads_test::WorldOptions o;
  o.settings.m_interstitialIsUse = false;
  AdsWorld world(o);
  const IZelkAdsGet& get = world.ads();
  testing_support::LogCapture quiet;
  // `warnings` is the number of 402 reports expected. An unreadable answer is reported once even
  // when the type has no defaults to fall back to, while asking for the defaults on purpose
  // reports nothing.
  struct Case {
    const char* name;
    std::string text;
    int type;
    bool isDefault;
    std::vector<std::string> rules;
    int warnings;
  } cases[] = {
      // The defaults: one AdMob rule per used type (interstitial is not used here).
      {"not JSON, all types", "{\"Q\":[", EAdUnitType::_ALL, false, {"0:3/2/-1/0", "2:3/2/-1/0"}, 1},
      {"empty text for one type", "", EAdUnitType::_REWARD, false, {"2:3/2/-1/0"}, 1},
      {"no queue list", "{\"E\":\"\"}", EAdUnitType::_BANNER, false, {"0:3/2/-1/0"}, 1},
      {"asked for the defaults: not reported", "", EAdUnitType::_ALL, true, {"0:3/2/-1/0", "2:3/2/-1/0"}, 0},
      {"a type not in use has none", "", EAdUnitType::_INTERSTITIAL, false, {}, 1},
      {"select has none", "", EAdUnitType::_SELECT, false, {}, 1},
      {"game list has none", "", EAdUnitType::_GAME_LIST, true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One world serves all the cases, so without this the count would include the reports of the
    // cases before.
    world.net.events.clear();
    EXPECT_EQ(Read(get, c.text, c.type, c.isDefault), c.rules);
    // The text must match the line that the recorder's `CrashWarn` builds: "warn ", the class, a
    // space and the code.
    EXPECT_EQ(world.net.Count("warn TDuvorev_Scenario 402"), c.warnings);
  }
}

TEST(AdRules, AbsurdValuesAreMadeSafe) {
  AdsWorld world;
  testing_support::LogCapture log;
  const std::string text =
      R"({"Q":[{"A":0,"R":[
        {"U":"x","A":3,"L":-7,"V":0,"S":1000000000,"P":9},
        {"U":2,"A":3,"L":100000000000000,"V":-4,"S":-3,"P":-2},
        {"U":3,"A":"admob","L":1},
        17, null,
        {"U":4,"A":0,"L":1,"B":"not blocks"}]},
      "not a queue"]})";
  const auto queues = ParseScenario(EAdUnitType::_ALL, text, false, world.ads());
  // The plain string beside the real queue is dropped without taking the good queue with it.
  ASSERT_EQ(queues.size(), 1u);
  const RuleList rules = CreateRulesInScenario(queues[0], world.ads());
  // Rule 1: unlimited, highest price, show time cut; rule 2: an out-of-range limit reads as unlimited,
  // the value at least 0, price at least low. The rest are skipped.
  ASSERT_EQ(rules.size(), 2u);
  // The id "x" is not a number and reads as 0, but the rule itself is kept.
  EXPECT_EQ(rules[0]->GetRuleId(), 0);
  EXPECT_EQ(rules[0]->m_countShowingLimit, -1);
  // A price of 9 is cut to the top of the range, just as -2 is raised to the bottom in the second
  // rule.
  EXPECT_EQ(rules[0]->me_adUnitPrice, EAdUnitPrice::_HIGH);
  EXPECT_EQ(rules[0]->m_showTime, kMaxShowTimeSeconds);
  EXPECT_EQ(rules[1]->m_countShowingLimit, -1);
  EXPECT_EQ(rules[1]->m_countShowingValue, 0);
  EXPECT_EQ(rules[1]->me_adUnitPrice, EAdUnitPrice::_LOW);
  EXPECT_EQ(rules[1]->m_showTime, 0);
  // A limit of -1 means no limit, so a rule with a showing count of 0 still has something to show.
  EXPECT_TRUE(rules[1]->IsHaveSomethingToShow());
  // Four rule entries and one queue entry are dropped from the text, five in all. The check is a
  // lower bound, so further log lines about corrected values do not break it.
  EXPECT_GE(log.Count("ad scenario"), 5);
}

TEST(AdRules, EnumerationTexts) {
  EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::_SELECT), "SELECT");
  EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::_GAME_LIST), "gamelist");
  // Numbers outside the known range give an error text instead of failing, and the spelling
  // differs: "Error" for ad types, "error" for networks. `GetIndex` likewise turns -3 and 10 into
  // `_ERROR`.
  EXPECT_EQ(EAdUnitType::GetString(5), "Error");
  EXPECT_EQ(EAdUnitType::GetIndex(-3), EAdUnitType::_ERROR);
  EXPECT_EQ(EAdNetworkType::GetString(EAdNetworkType::_IRON_SOURCE), "ironsource");
  EXPECT_EQ(EAdNetworkType::GetString(10), "error");
  EXPECT_EQ(EAdNetworkType::GetIndex(10), EAdNetworkType::_ERROR);
}

}  // namespace
