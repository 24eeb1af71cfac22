#include "framework/net/net_request.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace Zelk::SDK::Net {

std::unique_ptr<NetRequest>& NetRequest::Instance() {
  static std::unique_ptr<NetRequest> instance;
  return instance;
}

void NetRequest::Create(engine::Component& host, std::string authToken) {
  if (mi_this) return;
  Instance() = std::make_unique<NetRequest>(host, std::move(authToken));
  mi_this = Instance().get();
}

void NetRequest::Reset() {
  mi_this = nullptr;
  Instance().reset();
}

NetRequest::NetRequest(engine::Component& host, std::string authToken)
    : mc_host(&host), m_authToken(std::move(authToken)) {}

void NetRequest::DuvorevInit(DL_OnReceive onReceive, int eAdUnitType, const std::string& eAdUnitTypeList,
                             bool isQueueReset) {
  ++m_configurationRequests;
  engine::LogInfo("NetRequest: /init (ad type ", eAdUnitType, ", ad types \"", eAdUnitTypeList, "\", reset ",
                  isQueueReset ? 1 : 0, ")");
  engine::Component* host = mc_host.get();
  if (!host || !host->isActiveAndEnabled()) {
    engine::LogError("NetRequest: no active host for the /init request; it is answered empty at once");
    // The caller still gets its one answer: start-up must not stall on a missing host.
    if (onReceive) onReceive("", eAdUnitType);
    return;
  }
  host->StartRoutine("IESend", IESendDuvorevInit(std::move(onReceive), eAdUnitType));
}

engine::Routine NetRequest::IESendDuvorevInit(DL_OnReceive onReceive, int eAdUnitType) {
  // The request and its fall-back to the static mirror go here. Without a transport both fail, as
  // they do offline: the answer is empty.
  co_await engine::NextFrame();
  engine::LogWarning("NetRequest: /init failed (no server connection); the static mirror failed too");
  co_await engine::NextFrame();
  if (onReceive) onReceive("", eAdUnitType);
}

void NetRequest::OnInstallRefferer(const std::string& installRefferer) {
  engine::LogInfo("NetRequest: install report not sent (no server connection); referrer of ",
                  installRefferer.size(), " bytes");
}

void NetRequest::SendSessionTime(int sessionTime) {
  engine::LogDebug("NetRequest: session time ", sessionTime, " s not sent (no server connection)");
}

void NetRequest::SendCrashReport(const std::string& crashDetails, const std::string& error) {
  engine::LogWarning("NetRequest: crash report not sent (no server connection): ", crashDetails, " / ",
                     error);
}

void NetRequest::SetEventsUID(DL_OnEvents onEvents, const std::string&) {
  // No event stream without a transport: events are not accepted.
  if (onEvents) onEvents(false);
}

void NetRequest::AddEvents(const std::string& name, const std::string& subName, const std::string&, float) {
  engine::LogDebug("NetRequest: event ", name, "/", subName, " dropped (no event stream)");
}

}  // namespace Zelk::SDK::Net
