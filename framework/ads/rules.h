// The ad rules of a scenario and the reader of the server's scenario text.
//
// The text carries "Q", a list of queues: {"A": ad type, "R": [rule, ...]}. A rule is
//   {"U": rule id, "A": network, "S": show seconds, "P": lowest price level, "L": limit, "V": value,
//    "B": [{"Y": ad id, "C": click path, "S": screen path, "I": icon path, "V": video path,
//           "T": title, "D": description}, ...]}                  (blocks: cross promotion only)
// The stored default queues (dbLocal) are single queue objects of the same form.
//
//   std::vector<ScenarioQueue> queues = ParseScenario(EAdUnitType::_ALL, text, false, settings);
//   for (const ScenarioQueue& q : queues) rules[q.adType] = CreateRulesInScenario(q, settings);
//
// Values of the wrong type, and absurd ones (a price level outside 0 ... 2, a show time out of range),
// are logged and replaced by safe ones, so a bad answer never reaches the loaders.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/ads/ad_types.h"

namespace Zelk::SDK::Ads {

class IZelkAdsGet;

class RuleCrossData {
 public:
  std::string m_zelkAdId;
  std::string m_urlClick;
  std::string m_urlScreen;
  std::string m_urlIcon;
  std::string m_urlVideo;
  std::string m_title;
  std::string m_description;
};

class ARule {
 public:
  virtual ~ARule() = default;
  int m_showTime = 0;
  int me_adNetworkType = EAdNetworkType::_ERROR;
  int me_adUnitPrice = EAdUnitPrice::_HIGH;
  int m_countShowingLimit = -1;  // -1: unlimited
  int m_countShowingValue = 0;

  virtual int GetRuleId() const { return -1; }
  // The own-ad creative, or null.
  virtual const RuleCrossData* GetRuleCrossData() const { return nullptr; }
  bool IsHaveSomethingToShow() const {
    return m_countShowingLimit == -1 ||
           (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
  }
};

class RuleOther : public ARule {
 public:
  int m_ruleId = 0;
  int GetRuleId() const override { return m_ruleId; }
};

class RuleCross final : public RuleOther {
 public:
  RuleCrossData m_ruleCrossData;
  const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }
};

using RulePtr = std::shared_ptr<ARule>;
using RuleList = std::vector<RulePtr>;

struct AdNetworkInitStatus {
  int me_adNetworkType = EAdNetworkType::_ERROR;
  bool m_status = false;
};

// One queue of the answer: its ad type and its rule entries (null when it had no "R" list).
struct ScenarioQueue {
  int adType = EAdUnitType::_ERROR;
  nlohmann::json rules;
};

// Longest banner show time taken from a rule; longer ones are cut to it (logged).
inline constexpr int kMaxShowTimeSeconds = 3600;

// Whether ad type `t` is in use by the settings (banner, interstitial, rewarded video only).
bool IsAdTypeInUse(int t, const IZelkAdsGet& get);

// The queues of `json` whose ad type is in use, in order. An unreadable text (also an empty one) is
// reported (unless `isDefault`) and replaced by the stored default queues for `adType`.
std::vector<ScenarioQueue> ParseScenario(int adType, const std::string& json, bool isDefault,
                                         const IZelkAdsGet& get);

// The rules of one queue, skipping entries of networks that are unknown, switched off or not served,
// and entries of limit 0. A cross-promotion entry gives one rule per creative block.
RuleList CreateRulesInScenario(const ScenarioQueue& queue, const IZelkAdsGet& get);

}  // namespace Zelk::SDK::Ads
