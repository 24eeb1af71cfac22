// The framework's platform side: it owns the bridge to the native plugin (`Client`), asks it for the
// client id at start-up and turns the answer into the first configuration request; it also passes the
// orientation, banner height and quit calls on.
//
//   Center::Create();                      // once; makes the bridge with the ads facade's settings
//   Center::mc_this->GetClientID(facade);  // start-up goes on when the plugin answers
//
// The client id wait is bounded: with no usable answer within kClientIdWaitSeconds (a plugin that never
// answers, or answers with garbage that the bridge refuses) start-up goes on with the stored id and a
// log line. A second answer is refused by the bridge; an answer after the bound only updates the device
// data. Main thread only; it must be gone before the engine is (the facade resets it when it goes).
#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/bridge_gate.h"
#include "framework/core/center_interfaces.h"
#include "framework/core/client.h"

namespace Zelk::SDK {

class ICenter {
 public:
  virtual ~ICenter() = default;
  virtual void ChangeOrientation(int screenOrientation) = 0;
  // The plugin's banner height in pixels as a fraction of the screen height (0 without either).
  virtual float BannerGetHeight() = 0;
  virtual void AppQuit() = 0;
};

class Center final : public ICenter, public IOnCenter {
 public:
  static inline ICenter* mi_this = nullptr;
  static inline Center* mc_this = nullptr;
  static constexpr double kClientIdWaitSeconds = 5;
  static constexpr const char* kWaitRoutine = "IEWaitClientID";

  // Makes the instance once; later calls change nothing.
  static void Create();
  static void Reset();

  Center();
  ~Center() override;

  // Asks the plugin for the client id and starts the bounded wait on `host`.
  void GetClientID(engine::Component& host);
  // The first configuration request, with the ad types in use ("0,1,2"; empty when none).
  void Starting();
  // On the first start on this device only: asks the plugin for the install referrer.
  void GetInstallRefferer();
  // Starts an outside ad network with `appId` when the store allows it: AdMob only for the Google Play,
  // Apple and Amazon stores, the Huawei network only for the Huawei store, the others everywhere.
  // Returns whether the plugin was asked.
  bool AddNetworkInit(int eAdNetworkType, const std::string& appId);
  static bool NetworkAllowedInStore(int eAdNetworkType, EStoreType store);

  // "0" banner, "1" interstitial, "2" rewarded video, in that order, joined by ",".
  static std::string AdTypeList(bool banner, bool interstitial, bool reward);

  bool clientIdDone() const { return m_isClientIdDone; }
  Platforms::Client* client() const { return mi_clientAds.get(); }

  // ICenter
  void ChangeOrientation(int screenOrientation) override;
  float BannerGetHeight() override;
  void AppQuit() override;

  // IOnCenter (from the bridge, on the main thread)
  void OnChangeOrientation(int screenOrientation) override;
  void OnGetClientID(int clientType, const std::string& clientId, const std::string& operating_system_version,
                     const std::string& bundle_code) override;
  void OnGetInstallRefferer(const std::string& installRefferer) override;
  void OnCheckPermissionCamera(int) override {}
  void OnCrashReport(const std::string& crashDetails, const std::string& messageError) override;

 private:
  static std::unique_ptr<Center>& Instance();
  engine::Routine IEWaitClientID(double seconds);
  void OnClientIdReady(int clientType, const std::string& clientId, const std::string& osv,
                       const std::string& bundle);

  Platforms::BridgeGate m_gate;
  std::unique_ptr<Platforms::Client> mi_clientAds;
  bool m_isClientIdDone = false;
  bool m_isQuit = false;
};

}  // namespace Zelk::SDK
