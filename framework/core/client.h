// The bridge to the native plugin's main object. It makes the plugin object (class kPluginMainClass) at
// construction, passes the framework's calls on, and checks every answer before the framework sees it:
// answers that came on a plugin thread are moved to the main thread, an answer nobody asked for (a
// second answer to one call) and an answer with garbage in it are logged and ignored.
//
//   Client client(&center, isTesting, EContentRating::_CHILDREN);
//   client.GetClientID();            // later, on the main thread: center.OnGetClientID(...)
//
// Made and used on the main thread, with the engine's dispatcher and plugin in place; it must be gone
// before the engine is.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/bridge_gate.h"
#include "framework/core/center_interfaces.h"
#include "framework/core/native_plugin.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Platforms {

class Client final : public IClientAds, public IOnClient {
 public:
  // The first bridge made; cleared when it goes.
  static inline Client* mi_this = nullptr;

  // Without a plugin in the engine (logged) the calls do nothing and nothing is answered.
  Client(IOnCenter* onCenter, bool isTesting, EContentRating eContentRating);
  ~Client() override;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool hasPlugin() const { return mc_sdkAds != nullptr; }

  // IClientAds
  void ChangeOrientation(int screenOrientation) override;
  void GetClientID() override;
  void GetInstallRefferer(int storeType) override;
  void AddNetworkInit(int eAdNetworkType, const std::string& appId) override;
  float BannerGetHeight() override;
  void AppQuit() override;

  // IOnClient: the plugin's answers.
  void OnGetClientID(int clientType, const std::string& clientId, const std::string& operating_system_version,
                     const std::string& bundle_code) override;
  void OnGetInstallRefferer(const std::string& installRefferer) override;
  void OnChangeOrientation(int screenOrientation) override;
  void OnCrashReport(const std::string& crashDetails, const std::string& messageError) override;
  void OnCheckPermissionCamera(int buttonResponse) override;

 private:
  // False (logged) when an answer of `what` was not asked for, or comes after AppQuit; else it is counted.
  bool TakeAnswer(int& asked, const char* what);
  bool Usable(const char* call) const;

  IOnCenter* mi_onCenter;
  BridgeGate m_gate;
  std::unique_ptr<INativeAds> mc_sdkAds;
  int m_askedClientId = 0;
  int m_askedInstallRefferer = 0;
  int m_askedOrientation = 0;
  bool m_isQuit = false;
  mutable std::set<std::string_view> m_callsAfterQuit;  // the calls already warned about
};

}  // namespace Zelk::SDK::Platforms
