// The native plugin as the framework's bridge sees it: one main object and one object per ad unit of an
// outside ad network, made by class name (as a platform's bridge to native library objects does), and
// the callbacks each object answers on.
//
//   NativePlugin* plugin = NativePlugin::Current();          // the plugin in the running engine
//   auto ads = plugin->CreateAds(callbacks, isTesting, contentRating);
//   ads->GetClientID();                                      // later: callbacks.OnGetClientID(...)
//   auto unit = plugin->CreateAdUnit(std::string(kPluginBannerClass) + "_ADMOB", unitCallbacks, gravity);
//
// Contract of every plugin: a callbacks object must outlive the plugin object it was given to, and no
// callback comes after that object is destroyed. Callbacks may come on any thread; the bridge moves them
// to the main thread. All calls are made on the main thread.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace Zelk::SDK::Platforms {

inline constexpr const char* kPluginMainClass = "com.zelkads.zelkplugin.ZelkAds";
// Ad unit classes: the prefix directly followed by the network's enumerator name ("_ADMOB").
inline constexpr const char* kPluginBannerClass = "com.zelkads.zelkplugin.exampleNetworks.ExampleBanner";
inline constexpr const char* kPluginInterstitialClass =
    "com.zelkads.zelkplugin.exampleNetworks.ExampleInterstitial";
inline constexpr const char* kPluginRewardClass = "com.zelkads.zelkplugin.exampleNetworks.ExampleReward";

enum class AdUnitKind { Banner, Interstitial, Reward };

// "banner", "interstitial", "rewarded video".
const char* AdUnitKindName(AdUnitKind kind);
// The class-name prefix of the kind's unit objects.
const char* AdUnitClassPrefix(AdUnitKind kind);

// Callbacks of the main object.
class IOnClient {
 public:
  virtual ~IOnClient() = default;
  virtual void OnGetClientID(int clientType, const std::string& clientId,
                             const std::string& operating_system_version, const std::string& bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& installRefferer) = 0;
  virtual void OnChangeOrientation(int screenOrientation) = 0;
  virtual void OnCrashReport(const std::string& crashDetails, const std::string& messageError) = 0;
  virtual void OnCheckPermissionCamera(int buttonResponse) = 0;
};

// Callbacks of an ad unit object. Exactly one of OnLoaded / OnFailedToLoad answers each Load; OnRewarded
// comes before OnClosed; OnDestroy says the plugin has dropped the ad (after a full-screen ad closed).
class IOnClientAdUnit {
 public:
  virtual ~IOnClientAdUnit() = default;
  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(int errorCode, const std::string& errorMessage) = 0;
  virtual void OnShowing() = 0;
  virtual void OnClicked() = 0;
  virtual void OnRewarded() = 0;
  virtual void OnClosed() = 0;
  virtual void OnDestroy() = 0;
};

// The main object.
class INativeAds {
 public:
  virtual ~INativeAds() = default;
  // Answered once with OnGetClientID.
  virtual void GetClientID() = 0;
  // Answered with OnGetInstallRefferer.
  virtual void GetInstallRefferer(int storeType) = 0;
  // Starts that network's ad library; units of a network that was never started fail to load.
  virtual void AddNetworkInit(int eAdNetworkType, const std::string& appId) = 0;
  // Answered with OnChangeOrientation.
  virtual void ChangeOrientation(int screenOrientation) = 0;
  // The banner's height in pixels.
  virtual float BannerGetHeight() = 0;
  // Releases everything before the application quits; later calls are not answered.
  virtual void AppQuit() = 0;
};

// An ad unit object.
class INativeAdUnit {
 public:
  virtual ~INativeAdUnit() = default;
  virtual void SetGravity(int gravity) = 0;
  virtual void Load(const std::string& adUnitId, int adUnitPrice) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Drops the ad and its view; the object may load again. Not answered.
  virtual void Destroy() = 0;
};

class NativePlugin {
 public:
  virtual ~NativePlugin() = default;

  // The main object (class kPluginMainClass). Null when the plugin cannot make it.
  virtual std::unique_ptr<INativeAds> CreateAds(IOnClient& callbacks, bool isTesting, int contentRating) = 0;
  // An ad unit object of `className`; banners get their gravity (EGravity), other kinds none. Null for a
  // class the plugin does not have (logged).
  virtual std::unique_ptr<INativeAdUnit> CreateAdUnit(const std::string& className,
                                                      IOnClientAdUnit& callbacks,
                                                      std::optional<int> gravity) = 0;

  // The plugin among the systems of the running engine, or null.
  static NativePlugin* Current();
};

}  // namespace Zelk::SDK::Platforms
