// The two sides of the framework's platform bridge: what the bridge offers the framework (`IClientAds`)
// and what it reports back (`IOnCenter`, implemented by the framework's platform side). Every report
// arrives on the main thread, checked: one answer per call, and only well-formed values.
#pragma once
#include <string>

namespace Zelk::SDK {

class IOnCenter {
 public:
  virtual ~IOnCenter() = default;
  virtual void OnChangeOrientation(int screenOrientation) = 0;
  virtual void OnGetClientID(int clientType, const std::string& clientId,
                             const std::string& operating_system_version, const std::string& bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& installRefferer) = 0;
  virtual void OnCheckPermissionCamera(int buttonResponse) = 0;
  virtual void OnCrashReport(const std::string& crashDetails, const std::string& messageError) = 0;
};

class IClientAds {
 public:
  virtual ~IClientAds() = default;
  // A screen orientation code, 1 to 5; others are refused (logged).
  virtual void ChangeOrientation(int screenOrientation) = 0;
  // Answered once through IOnCenter::OnGetClientID; start-up waits for it.
  virtual void GetClientID() = 0;
  // The store type as an integer (EStoreType); answered through OnGetInstallRefferer.
  virtual void GetInstallRefferer(int storeType) = 0;
  // Starts an outside network (EAdNetworkType value) with its application id.
  virtual void AddNetworkInit(int eAdNetworkType, const std::string& appId) = 0;
  // The banner's height in pixels; 0 without a plugin.
  virtual float BannerGetHeight() = 0;
  // Tells the plugin the application is quitting; nothing is answered after it.
  virtual void AppQuit() = 0;
};

}  // namespace Zelk::SDK
