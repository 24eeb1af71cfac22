/*
 * Drives the rule queue of one ad type. SetScenario fills the queue and makes the units, and
 * RunLoadNextAdUnit hands the first servable rule to the loader, leaving it at the front until
 * OnShowing counts it out. When no rule is left, GetNewScenario asks the server, takes the stored
 * rules or starts a wait that calls it again. New rules come back through Duvorev, not directly
 * into this object.
 */
#include "framework/ads/scenario.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ads/scenario_reward.h"
#include "framework/ads/zelk_ads.h"

namespace Zelk::SDK::Ads {

// The server stamp starts in the future, so the test in GetNewScenario fails at first, while the
// local stamp of 0 lets the stored rules be used at once.
Scenario::Scenario(int adUnitType)
    : AC_RunLoadNextAdUnit([this] { RunLoadNextAdUnit(); }),
      m_timeLastScenarioGet(GetUnixTimeStampSeconds() + _TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL),
      me_adUnitType(adUnitType),
      mi_adUnitLoader(std::make_unique<AdUnitLoader>()) {}

Scenario::~Scenario() {
  // The units call back into this scenario: they go first, with the routines.
  m_waiting.Stop();
  // The loader was handed raw pointers to the units, so it gets null before the map destroys them.
  mi_adUnitLoader->SetAdUnit(nullptr);
  md_adUnitExample.clear();
}

ExampleAdUnit* Scenario::unit(int network) const {
  auto it = md_adUnitExample.find(network);
  return it == md_adUnitExample.end() ? nullptr : it->second.get();
}

AdUnitIds AdUnitIdsFor(int network, int adType) {
  const ZelkAds* ads = dynamic_cast<const ZelkAds*>(ZelkAds::mi_thisGet);
  const AdUnitsEntry* entry =
      ads && EAdNetworkType::IsOutside(network) ? ads->adUnits().ForNetwork(network) : nullptr;
  return entry ? entry->GetUnitType(adType) : AdUnitIds{};
}

// Units outlive the queue: a network seen before keeps its unit and the ids it was made with.
// Nothing loads until the caller runs the returned action.
std::function<void()> Scenario::SetScenario(const RuleList& rules) {
  ml_listRules.clear();
  mi_adUnitLoader->Clear();
  for (const RulePtr& rule : rules) {
    if (!rule) continue;
    ml_listRules.push_back(rule);
    const int network = rule->me_adNetworkType;
    if (md_adUnitExample.count(network)) continue;
    md_adUnitExample[network] = CreateTemplateAdUnit(network, AdUnitIdsFor(network, me_adUnitType));
  }
  return AC_RunLoadNextAdUnit;
}

void Scenario::RunLoadNextAdUnit() {
  while (!ml_listRules.empty()) {
    // A shared pointer of its own keeps the rule and its creative data alive through RunLoader,
    // even if the queue is changed meanwhile.
    const RulePtr head = ml_listRules.front();
    ExampleAdUnit* u = unit(head->me_adNetworkType);
    if (head->IsHaveSomethingToShow() && u) {
      mi_adUnitLoader->SetAdUnit(u);
      mi_adUnitLoader->RunLoader(LoadedAndShowing(), head->me_adUnitPrice, head->GetRuleId(),
                                 head->m_showTime, head->GetRuleCrossData());
      return;
    }
    ml_listRules.pop_front();
  }
  GetNewScenario();
}

void Scenario::GetNewScenario() {
  // A running wait will call this again itself, so further calls must not start a second refill.
  if (m_isWaiting) return;
  const long long now = GetUnixTimeStampSeconds();
  const int type = me_adUnitType;
  if (now > m_timeLastScenarioGet) {
    m_timeLastScenarioGet = now;
    if (Duvorev::mi_this && Duvorev::mi_this->isInitDone()) {
      AdsNet::Get().DuvorevScenarioGet(
          [type](const std::string& json, int) {
            if (Duvorev::mi_this) Duvorev::mi_this->ParseScenarioNew(type, json, false);
          },
          type, true);
    } else {
      AdsNet::Get().DuvorevInit(
          [type](const std::string& json, int) {
            if (Duvorev::mi_this) Duvorev::mi_this->OnInit(type, json);
          },
          type, "", true);
    }
  } else if (now > m_timeLastScenarioGetLocal) {
    m_timeLastScenarioGetLocal = now;
    if (Duvorev::mi_this) Duvorev::mi_this->ParseScenarioNew(type, "", true);
  } else {
    // With timers of 34 s and 55 s, now and the local stamp at 1000 and the server stamp at 1020,
    // this is min(1034, 1075) - 1000 + 1 = 35 s.
    const long long wait = std::min(m_timeLastScenarioGetLocal + _TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL,
                                    m_timeLastScenarioGet + _TIMER_TO_NEXT_LOAD_SCENARIO) -
                           now + 1;
    m_isWaiting = m_waiting.Start(IEWaitingLoadNextScenario(static_cast<double>(wait)));
  }
}

engine::Routine Scenario::IEWaitingLoadNextScenario(double seconds) {
  while (seconds > 0) {
    co_await engine::NextFrame();
    seconds -= engine::Time::unscaledDeltaTime();
  }
  // Cleared first, or GetNewScenario would return at its first test and the refill would stop
  // here.
  m_isWaiting = false;
  GetNewScenario();
}

// With limit 3 and value 2, this call makes the value 3 and removes the rule. An unlimited rule of
// an outside network stays after a shown ad, since 99 matches no price level, and goes once
// loading gave up at its own lowest level.
void Scenario::OnShowing(int price) {
  if (ml_listRules.empty()) return;
  ARule& head = *ml_listRules.front();
  if (head.m_countShowingLimit >= 0) {
    ++head.m_countShowingValue;
    if (head.m_countShowingLimit == 0 || head.m_countShowingValue >= head.m_countShowingLimit)
      ml_listRules.pop_front();
  } else if (head.me_adNetworkType == EAdNetworkType::_CROSS_PROMOTION || price == head.me_adUnitPrice) {
    ml_listRules.pop_front();
  }
}

int Scenario::ShowFirstAvailableAdUnit() {
  const int result = mi_adUnitLoader->ShowAdUnitReady();
  // Results 3, 3, 6, 3 send two reports, for the first and the last: a success arms the report
  // again.
  if (result == 6) {
    m_isSend = true;
  } else if (result == 3 && m_isSend) {
    m_isSend = false;
    AdsNet::Get().SendEventShowingError(0, 0, "not333", me_adUnitType, "_ShowFirstAvailableAdUnit");
  }
  return result;
}

void CreateScenarios() {
  ScenarioBanner::Create();
  ScenarioInterstitial::Create();
  ScenarioReward::Create();
}

void ResetScenarios() {
  ScenarioBanner::Reset();
  ScenarioInterstitial::Reset();
  ScenarioReward::Reset();
}

}  // namespace Zelk::SDK::Ads
