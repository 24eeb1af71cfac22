/*
 * Turns scene data into ad settings and passes the game's calls on to whichever scenarios exist at
 * that moment. The scenario pointers may still be null, so each use checks them and has an answer
 * ready for that case. The banner depends on two pieces of state kept here: what the game last
 * asked for and how many holds are active. It runs only when it is wanted and nothing holds it,
 * and both are remembered while no scenario exists.
 */
#include "framework/ads/zelk_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ads/scenario_reward.h"
#include "framework/core/center.h"
#include "framework/ui/ad_layout_interfaces.h"

namespace Zelk::SDK::Ads {
namespace {

using nlohmann::json;

// Leaves the output untouched when the key is absent or has the wrong type, so whatever the caller
// put there beforehand serves as the default. The text overload works the same way.
void Read(const json& d, const char* key, bool& out) {
  if (!d.contains(key)) return;
  if (d[key].is_boolean()) {
    out = d[key].get<bool>();
  } else {
    engine::LogWarning("ZelkAds settings: '", key, "' is not true/false; keeping the default");
  }
}
void Read(const json& d, const char* key, std::string& out) {
  if (!d.contains(key)) return;
  if (d[key].is_string()) {
    out = d[key].get<std::string>();
  } else {
    engine::LogWarning("ZelkAds settings: '", key, "' is not text; keeping the default");
  }
}
template <class E>
void ReadEnum(const json& d, const char* key, E& out, int last) {
  if (!d.contains(key)) return;
  // The type test must come first, because reading a number out of text or an object would throw.
  // The upper limit is inclusive: with last = 2, the values 0, 1 and 2 pass and 3 keeps the
  // default.
  if (d[key].is_number_integer() && d[key].get<int>() >= 0 && d[key].get<int>() <= last) {
    out = static_cast<E>(d[key].get<int>());
  } else {
    engine::LogWarning("ZelkAds settings: '", key, "' is not a value from 0 to ", last,
                       "; keeping the default");
  }
}

}  // namespace

ZelkAdsSettings ZelkAdsSettings::FromJson(const json& d) {
  ZelkAdsSettings s;
  if (!d.is_object()) {
    // Null data quietly means the defaults; other data that is not an object is worth a warning.
    if (!d.is_null()) engine::LogWarning("ZelkAds settings: not an object; using the defaults");
    return s;
  }
  Read(d, "m_isTesting", s.m_isTesting);
  Read(d, "m_zelkAdsAccountId", s.m_zelkAdsAccountId);
  Read(d, "m_zelkAdsToken", s.m_zelkAdsToken);
  ReadEnum(d, "me_contentRating", s.me_contentRating, 2);
  ReadEnum(d, "me_storeType", s.me_storeType, 3);
  Read(d, "m_GooglePlay_PackageName", s.m_GooglePlay_PackageName);
  Read(d, "m_Huawei_AppID", s.m_Huawei_AppID);
  Read(d, "m_Apple_AppID", s.m_Apple_AppID);
  Read(d, "m_Amazon_PackageName", s.m_Amazon_PackageName);
  Read(d, "m_isCrossPromotion", s.m_isCrossPromotion);
  Read(d, "m_isZelkAdvertising", s.m_isZelkAdvertising);
  Read(d, "m_isExchange", s.m_isExchange);
  Read(d, "m_isAdmob", s.m_isAdmob);
  Read(d, "m_isFacebook", s.m_isFacebook);
  Read(d, "m_isUnityAds", s.m_isUnityAds);
  Read(d, "m_isHuAds", s.m_isHuAds);
  Read(d, "m_isAppLovin", s.m_isAppLovin);
  Read(d, "m_isIronSource", s.m_isIronSource);
  Read(d, "m_bannerIsUse", s.m_bannerIsUse);
  Read(d, "m_bannerStartAwake", s.m_bannerStartAwake);
  Read(d, "m_isBackground", s.m_isBackground);
  std::string color;
  Read(d, "m_backgroungColor", color);
  // The colour arrives as hex text, so it goes through a temporary. An absent or empty value keeps
  // the white default.
  if (!color.empty()) s.m_backgroungColor = engine::Color::FromHex(color.c_str());
  ReadEnum(d, "me_bannerGravity", s.me_bannerGravity, 5);
  Read(d, "m_interstitialIsUse", s.m_interstitialIsUse);
  if (d.contains("m_interstitialPeriodShow")) {
    if (d["m_interstitialPeriodShow"].is_number_integer() && d["m_interstitialPeriodShow"].get<int>() > 0) {
      s.m_interstitialPeriodShow = d["m_interstitialPeriodShow"].get<int>();
    } else {
      engine::LogWarning("ZelkAds settings: 'm_interstitialPeriodShow' is not a positive number of seconds");
    }
  }
  Read(d, "m_rewardIsUse", s.m_rewardIsUse);
  return s;
}

ZelkAds::~ZelkAds() {
  // Cleared only while it still points here, so destroying an older facade does not unregister a
  // newer one that has called Init since.
  if (mi_this == this) mi_this = nullptr;
  if (mi_thisGet == this) mi_thisGet = nullptr;
}

// Both pointers lead to this one object, through its two interfaces. Until this runs, code that
// looks the facade up finds nothing and falls back to its own defaults.
void ZelkAds::Init() {
  mi_this = this;
  mi_thisGet = this;
}

bool IZelkAdsGet::IsNetworkOn(int n) const {
  switch (n) {
    case EAdNetworkType::_CROSS_PROMOTION:
      return isCrossPromotion();
    case EAdNetworkType::_EXCHANGE:
      return isExchange();
    case EAdNetworkType::_ZELK_ADVERTISING:
      return isZelkAdvertising();
    case EAdNetworkType::_ADMOB:
      return isAdmob();
    case EAdNetworkType::_FACEBOOK:
      return isFacebook();
    case EAdNetworkType::_UNITY_ADS:
      return isUnityAds();
    case EAdNetworkType::_HUADS:
      return isHuAds();
    case EAdNetworkType::_APPLOVIN:
      return isAppLovin();
    case EAdNetworkType::_IRON_SOURCE:
      return isIronSource();
    default:
      return false;
  }
}

void ZelkAds::BannerSetFon(bool isShow) {
  settings.m_isBackground = isShow;
  // The wish is saved even during a hold, but the strip stays off until BannerHold releases the
  // last one and applies the saved value.
  if (UI::AdLayouts::bannerFon) UI::AdLayouts::bannerFon->SetFon(isShow && !bannerHeld());
}

void ZelkAds::BannerFonColor(const engine::Color& color) {
  settings.m_backgroungColor = color;
  if (UI::AdLayouts::bannerFon) UI::AdLayouts::bannerFon->SetColor(color);
}

// True means that the request was accepted, not that a banner is visible: during a hold, or before
// the scenario exists, only the wish is recorded.
bool ZelkAds::BannerShow() {
  if (!settings.m_bannerIsUse) return false;
  m_bannerWanted = true;
  if (ScenarioBanner::mc_this && !bannerHeld()) ScenarioBanner::mc_this->SetPause(false);
  return true;
}

void ZelkAds::BannerHide() {
  m_bannerWanted = false;
  if (settings.m_bannerIsUse && ScenarioBanner::mc_this) ScenarioBanner::mc_this->SetPause(true);
}

void ZelkAds::BannerHold(bool on) {
  // Each cover adds one and takes one away. Two covers give 2; closing one leaves 1 and the banner
  // stays away; closing the other gives 0 and the last wish applies again. The floor at 0 keeps a
  // surplus release from cancelling a later hold.
  m_bannerHolds = std::max(0, m_bannerHolds + (on ? 1 : -1));
  const bool held = bannerHeld();
  // Comes before the early return because the strip follows the holds even when banners are not in
  // use.
  if (UI::AdLayouts::bannerFon) UI::AdLayouts::bannerFon->SetFon(settings.m_isBackground && !held);
  if (!settings.m_bannerIsUse || !ScenarioBanner::mc_this) return;
  ScenarioBanner::mc_this->SetPause(held || !m_bannerWanted);
}

void ZelkAds::BannerSetGravity(EGravity gravity) {
  settings.me_bannerGravity = gravity;
  if (settings.m_bannerIsUse && ScenarioBanner::mc_this) ScenarioBanner::mc_this->SetGravity();
}

float ZelkAds::BannerGetHeight() const {
  if (!settings.m_bannerIsUse) return 0;
  return SDK::Center::mi_this ? SDK::Center::mi_this->BannerGetHeight() : 0;
}

EAdUnitStatus ZelkAds::IsInterstitialReady() const {
  if (!settings.m_interstitialIsUse) return EAdUnitStatus::_NOT_USED;
  return ScenarioInterstitial::mc_this ? ScenarioInterstitial::mc_this->IsReady() : EAdUnitStatus::_NULL;
}

int ZelkAds::RewardGetTimeToShowing() const {
  if (!settings.m_rewardIsUse) return 99;
  // Without a scenario the wait is 0 but nothing can be shown yet; RewardIsReady tells the two
  // cases apart by answering _NULL.
  return ScenarioReward::mc_this ? ScenarioReward::mc_this->RewardGetTimeToShowing() : 0;
}

EAdUnitStatus ZelkAds::RewardIsReady() const {
  if (!settings.m_rewardIsUse) return EAdUnitStatus::_NOT_USED;
  return ScenarioReward::mc_this ? ScenarioReward::mc_this->IsReady() : EAdUnitStatus::_NULL;
}

std::string ZelkAds::GetPackageName() const {
  switch (settings.me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      // Names of five characters or fewer count as not set. The default "salon" has exactly five,
      // so it takes the fallback, which is the same text. The Huawei and Apple ids have no such
      // fallback and are returned as they are, even when empty.
      return settings.m_GooglePlay_PackageName.size() > 5 ? settings.m_GooglePlay_PackageName
                                                          : kApplicationIdentifier;
    case EStoreType::_HUAWEI:
      return settings.m_Huawei_AppID;
    case EStoreType::_APPLE:
      return settings.m_Apple_AppID;
    case EStoreType::_AMAZON:
      return settings.m_Amazon_PackageName.size() > 5 ? settings.m_Amazon_PackageName
                                                      : kApplicationIdentifier;
  }
  return kApplicationIdentifier;
}

void ZelkAds::InterstitialSetPeriodShow(int periodShow) {
  // Zero and negative periods are ignored and the current one stays in force.
  if (periodShow > 0) settings.m_interstitialPeriodShow = periodShow;
}

void ZelkAds::InterstitialShow(DL_OnInterstitialBeforeShow before, DL_OnInterstitialClosed closed) {
  if (!settings.m_interstitialIsUse) {
    if (closed) closed(EAdUnitStatus::_NOT_USED);
    return;
  }
  if (!ScenarioInterstitial::mc_this) {
    // Before the framework is ready there is nothing to show.
    if (closed) closed(EAdUnitStatus::_NULL);
    return;
  }
  ScenarioInterstitial::mc_this->Show(std::move(before), std::move(closed));
}

void ZelkAds::RewardShow(DL_OnRewardFinished done, const std::string& key, const std::string& value) {
  // The callback is moved only in the branch that hands it over, so the other branch still has it
  // to call. The false passed to Show keeps the daily limit and waiting time in force;
  // RewardShowIgnore passes true there.
  if (settings.m_rewardIsUse && ScenarioReward::mc_this) {
    ScenarioReward::mc_this->Show(std::move(done), false, key, value);
  } else if (done) {
    done(false, key, value);
  }
}

void ZelkAds::RewardShowIgnore(DL_OnRewardFinished done, const std::string& key, const std::string& value) {
  if (settings.m_rewardIsUse && ScenarioReward::mc_this) {
    ScenarioReward::mc_this->Show(std::move(done), true, key, value);
  } else if (done) {
    done(false, key, value);
  }
}

}  // namespace Zelk::SDK::Ads
