/*
 * Stands between an owner that asks for loads and shows and a plugin unit that answers through
 * callbacks. A Create method builds the plugin class name and passes this object on as the
 * callback target; until one succeeds, Show, Hide and Destroy do nothing. Requests leave their
 * mark in m_loadsAsked and the flags. The callbacks test those marks through Expected, update them
 * and then tell the owner, so an owner that calls back in finds the state settled.
 */
#include "framework/core/client_ad_unit_type.h"

#include "engine/core/log.h"
#include "engine/platform/printable.h"

namespace Zelk::SDK::Platforms {
namespace {

// The failure a Load gets when there is no plugin object to ask (EAdUnitLoadFailed internal error).
constexpr int kErrorInternal = 0;

}  // namespace

// An empty result makes Create stop before it asks the plugin for anything.
std::string PluginNetworkName(int eAdNetworkType) {
  switch (eAdNetworkType) {
    case 3:
      return "_ADMOB";
    case 4:
      return "_FACEBOOK";
    case 5:
      return "_UNITY_ADS";
    case 6:
      return "_HUADS";
    case 7:
      return "_APPLOVIN";
    case 8:
      return "_IRON_SOURCE";
    default:
      return {};
  }
}

ClientAdUnitType::ClientAdUnitType(IOnClientAdUnit* owner) : mi_onClientAdUnit(owner) {}

ClientAdUnitType::~ClientAdUnitType() {
  // The plugin unit was given this object for its callbacks, so it goes first, while all members
  // still exist. Left to member destruction it would go after m_className, which Expected reads.
  mc_adUnit.reset();
}

bool ClientAdUnitType::CreateBanner(int eAdNetworkType, EGravity eGravity) {
  return Create(AdUnitKind::Banner, eAdNetworkType, static_cast<int>(eGravity));
}
bool ClientAdUnitType::CreateInterstitial(int eAdNetworkType) {
  return Create(AdUnitKind::Interstitial, eAdNetworkType, std::nullopt);
}
bool ClientAdUnitType::CreateReward(int eAdNetworkType) {
  return Create(AdUnitKind::Reward, eAdNetworkType, std::nullopt);
}

bool ClientAdUnitType::Create(AdUnitKind kind, int eAdNetworkType, std::optional<int> gravity) {
  // Set before the network check because the warning below names the kind.
  me_kind = kind;
  const std::string network = PluginNetworkName(eAdNetworkType);
  if (network.empty()) {
    engine::LogWarning("ClientAdUnitType: network ", eAdNetworkType, " has no ", AdUnitKindName(me_kind),
                       " in the plugin");
    return false;
  }
  m_className = AdUnitClassPrefix(kind) + network;
  NativePlugin* plugin = NativePlugin::Current();
  if (!plugin) {
    engine::LogError("ClientAdUnitType: the engine has no native plugin for ", m_className);
    return false;
  }
  mc_adUnit = plugin->CreateAdUnit(m_className, *this, gravity);
  if (!mc_adUnit) engine::LogError("ClientAdUnitType: the plugin could not make ", m_className);
  return mc_adUnit != nullptr;
}

bool ClientAdUnitType::Expected(bool expected, const char* what) const {
  if (!expected) {
    engine::LogWarning(
        "ClientAdUnitType: ", m_className.empty() ? AdUnitKindName(me_kind) : m_className.c_str(), " sent ",
        what, " that does not answer anything it was asked; ignored");
  }
  return expected;
}

void ClientAdUnitType::SetGravity(EGravity eGravity) {
  if (mc_adUnit) mc_adUnit->SetGravity(static_cast<int>(eGravity));
}

void ClientAdUnitType::Load(const std::string& adUnitId, int adUnitPrice) {
  // Counted before the plugin is called, so an answer that arrives inside its Load is already
  // expected. Two Loads in a row make the count 2 and let two answers through.
  ++m_loadsAsked;
  if (mc_adUnit) {
    mc_adUnit->Load(adUnitId, adUnitPrice);
    return;
  }
  // Goes through the gate so that the owner is not called back while still inside its own Load.
  // OnFailedToLoad takes the count down again.
  m_gate.Later([this] { OnFailedToLoad(kErrorInternal, "no plugin ad unit"); });
}

void ClientAdUnitType::Load(int, const Ads::RuleCrossData*, int) {}

void ClientAdUnitType::Show() {
  if (!mc_adUnit) return;
  if (!m_isLive) {
    engine::LogWarning("ClientAdUnitType: Show of ", m_className, " without a loaded ad; ignored");
    return;
  }
  m_isShowAsked = true;
  mc_adUnit->Show();
}

void ClientAdUnitType::Hide() {
  if (!mc_adUnit) return;
  // A hidden banner is off screen at once; full-screen ads close themselves.
  if (me_kind == AdUnitKind::Banner) m_isOnScreen = m_isShowAsked = false;
  mc_adUnit->Hide();
}

void ClientAdUnitType::Destroy() {
  if (!mc_adUnit) return;
  // Cleared before the plugin is told, so an OnDestroy that follows is not passed to the owner.
  // m_loadsAsked stays, and a Load still under way can be answered.
  m_isLive = m_isShowAsked = m_isOnScreen = false;
  mc_adUnit->Destroy();
}

void ClientAdUnitType::OnLoaded() {
  // Off the main thread the gate takes the repeat call and this one must leave at once; the checks
  // and state changes below then run on the main thread. The other callbacks start the same way.
  if (m_gate.Reroute([this] { OnLoaded(); })) return;
  if (!Expected(m_loadsAsked > 0, "OnLoaded")) return;
  --m_loadsAsked;
  m_isLive = true;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnLoaded();
}

void ClientAdUnitType::OnFailedToLoad(int errorCode, const std::string& errorMessage) {
  // Captures by copy: the repeat call runs later, when the plugin's string may be gone.
  if (m_gate.Reroute([=, this] { OnFailedToLoad(errorCode, errorMessage); })) return;
  if (!Expected(m_loadsAsked > 0, "OnFailedToLoad")) return;
  // m_isLive is left as it is, so an ad loaded earlier can still be shown after a failed Load.
  --m_loadsAsked;
  // The failure still counts with an unreadable message: dropping it would leave the load unanswered.
  std::string message = errorMessage;
  if (!IsPluginText(message)) {
    engine::LogWarning("ClientAdUnitType: ", m_className, " failure message is not text (\"",
                       engine::Printable(message, 64), "\"); dropped");
    message.clear();
  }
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnFailedToLoad(errorCode, message);
}

void ClientAdUnitType::OnShowing() {
  if (m_gate.Reroute([this] { OnShowing(); })) return;
  if (!Expected(m_isShowAsked, "OnShowing")) return;
  // Used up here, so a second OnShowing for the same Show is ignored.
  m_isShowAsked = false;
  m_isOnScreen = true;
  m_isRewarded = false;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
}

void ClientAdUnitType::OnClicked() {
  if (m_gate.Reroute([this] { OnClicked(); })) return;
  if (!Expected(m_isOnScreen, "OnClicked")) return;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnClicked();
}

void ClientAdUnitType::OnRewarded() {
  if (m_gate.Reroute([this] { OnRewarded(); })) return;
  // The reward has to come between OnShowing and OnClosed, as OnClosed clears m_isOnScreen.
  if (!Expected(me_kind == AdUnitKind::Reward && m_isOnScreen && !m_isRewarded, "OnRewarded")) return;
  m_isRewarded = true;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnRewarded();
}

void ClientAdUnitType::OnClosed() {
  if (m_gate.Reroute([this] { OnClosed(); })) return;
  // A full-screen ad may close without having reported OnShowing; a pending Show is enough. A
  // banner must be on screen, so OnClosed after Hide is ignored.
  if (!Expected(m_isOnScreen || (me_kind != AdUnitKind::Banner && m_isShowAsked), "OnClosed")) return;
  // m_isLive stays set, so an OnDestroy after the closing still passes.
  m_isOnScreen = m_isShowAsked = false;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnClosed();
}

void ClientAdUnitType::OnDestroy() {
  if (m_gate.Reroute([this] { OnDestroy(); })) return;
  if (!Expected(m_isLive, "OnDestroy")) return;
  m_isLive = m_isShowAsked = m_isOnScreen = false;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnDestroy();
}

}  // namespace Zelk::SDK::Platforms
