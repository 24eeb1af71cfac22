// The framework's way to its servers, as far as start-up needs it today. The transport is not built
// yet: every configuration request ends the way it ends offline (the request fails, its fall-back to
// the static mirror fails too, and the caller gets an empty answer on a later frame); reports and
// analytics events are logged and dropped. `SendDuvorevInit` is the one place where the "/init" request
// and its mirror fall-back go once the transport lands.
//
//   NetRequest::Create(facade, "?id=" + account + "&token=" + token);
//   NetRequest::mi_this->DuvorevInit([](const std::string& json, int adType) { ... }, -2, "0,1", true);
//
// Main thread only. Requests run as routines on the host (the facade) and die with it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Zelk::SDK::Net {

// The answer text (empty after a failure) and the ad type the request was made for.
using DL_OnReceive = std::function<void(const std::string& _json, int _adType)>;
using DL_OnEvents = std::function<void(bool _isActive)>;

class NetRequest {
 public:
  static inline NetRequest* mi_this = nullptr;

  // Makes the instance once; later calls change nothing. `authToken` holds an access token: it is
  // kept for the requests and never logged.
  static void Create(engine::Component& host, std::string authToken);
  // Forgets the instance (a framework started again on a new engine).
  static void Reset();

  NetRequest(engine::Component& host, std::string authToken);

  // The first configuration request ("/init", falling back to the static mirror). `onReceive` is
  // called exactly once, on a later frame.
  void DuvorevInit(DL_OnReceive onReceive, int eAdUnitType, const std::string& eAdUnitTypeList,
                   bool isQueueReset);
  void OnInstallRefferer(const std::string& installRefferer);
  void SendSessionTime(int sessionTime);
  void SendCrashReport(const std::string& crashDetails, const std::string& error);
  // Starts the analytics event stream once; `onEvents` gets whether events are accepted.
  void SetEventsUID(DL_OnEvents onEvents, const std::string& uId);
  void AddEvents(const std::string& name, const std::string& subName, const std::string& extra, float value);

  bool hasAuthToken() const { return !m_authToken.empty(); }
  int configurationRequests() const { return m_configurationRequests; }

 private:
  static std::unique_ptr<NetRequest>& Instance();
  engine::Routine IESendDuvorevInit(DL_OnReceive onReceive, int eAdUnitType);

  engine::Ref<engine::Component> mc_host;
  std::string m_authToken;
  int m_configurationRequests = 0;
};

}  // namespace Zelk::SDK::Net
