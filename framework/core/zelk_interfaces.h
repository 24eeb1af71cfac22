// What the game may call of the framework: the interface types, their callbacks and the small
// enumerations that cross the boundary. The game includes only this header; the framework's facade,
// ads facade and fader implement these interfaces.
//
// Every callback is invoked on the main thread. Callers never invoke an empty callback; the framework
// checks before it calls.
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Component;
}

namespace Zelk {

enum class EZelkResult : int { _INSTA = 0, _ALREADY_INSTALLED = 1, _ERROR = 99 };
enum class EButtonResponse : int { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };
enum class EStoreType : int { _GOOGLE_PLAY = 0, _HUAWEI = 1, _APPLE = 2, _AMAZON = 3 };
enum class EContentRating : int { _CHILDREN = 0, _TEEN = 1, _ADULT = 2 };
// The tag of the framework's touch blockers (the 3D boxes in front of the game under the banner, a
// dialog or a full-screen ad): game input that reads the pointer itself stops at them.
inline constexpr const char* kTouchBlockerTag = "ZelkBlocker";

enum class EGravity : int {
  TOP = 0,
  BOTTOM = 1,
  TOP_LEFT = 2,
  TOP_RIGHT = 3,
  BOTTOM_LEFT = 4,
  BOTTOM_RIGHT = 5
};

namespace SDK::Ads {
// State of an ad unit.
enum class EAdUnitStatus : int {
  _NULL = 0,
  _NOT_USED = 1,
  _LOADING = 2,
  _FAILED = 3,
  _WAIT_PERIOD = 4,
  _READY = 6,
  _SHOWED = 7,
  _CLOSED = 8
};
}  // namespace SDK::Ads

using SDK::Ads::EAdUnitStatus;

using DL_OnZelkResult = std::function<void(EZelkResult _eZelkResult)>;
using DL_OnZelkDone = std::function<void()>;
using DL_OnZelkSettingClosed = std::function<void(bool _isStatus)>;
using DL_OnButtonResponce = std::function<void(EButtonResponse _eButtonResponse)>;
using DL_OnGetData = std::function<void(
    const std::string& _clientId, int _clientType, const std::string& _storeType,
    const std::string& _operatingSystemVersion, const std::string& _packageName,
    const std::string& _bundleCode, const std::string& _deviceLanguage, EStoreType _eStoreType)>;
using DL_OnInterstitialBeforeShow = std::function<void(bool _isBeforeShowing)>;
using DL_OnInterstitialClosed = std::function<void(EAdUnitStatus _status)>;
using DL_OnRewardFinished =
    std::function<void(bool _isFinish, const std::string& _key, const std::string& _value)>;
using OnFader = std::function<void()>;

// The ads facade.
class IZelkAds {
 public:
  virtual ~IZelkAds() = default;
  virtual std::string zelkAdsAccountId() const = 0;
  virtual std::string zelkAdsToken() const = 0;
  virtual EStoreType eStoreType() const = 0;
  virtual EContentRating eContentRating() const = 0;
  virtual std::string GetPackageName() const = 0;
  // Shows (true) or hides the strip behind the banner.
  virtual void BannerSetFon(bool _isShow) = 0;
  virtual void BannerFonColor(const engine::Color& _color) = 0;
  // True when the banner is in use (and resumes it).
  virtual bool BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(EGravity _eGravity) = 0;
  // The banner's height as a fraction of the screen height; 0 when the banner is not used.
  virtual float BannerGetHeight() const = 0;
  virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
  virtual EAdUnitStatus IsInterstitialReady() const = 0;
  // `closed` is called exactly once for every call, also when no ad is shown. When an ad is shown,
  // before(true) comes first and before(false) when it has finished.
  virtual void InterstitialShow(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow,
                                DL_OnInterstitialClosed _onInterstitialClosed) = 0;
  virtual int RewardGetTimeToShowing() const = 0;
  virtual EAdUnitStatus RewardIsReady() const = 0;
  virtual void RewardShow(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                          const std::string& _value) = 0;
  virtual void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, const std::string& _key,
                                const std::string& _value) = 0;
};

// The facade.
class IZelkCenter {
 public:
  virtual ~IZelkCenter() = default;
  virtual IZelkAds* iAds() const = 0;
  // The component on which the framework runs its routines.
  virtual engine::Component* routineHost() const = 0;
  // Switches are stored as 1 when OFF and 0 when ON; a missing key is stored as 0 first.
  virtual bool GetMusic() = 0;
  virtual bool GetSound() = 0;
  virtual int GetLanguage() const = 0;
  // closed(false) once the overlay covers the game, closed(true) when it is gone, then finish() once the
  // banner is back. Both are always called for one opening.
  virtual void LoadScenaSetting(DL_OnZelkSettingClosed _onZelkSettingClosed, DL_OnZelkDone _onZelkFinish) = 0;
  virtual void GetData(DL_OnGetData _onGetData) = 0;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  virtual void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                         float _value) = 0;
  virtual void AppQuit() = 0;
};

class IZelkCenterExtra {
 public:
  virtual ~IZelkCenterExtra() = default;
  virtual std::string urlYourSite() const = 0;
  virtual bool RateApp(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void RateAppGotoMarket() = 0;
  virtual void OpenSite() = 0;
  virtual void MoreGames() = 0;
  // What the three buttons above open on this device; empty when there is nothing to open (the
  // settings then hide the button).
  virtual std::string RateAppAddress() const = 0;
  virtual std::string SiteAddress() const = 0;
  virtual std::string MoreGamesAddress() const = 0;
  virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
  virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                           const std::string& _imageType) = 0;
  virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;
  // Shows the quit dialog; `answer` gets _YES when the user confirms (the game then calls AppQuit()).
  virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};

// The framework's black cover. A request while the fader is busy is ignored and its callback never called.
class IFader {
 public:
  virtual ~IFader() = default;
  virtual void StartingTo50(OnFader _onFader50) = 0;
  virtual void StartingFrom50(OnFader _onFader100) = 0;
  virtual void StartingTo100(OnFader _onFader50, OnFader _onFader100) = 0;
  virtual void BlackToTransparent(OnFader _onFader) = 0;
};

// The framework's static entry points as the game sees them. The framework fills them: the facade when it
// exists (ZelkCenter.mi_this, which also implements IZelkCenterExtra), the fader (Fader.mi_this), and
// the creation operation (ZelkCenter.Create) when the application starts.
struct ZelkEntry {
  static inline IZelkCenter* center = nullptr;
  static inline IZelkCenterExtra* centerExtra = nullptr;
  static inline IFader* fader = nullptr;
  static inline std::function<void(DL_OnZelkResult)> create;

  // ZelkCenter.Create: _ALREADY_INSTALLED at once when the facade exists; otherwise the framework builds
  // it and reports _INSTA once, later. With no framework installed the callback is never called.
  static void Create(DL_OnZelkResult onResult) {
    if (center) {
      if (onResult) onResult(EZelkResult::_ALREADY_INSTALLED);
      return;
    }
    if (create) create(std::move(onResult));
  }
};

}  // namespace Zelk
