// The ads facade: the ad settings chosen for this application (account, store, package names, networks,
// which ad types are used, banner look, interstitial period) and the operations the game calls. Every
// operation first checks whether its ad type is in use; if not it answers at once without touching the
// scenarios (banner: false and height 0; interstitial: closed(1); rewarded video: 99 s and false).
//
//   ZelkAds& ads = facade.AddComponent<ZelkAds>();
//   ads.settings = ZelkAdsSettings::FromJson(sceneData);
//   ads.Init();                                  // ZelkAds::mi_this, mi_thisGet
//   ads.InterstitialShow(before, closed);        // closed(status) exactly once
//
// Main thread only.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.h"
#include "framework/ads/ad_units_data.h"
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
  virtual bool isCrossPromotion() const = 0;
  virtual bool isExchange() const = 0;
  virtual bool isZelkAdvertising() const = 0;
  virtual bool isAdmob() const = 0;
  virtual bool isFacebook() const = 0;
  virtual bool isUnityAds() const = 0;
  virtual bool isHuAds() const = 0;
  virtual bool isAppLovin() const = 0;
  virtual bool isIronSource() const = 0;
  virtual bool bannerIsUse() const = 0;
  virtual bool bannerStartAwake() const = 0;
  virtual engine::Color backgroungColor() const = 0;
  virtual EGravity eBannerGravity() const = 0;
  virtual bool interstitialIsUse() const = 0;
  virtual int interstitialPeriodShow() const = 0;
  virtual bool rewardIsUse() const = 0;

  // The switch of network `n` (EAdNetworkType); false for unknown networks and game offers.
  bool IsNetworkOn(int n) const;
  // Any of the studio's own networks (cross promotion, exchange, own advertising) is on.
  bool IsAnyOwnNetworkOn() const { return isCrossPromotion() || isExchange() || isZelkAdvertising(); }
};

class ZelkAds final : public engine::Component, public IZelkAds, public IZelkAdsGet {
 public:
  static inline IZelkAds* mi_this = nullptr;
  static inline IZelkAdsGet* mi_thisGet = nullptr;

  ZelkAdsSettings settings;
  // The outside networks' ids (scene data) and the test ids used when testing.
  AdUnitsData m_adUnits;
  AdUnitsData m_adUnitsDummy = AdUnitsData::Dummy();
  const AdUnitsData& adUnits() const { return settings.m_isTesting ? m_adUnitsDummy : m_adUnits; }

  ~ZelkAds() override;
  void Init();

  // IZelkAdsGet
  bool isTesting() const override { return settings.m_isTesting; }
  bool isCrossPromotion() const override { return settings.m_isCrossPromotion; }
  bool isExchange() const override { return settings.m_isExchange; }
  bool isZelkAdvertising() const override { return settings.m_isZelkAdvertising; }
  bool isAdmob() const override { return settings.m_isAdmob; }
  bool isFacebook() const override { return settings.m_isFacebook; }
  bool isUnityAds() const override { return settings.m_isUnityAds; }
  bool isHuAds() const override { return settings.m_isHuAds; }
  bool isAppLovin() const override { return settings.m_isAppLovin; }
  bool isIronSource() const override { return settings.m_isIronSource; }
  bool bannerIsUse() const override { return settings.m_bannerIsUse; }
  bool bannerStartAwake() const override { return settings.m_bannerStartAwake; }
  engine::Color backgroungColor() const override { return settings.m_backgroungColor; }
  EGravity eBannerGravity() const override { return settings.me_bannerGravity; }
  bool interstitialIsUse() const override { return settings.m_interstitialIsUse; }
  int interstitialPeriodShow() const override { return settings.m_interstitialPeriodShow; }
  bool rewardIsUse() const override { return settings.m_rewardIsUse; }

  // IZelkAds
  std::string zelkAdsAccountId() const override { return settings.m_zelkAdsAccountId; }
  std::string zelkAdsToken() const override { return settings.m_zelkAdsToken; }
  EStoreType eStoreType() const override { return settings.me_storeType; }
  EContentRating eContentRating() const override { return settings.me_contentRating; }
  std::string GetPackageName() const override;
  void BannerSetFon(bool _isShow) override;
  void BannerFonColor(const engine::Color& _color) override;
  bool BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(EGravity _eGravity) override;
  float BannerGetHeight() const override;
  // Puts the banner and its strip away while something covers the screen (on), and brings back what
  // the game last asked for when the last cover has gone (off). Holds nest.
  void BannerHold(bool on);
  bool bannerHeld() const { return m_bannerHolds > 0; }
  void InterstitialSetPeriodShow(int _periodShow) override;
  EAdUnitStatus IsInterstitialReady() const override;
  void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                        DL_OnInterstitialClosed _onInterstitialClosed) override;
  int RewardGetTimeToShowing() const override;
  EAdUnitStatus RewardIsReady() const override;
  void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                  const std::string& _value) override;
  void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                        const std::string& _value) override;

 private:
  int m_bannerHolds = 0;
  bool m_bannerWanted = false;  // the last BannerShow / BannerHide
};

}  // namespace Zelk::SDK::Ads
