/*
 * Guards the traffic between the framework and the native plugin in both directions. A request
 * that expects an answer raises a counter; the answer is moved to the main thread, checked for
 * form, set against that counter by TakeAnswer and only then handed to mi_onCenter. Crash and
 * camera reports have no counter. Once AppQuit has set m_isQuit, requests and answers alike stop
 * here.
 */
#include "framework/core/client.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/printable.h"

namespace Zelk::SDK::Platforms {
namespace {

// Limits in bytes, not characters, and inclusive: an id of 128 bytes passes, one of 129 is
// refused.
constexpr std::size_t kMaxIdLength = 128;
constexpr std::size_t kMaxShortText = 256;
constexpr std::size_t kMaxCrashText = 16384;

}  // namespace

// The first client keeps mi_this; a second one made meanwhile does not replace it. Without a
// plugin the object still exists, but its requests do nothing.
Client::Client(IOnCenter* onCenter, bool isTesting, EContentRating eContentRating) : mi_onCenter(onCenter) {
  if (!mi_this) mi_this = this;
  NativePlugin* plugin = NativePlugin::Current();
  if (!plugin) {
    engine::LogError("Client: the engine has no native plugin; the framework gets no device answers");
    return;
  }
  mc_sdkAds = plugin->CreateAds(*this, isTesting, static_cast<int>(eContentRating));
  if (!mc_sdkAds) engine::LogError("Client: the plugin could not make ", kPluginMainClass);
}

Client::~Client() {
  mc_sdkAds.reset();  // no answer may come once this object is gone
  if (mi_this == this) mi_this = nullptr;
}

// False has two causes: after quitting, which is logged here, and having no plugin object, which
// stays silent because the constructor has logged it.
bool Client::Usable(const char* call) const {
  if (m_isQuit) {
    // Layouts keep asking (the banner's height on every resize) until the engine stops: say it once a call.
    if (m_callsAfterQuit.insert(call).second) {
      engine::LogWarning("Client: ", call, " after AppQuit; ignored (said once)");
    }
    return false;
  }
  return mc_sdkAds != nullptr;
}

void Client::ChangeOrientation(int screenOrientation) {
  // Checked before anything is counted, so a refused code leaves no answer expected.
  if (screenOrientation < 1 || screenOrientation > 5) {
    engine::LogWarning("Client: ChangeOrientation(", screenOrientation, ") is no orientation code; ignored");
    return;
  }
  if (!Usable("ChangeOrientation")) return;
  // Counted before the plugin is called, because it may answer inside the call and TakeAnswer
  // would refuse an answer not yet expected.
  ++m_askedOrientation;
  mc_sdkAds->ChangeOrientation(screenOrientation);
}

// Each call allows one more answer, so two calls accept two.
void Client::GetClientID() {
  if (!Usable("GetClientID")) return;
  ++m_askedClientId;
  mc_sdkAds->GetClientID();
}

void Client::GetInstallRefferer(int storeType) {
  if (storeType < 0 || storeType > 3) {
    engine::LogWarning("Client: GetInstallRefferer(", storeType, ") is no store type; ignored");
    return;
  }
  if (!Usable("GetInstallRefferer")) return;
  ++m_askedInstallRefferer;
  mc_sdkAds->GetInstallRefferer(storeType);
}

void Client::AddNetworkInit(int eAdNetworkType, const std::string& appId) {
  if (!Usable("AddNetworkInit")) return;
  mc_sdkAds->AddNetworkInit(eAdNetworkType, appId);
}

float Client::BannerGetHeight() {
  if (!Usable("BannerGetHeight")) return 0;
  const float height = mc_sdkAds->BannerGetHeight();
  // The finite test is needed for NaN, which is not below zero and would otherwise pass into the
  // layout sums.
  if (!std::isfinite(height) || height < 0) {
    engine::LogWarning("Client: the plugin's banner height ", height, " is no height; using 0");
    return 0;
  }
  return height;
}

void Client::AppQuit() {
  if (!Usable("AppQuit")) return;
  // Set before the plugin is told, so anything it reports while shutting down is already refused.
  // A second AppQuit stops at Usable.
  m_isQuit = true;
  mc_sdkAds->AppQuit();
}

// Uses up one expected answer. After two requests `asked` is 2; two answers bring it to 0 and a
// third is refused with a log line.
bool Client::TakeAnswer(int& asked, const char* what) {
  if (m_isQuit) {
    engine::LogWarning("Client: ", what, " answer after AppQuit; ignored");
    return false;
  }
  if (asked <= 0) {
    engine::LogWarning("Client: ", what, " answer that was not asked for (a second answer?); ignored");
    return false;
  }
  --asked;
  return true;
}

void Client::OnGetClientID(int clientType, const std::string& clientId, const std::string& osv,
                           const std::string& bundle) {
  // The strings are copied into the action, since the plugin's references may be gone when it
  // runs. It calls this same method again, now on the main thread, where Reroute returns false.
  if (m_gate.Reroute([=, this] { OnGetClientID(clientType, clientId, osv, bundle); })) return;
  // The id itself is never logged.
  if (clientType < 0 || !IsPluginText(clientId, kMaxIdLength) || !IsPluginText(osv, kMaxShortText) ||
      !IsPluginText(bundle, kMaxShortText)) {
    engine::LogWarning("Client: client id answer with a malformed field (type ", clientType, ", id of ",
                       clientId.size(), " bytes, version \"", engine::Printable(osv, 64), "\", bundle \"",
                       engine::Printable(bundle, 64), "\"); ignored");
    return;
  }
  // Comes after the form checks, so a malformed answer does not use up the request and a good one
  // may still follow.
  if (!TakeAnswer(m_askedClientId, "client id")) return;
  if (mi_onCenter) mi_onCenter->OnGetClientID(clientType, clientId, osv, bundle);
}

void Client::OnGetInstallRefferer(const std::string& installRefferer) {
  if (m_gate.Reroute([=, this] { OnGetInstallRefferer(installRefferer); })) return;
  // Uses the default limits: one line of at most 4096 bytes.
  if (!IsPluginText(installRefferer)) {
    engine::LogWarning("Client: install referrer answer is not text (\"",
                       engine::Printable(installRefferer, 64), "\"); ignored");
    return;
  }
  if (!TakeAnswer(m_askedInstallRefferer, "install referrer")) return;
  if (mi_onCenter) mi_onCenter->OnGetInstallRefferer(installRefferer);
}

void Client::OnChangeOrientation(int screenOrientation) {
  if (m_gate.Reroute([=, this] { OnChangeOrientation(screenOrientation); })) return;
  if (screenOrientation < 1 || screenOrientation > 5) {
    engine::LogWarning("Client: orientation answer ", screenOrientation, " is no orientation code; ignored");
    return;
  }
  // A turn the plugin reports without a ChangeOrientation request waiting is refused here.
  if (!TakeAnswer(m_askedOrientation, "orientation")) return;
  if (mi_onCenter) mi_onCenter->OnChangeOrientation(screenOrientation);
}

// Crash reports come unasked, so no counter is checked. Line breaks and tabs are allowed, as both
// texts may span several lines.
void Client::OnCrashReport(const std::string& crashDetails, const std::string& messageError) {
  if (m_gate.Reroute([=, this] { OnCrashReport(crashDetails, messageError); })) return;
  if (!IsPluginText(crashDetails, kMaxCrashText, true) || !IsPluginText(messageError, kMaxCrashText, true)) {
    engine::LogWarning("Client: crash report from the plugin is not text; ignored");
    return;
  }
  if (m_isQuit) return;
  if (mi_onCenter) mi_onCenter->OnCrashReport(crashDetails, messageError);
}

void Client::OnCheckPermissionCamera(int buttonResponse) {
  if (m_gate.Reroute([=, this] { OnCheckPermissionCamera(buttonResponse); })) return;
  if (buttonResponse < 0 || buttonResponse > 3) {
    engine::LogWarning("Client: camera permission answer ", buttonResponse,
                       " is no button response; ignored");
    return;
  }
  // Dropped without a log line after quitting, like a crash report.
  if (m_isQuit) return;
  if (mi_onCenter) mi_onCenter->OnCheckPermissionCamera(buttonResponse);
}

}  // namespace Zelk::SDK::Platforms
