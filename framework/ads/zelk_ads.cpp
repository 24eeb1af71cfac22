#include "framework/ads/zelk_ads.h"

#include "engine/core/log.h"

namespace Zelk::SDK::Ads {
namespace {

using nlohmann::json;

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
  if (mi_this == this) mi_this = nullptr;
  if (mi_thisGet == this) mi_thisGet = nullptr;
}

void ZelkAds::Init() {
  mi_this = this;
  mi_thisGet = this;
  if (settings.m_bannerIsUse || settings.m_interstitialIsUse || settings.m_rewardIsUse)
    engine::LogInfo("ZelkAds: ad scenarios are not part of this build; every ad type answers as not used");
}

std::string ZelkAds::GetPackageName() const {
  switch (settings.me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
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
  if (periodShow > 0) settings.m_interstitialPeriodShow = periodShow;
}

void ZelkAds::InterstitialShow(DL_OnInterstitialBeforeShow, DL_OnInterstitialClosed closed) {
  if (closed) closed(EAdUnitStatus::_NOT_USED);
}

void ZelkAds::RewardShow(DL_OnRewardFinished done, const std::string& key, const std::string& value) {
  if (done) done(false, key, value);
}

void ZelkAds::RewardShowIgnore(DL_OnRewardFinished done, const std::string& key, const std::string& value) {
  if (done) done(false, key, value);
}

}  // namespace Zelk::SDK::Ads
