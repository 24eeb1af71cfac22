// The ads facade: the ad settings chosen for this application (account, store, package names, networks,
// which ad types are used, banner look, interstitial period) and the operations the game calls.
//
// Minimal for now: the scenarios and ad units that serve ads are not built yet, so every ad type answers
// as "not used" whatever its use flag says (banner: false and height 0; interstitial: closed(1) at once;
// rewarded video: 99 s and false at once). The settings are real: start-up reads them.
//
//   ZelkAds& ads = facade.AddComponent<ZelkAds>();
//   ads.settings.m_zelkAdsAccountId = "...";
//   ads.Init();                                  // ZelkAds::mi_this
//
// Main thread only.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Ads {

// The application's identifier on the desktop: what GetPackageName falls back to.
inline constexpr const char* kApplicationIdentifier = "salon";

struct ZelkAdsSettings {
  bool m_isTesting = true;
  std::string m_zelkAdsAccountId;
  std::string m_zelkAdsToken;  // an access token: never logged
  EContentRating me_contentRating = EContentRating::_CHILDREN;
  EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
  std::string m_GooglePlay_PackageName = kApplicationIdentifier;
  std::string m_Huawei_AppID;
  std::string m_Apple_AppID;
  std::string m_Amazon_PackageName;
  bool m_isCrossPromotion = false, m_isZelkAdvertising = false, m_isExchange = false, m_isAdmob = false,
       m_isFacebook = false, m_isUnityAds = false, m_isHuAds = false, m_isAppLovin = false,
       m_isIronSource = false;
  bool m_bannerIsUse = false;
  bool m_bannerStartAwake = false;
  bool m_isBackground = false;
  engine::Color m_backgroungColor{1, 1, 1, 1};
  EGravity me_bannerGravity = EGravity::BOTTOM;
  bool m_interstitialIsUse = false;
  int m_interstitialPeriodShow = 60;
  bool m_rewardIsUse = false;

  // The fields present in `data` (an object of the same names) replace the defaults; a field of the
  // wrong type or an enum value out of range keeps its default with a log line.
  static ZelkAdsSettings FromJson(const nlohmann::json& data);
};

class IZelkAdsGet {
 public:
  virtual ~IZelkAdsGet() = default;
  virtual bool isTesting() const = 0;
  virtual bool bannerIsUse() const = 0;
  virtual bool interstitialIsUse() const = 0;
  virtual bool rewardIsUse() const = 0;
};

class ZelkAds final : public engine::Component, public IZelkAds, public IZelkAdsGet {
 public:
  static inline IZelkAds* mi_this = nullptr;
  static inline IZelkAdsGet* mi_thisGet = nullptr;

  ZelkAdsSettings settings;

  ~ZelkAds() override;
  void Init();

  // IZelkAdsGet
  bool isTesting() const override { return settings.m_isTesting; }
  bool bannerIsUse() const override { return settings.m_bannerIsUse; }
  bool interstitialIsUse() const override { return settings.m_interstitialIsUse; }
  bool rewardIsUse() const override { return settings.m_rewardIsUse; }

  // IZelkAds
  std::string zelkAdsAccountId() const override { return settings.m_zelkAdsAccountId; }
  std::string zelkAdsToken() const override { return settings.m_zelkAdsToken; }
  EStoreType eStoreType() const override { return settings.me_storeType; }
  EContentRating eContentRating() const override { return settings.me_contentRating; }
  std::string GetPackageName() const override;
  void BannerSetFon(bool _isShow) override { settings.m_isBackground = _isShow; }
  void BannerFonColor(const engine::Color& _color) override { settings.m_backgroungColor = _color; }
  bool BannerShow() override { return false; }
  void BannerHide() override {}
  void BannerSetGravity(EGravity _eGravity) override { settings.me_bannerGravity = _eGravity; }
  float BannerGetHeight() const override { return 0; }
  void InterstitialSetPeriodShow(int _periodShow) override;
  EAdUnitStatus IsInterstitialReady() const override { return EAdUnitStatus::_NOT_USED; }
  void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                        DL_OnInterstitialClosed _onInterstitialClosed) override;
  int RewardGetTimeToShowing() const override { return 99; }
  EAdUnitStatus RewardIsReady() const override { return EAdUnitStatus::_NOT_USED; }
  void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                  const std::string& _value) override;
  void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                        const std::string& _value) override;
};

}  // namespace Zelk::SDK::Ads
