/*
 * Turns a configuration answer into rule lists held per ad type, then passes them to the live
 * scenarios. Control runs from OnInit or OnScenarioGet through ParseScenarioNew to ScenarioUpdate,
 * which starts newly named networks, fires the ready callback once and hands the lists over. The
 * order matters because the scenarios may be created inside the ready callback. The map is
 * refilled with each answer, while the network list only grows until Reset.
 */
#include "framework/ads/duvorev.h"

#include "engine/core/log.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/own_ad_loader.h"
#include "framework/ads/scenario.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ads/scenario_reward.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/center.h"
#include "framework/core/db_local.h"
#include "framework/core/thread_timer.h"
#include "framework/net/net_records.h"
#include "framework/ui/layout_ad_units.h"

namespace Zelk::SDK::Ads {

std::unique_ptr<Duvorev>& Duvorev::Instance() {
  static std::unique_ptr<Duvorev> instance;
  return instance;
}

// The callback is only stored here; ScenarioUpdate or ReportReadyNow calls it later. The callback
// of a repeated call is dropped.
void Duvorev::Create(std::function<void()> onZelkDone) {
  if (mi_this) return;
  Instance() = std::make_unique<Duvorev>(std::move(onZelkDone));
  mi_this = Instance().get();
}

void Duvorev::Reset() {
  ResetScenarios();
  mi_this = nullptr;
  Instance().reset();
}

// An empty answer leaves m_isInitDone as it was, but every path still ends in ParseScenarioNew, so
// a failed request also leads to the ready report.
void Duvorev::OnInit(int adType, const std::string& json) {
  // Parse applies the reward limits, the session period, the server addresses and the own-ad sizes.
  if (!json.empty()) {
    m_isInitDone = Net::TDuvorev_Init::Parse(json);
    if (!m_isInitDone)
      engine::LogWarning("Duvorev: the /init answer for ad type ", adType, " is not a JSON object (",
                         json.size(), " bytes); the default rules apply");
  }
  // An empty image or video address keeps the one already in use; the click address is passed on
  // even when empty.
  if (dbLocal::mi_this) {
    if (const std::string image = dbLocal::mi_this->domenUrlImage(); !image.empty())
      LoaderAdUnit::m_domenUrlImage = image;
    if (const std::string video = dbLocal::mi_this->domenUrlVideo(); !video.empty())
      LoaderAdUnit::m_domenUrlVideo = video;
    UI::LayoutAdUnits::SetUrlDomins(dbLocal::mi_this->domenUrlClick());
  }
  if (ThreadTimer::mc_this && dbLocal::mi_this)
    ThreadTimer::mc_this->SetSessionPeriod(dbLocal::mi_this->sessionPeriod());
  ParseScenarioNew(adType, json, false);
}

void Duvorev::ParseScenarioNew(int adType, const std::string& json, bool isDefault) {
  // Lists left from an earlier answer, for a type it was not meant for or that had no scenario
  // yet, are dropped here.
  md_scenarioRulesAdType.clear();
  const IZelkAdsGet* get = ZelkAds::mi_thisGet;
  if (get) {
    for (const ScenarioQueue& queue : ParseScenario(adType, json, isDefault, *get)) {
      if (!queue.rules.is_array()) continue;
      RuleList rules = CreateRulesInScenario(queue, *get);
      // A queue without usable rules does not claim its type, so a later queue of the same type
      // can still fill it.
      if (rules.empty()) continue;
      const int type = EAdUnitType::GetIndex(queue.adType);
      if (md_scenarioRulesAdType.count(type)) {
        // Two queues of one type: the first one stands.
        engine::LogWarning("Duvorev: a second queue for ad type ", EAdUnitType::GetString(type), " ignored");
        continue;
      }
      // Each network is listed once, across answers too. An entry already there keeps its status,
      // so a network started earlier is not started again.
      for (const RulePtr& rule : rules) {
        bool listed = false;
        for (const AdNetworkInitStatus& s : ml_adNetworkInitStatus)
          listed |= s.me_adNetworkType == rule->me_adNetworkType;
        if (!listed) ml_adNetworkInitStatus.push_back({rule->me_adNetworkType, false});
      }
      md_scenarioRulesAdType[type] = std::move(rules);
    }
  } else {
    engine::LogError("Duvorev: no ads facade; the scenario is ignored");
  }
  // Runs even without a facade or rules, since the ready report is made in there.
  ScenarioUpdate(adType);
}

bool Duvorev::ReportReadyNow() {
  if (!mDL_onZelkDone) return false;
  // The member is emptied before the call, so a callback that comes back into this class finds
  // nothing left to report.
  auto done = std::move(mDL_onZelkDone);
  mDL_onZelkDone = nullptr;
  done();
  return true;
}

void Duvorev::ScenarioUpdate(int adType) {
  for (AdNetworkInitStatus& s : ml_adNetworkInitStatus) {
    if (s.m_status) continue;
    s.m_status = true;
    if (!EAdNetworkType::IsOutside(s.me_adNetworkType)) continue;  // own ads need no start
    const ZelkAds* ads = dynamic_cast<const ZelkAds*>(ZelkAds::mi_thisGet);
    const AdUnitsEntry* entry = ads ? ads->adUnits().ForNetwork(s.me_adNetworkType) : nullptr;
    if (Center::mc_this)
      Center::mc_this->AddNetworkInit(s.me_adNetworkType, entry ? entry->GetAppId() : std::string());
  }
  if (mDL_onZelkDone) {
    auto done = std::move(mDL_onZelkDone);
    mDL_onZelkDone = nullptr;
    done();
  }
  // _SELECT (-2) and _ALL (-1) accept every list; any other value accepts only its own type, so 1
  // updates interstitials alone.
  auto wants = [adType](int type) {
    return adType == EAdUnitType::_SELECT || adType == EAdUnitType::_ALL || adType == type;
  };
  std::vector<std::function<void()>> actions;
  // A scenario of a used type that has never loaded and got nothing (a failed first answer) starts its
  // refill cycle, or it would never load at all.
  std::vector<Scenario*> idle;
  auto hand = [&](int type, Scenario* scenario) {
    if (!wants(type) || !scenario) return;
    auto it = md_scenarioRulesAdType.find(type);
    if (it == md_scenarioRulesAdType.end()) {
      const IZelkAdsGet* get = ZelkAds::mi_thisGet;
      if (get && IsAdTypeInUse(type, *get) && scenario->rules().empty() && !scenario->loader().current() &&
          !scenario->waiting())
        idle.push_back(scenario);
      return;
    }
    // The returned action is kept and run only after all three types have been handled, so no
    // scenario acts while another still waits for its list.
    actions.push_back(scenario->SetScenario(it->second));
    md_scenarioRulesAdType.erase(it);
  };
  // The scenario pointers are read after the ready callback above, so scenarios created in it get
  // their rules from this same answer.
  hand(EAdUnitType::_BANNER, ScenarioBanner::mc_this);
  hand(EAdUnitType::_INTERSTITIAL, ScenarioInterstitial::mc_this);
  hand(EAdUnitType::_REWARD, ScenarioReward::mc_this);
  for (auto& action : actions) action();
  for (Scenario* scenario : idle) scenario->RunLoadNextAdUnit();
}

void Duvorev::OnRewardData(const std::string& json) {
  if (json.empty()) {
    AdsNet::Get().CrashError("Duvorev", "OnRewardData", "403", "_json.Length = 0");
    return;
  }
  Net::TDuvorev_Reward::Parse(json);
}

}  // namespace Zelk::SDK::Ads
