/*
 * Turns the server's scenario text into queues, and a queue into the rules a scenario works
 * through. ParseScenario keeps the queues whose ad type is in use, or falls back to the stored
 * default queues when the text as a whole can't be read. CreateRulesInScenario then builds the
 * rules of one queue, reading each value through the small field readers, which replace bad values
 * instead of failing. A bad entry costs only itself: it is skipped and the rest of the list is
 * still read.
 */
#include "framework/ads/rules.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/db_local.h"

namespace Zelk::SDK::Ads {
namespace {

using nlohmann::json;

// An int field of `o`; a missing one reads `fallback`, one of the wrong type or out of int range too,
// with a log line.
int IntField(const json& o, const char* key, int fallback) {
  // This test has to come first, since operator[] on a const json object must not be used with a
  // missing key.
  if (!o.contains(key)) return fallback;
  const json& v = o[key];
  // Unsigned is tested first because is_number_integer is true for unsigned values too, and a huge
  // one read as long long would wrap to a negative number. 3000000000 is above the int maximum of
  // 2147483647, so it drops through to the warning and the fallback.
  if (v.is_number_unsigned()) {
    if (v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      return static_cast<int>(v.get<unsigned long long>());
  } else if (v.is_number_integer()) {
    const auto n = v.get<long long>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
      return static_cast<int>(n);
  }
  engine::LogWarning("ad scenario: '", key, "' = ", v.dump(), " is not a whole number in range; using ",
                     fallback);
  return fallback;
}

std::string TextField(const json& o, const char* key) {
  if (!o.contains(key)) return {};
  if (o[key].is_string()) return o[key].get<std::string>();
  engine::LogWarning("ad scenario: '", key, "' is not text; left empty");
  return {};
}

// 4000 becomes 3600 and -5 becomes 0; a missing "S" gives 0 without a log line.
int ShowTime(const json& entry) {
  const int s = IntField(entry, "S", 0);
  if (s > kMaxShowTimeSeconds) {
    engine::LogWarning("ad scenario: show time ", s, " s cut to ", kMaxShowTimeSeconds, " s");
    return kMaxShowTimeSeconds;
  }
  if (s < 0) {
    engine::LogWarning("ad scenario: show time ", s, " s read as 0");
    return 0;
  }
  return s;
}

// Out-of-range levels go to the nearer end: 7 reads as _HIGH, -3 as _LOW. A missing "P" is _HIGH.
int Price(const json& entry) {
  const int p = IntField(entry, "P", EAdUnitPrice::_HIGH);
  if (EAdUnitPrice::IsLevel(p)) return p;
  engine::LogWarning("ad scenario: price level ", p, " is not 0, 1 or 2; using ", p < 0 ? 0 : 2);
  return p < 0 ? EAdUnitPrice::_LOW : EAdUnitPrice::_HIGH;
}

// Gives at most one queue per ad type. Types not in use, a missing dbLocal and unreadable stored
// text each leave their queue out, so the result can be empty.
std::vector<ScenarioQueue> DefaultQueues(int adType, const IZelkAdsGet& get) {
  std::vector<int> types;
  if (adType == EAdUnitType::_ALL) {
    types = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD};
  } else if (adType != EAdUnitType::_GAME_LIST && adType != EAdUnitType::_ERROR &&
             adType != EAdUnitType::_SELECT) {
    types = {adType};
  }
  std::vector<ScenarioQueue> out;
  for (int t : types) {
    if (!IsAdTypeInUse(t, get) || !dbLocal::mi_this) continue;
    const std::string stored = dbLocal::mi_this->GetScenarioRules(t);
    // With exceptions switched off by the last argument, bad text gives a discarded value, which
    // has to be tested before use.
    const json q = json::parse(stored, nullptr, false);
    if (q.is_discarded() || !q.is_object()) {
      engine::LogWarning("ad scenario: the stored default rules of ", EAdUnitType::GetString(t),
                         " are unreadable");
      continue;
    }
    out.push_back({IntField(q, "A", EAdUnitType::_ERROR), q.contains("R") ? q["R"] : json()});
  }
  return out;
}

}  // namespace

bool IsAdTypeInUse(int t, const IZelkAdsGet& get) {
  switch (t) {
    case EAdUnitType::_BANNER:
      return get.bannerIsUse();
    case EAdUnitType::_INTERSTITIAL:
      return get.interstitialIsUse();
    case EAdUnitType::_REWARD:
      return get.rewardIsUse();
    default:
      return false;
  }
}

// `adType` serves only the report and the choice of defaults; a readable text may yield queues of
// other types. A readable text with no usable queue gives an empty list, not the defaults.
std::vector<ScenarioQueue> ParseScenario(int adType, const std::string& text, bool isDefault,
                                         const IZelkAdsGet& get) {
  const json parsed = json::parse(text, nullptr, false);
  std::string problem;
  if (parsed.is_discarded()) {
    problem = "the text is not JSON";
  } else if (!parsed.is_object() || !parsed.contains("Q") || !parsed["Q"].is_array()) {
    problem = "no queue list Q";
  }
  if (!problem.empty()) {
    if (!isDefault) {
      AdsNet::Get().CrashWarn("TDuvorev_Scenario", "ParseScenario : " + EAdUnitType::GetString(adType), "402",
                              problem + " :: _json.count = " + std::to_string(text.size()));
    }
    return DefaultQueues(adType, get);
  }
  std::vector<ScenarioQueue> out;
  for (const json& q : parsed["Q"]) {
    if (!q.is_object()) {
      engine::LogWarning("ad scenario: a queue is not an object; skipped");
      continue;
    }
    const int type = IntField(q, "A", EAdUnitType::_ERROR);
    if (!IsAdTypeInUse(type, get)) continue;
    // "R" is passed on unchecked; CreateRulesInScenario makes no rules from anything but an array.
    out.push_back({type, q.contains("R") ? q["R"] : json()});
  }
  return out;
}

RuleList CreateRulesInScenario(const ScenarioQueue& queue, const IZelkAdsGet& get) {
  RuleList rules;
  if (queue.adType == EAdUnitType::_GAME_TOP || !queue.rules.is_array()) return rules;
  for (const json& r : queue.rules) {
    if (!r.is_object()) {
      engine::LogWarning("ad scenario: a rule is not an object; skipped");
      continue;
    }
    const int network = IntField(r, "A", EAdNetworkType::_ERROR);
    // A missing limit means unlimited, while an explicit 0 drops the entry below.
    const int limit = IntField(r, "L", -1);
    if (EAdNetworkType::GetIndex(network) == EAdNetworkType::_ERROR) {
      engine::LogWarning("ad scenario: network ", network, " is unknown; rule skipped");
      continue;
    }
    if (limit == 0 || network == EAdNetworkType::_GAME_OFFERS || !get.IsNetworkOn(network)) continue;
    const int ruleId = IntField(r, "U", 0);
    const int showTime = ShowTime(r);
    if (network == EAdNetworkType::_CROSS_PROMOTION) {
      if (!r.contains("B") || !r["B"].is_array()) continue;
      // The blocks share the entry's rule id and show time, but its "P", "V" and any non-zero "L"
      // are not used. Each block becomes a rule with limit 1, so three blocks give three creatives
      // that are counted off one after the other.
      for (const json& b : r["B"]) {
        if (!b.is_object()) continue;
        auto rule = std::make_shared<RuleCross>();
        rule->me_adNetworkType = network;
        rule->m_ruleId = ruleId;
        rule->m_showTime = showTime;
        rule->me_adUnitPrice = EAdUnitPrice::_HIGH;
        rule->m_countShowingLimit = 1;
        rule->m_countShowingValue = 0;
        RuleCrossData& d = rule->m_ruleCrossData;
        d.m_zelkAdId = TextField(b, "Y");
        d.m_urlClick = TextField(b, "C");
        d.m_urlScreen = TextField(b, "S");
        d.m_urlIcon = TextField(b, "I");
        d.m_urlVideo = TextField(b, "V");
        d.m_title = TextField(b, "T");
        d.m_description = TextField(b, "D");
        rules.push_back(std::move(rule));
      }
      continue;
    }
    // The limit must be exactly -1 for unlimited, because IsHaveSomethingToShow compares with that
    // value: a stored -5 would count as nothing to show.
    auto rule = std::make_shared<RuleOther>();
    rule->me_adNetworkType = network;
    rule->m_ruleId = ruleId;
    rule->m_showTime = showTime;
    rule->me_adUnitPrice = Price(r);
    // Any negative limit means unlimited.
    rule->m_countShowingLimit = limit < 0 ? -1 : limit;
    // A negative count would add showings: limit 3 with value -2 would allow five instead of
    // three.
    rule->m_countShowingValue = std::max(IntField(r, "V", 0), 0);
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace Zelk::SDK::Ads
