/*
 * Links the native plugin client with the rest of the framework and drives start-up. GetClientID
 * asks the plugin for an id and starts a timed wait; whichever finishes first leads to
 * OnClientIdReady, which fills in the device data, requests the configuration and, on a first
 * start, asks for the install referrer. The flag m_isClientIdDone keeps that sequence from running
 * twice. Client id and orientation answers pass through the main-thread queue, while the referrer
 * and crash reports are forwarded directly.
 */
#include "framework/core/center.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/platform/device.h"
#include "framework/ads/ad_types.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/db_local.h"
#include "framework/core/dev_info.h"
#include "framework/core/engine_services.h"
#include "framework/core/thread_timer.h"
#include "framework/net/net_request.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK {

using Ads::DevInfo;
using Ads::ZelkAds;

std::unique_ptr<Center>& Center::Instance() {
  static std::unique_ptr<Center> instance;
  return instance;
}

void Center::Create() {
  if (mc_this) return;
  Instance() = std::make_unique<Center>();
  // Set only after the constructor has returned, so code that runs during construction cannot
  // reach the new object through these pointers.
  mc_this = Instance().get();
  mi_this = mc_this;
}

void Center::Reset() {
  // Both pointers are cleared before the object is destroyed, so code reached from its destruction
  // finds null instead of a half-destroyed Center.
  mi_this = nullptr;
  mc_this = nullptr;
  Instance().reset();
}

Center::Center() {
  // The test mode and content rating are read once, here, so the facade's Init has to come before
  // Create. Without a facade the client starts with testing off and the children's rating.
  const Ads::IZelkAdsGet* get = ZelkAds::mi_thisGet;
  const IZelkAds* ads = ZelkAds::mi_this;
  mi_clientAds = std::make_unique<Platforms::Client>(this, get ? get->isTesting() : false,
                                                     ads ? ads->eContentRating() : EContentRating::_CHILDREN);
}

Center::~Center() = default;

// Builds the comma-separated list for the configuration request: banner and rewarded video without
// interstitial give "0,2", and no types give an empty list.
std::string Center::AdTypeList(bool banner, bool interstitial, bool reward) {
  std::string list;
  auto add = [&](const char* type) { list += list.empty() ? type : std::string(",") + type; };
  if (banner) add("0");
  if (interstitial) add("1");
  if (reward) add("2");
  return list;
}

void Center::GetClientID(engine::Component& host) {
  mi_clientAds->GetClientID();
  host.StartRoutine(kWaitRoutine, IEWaitClientID(kClientIdWaitSeconds));
}

engine::Routine Center::IEWaitClientID(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  // The wait is not cancelled when the plugin answers in time; it runs out and stops here.
  if (m_isClientIdDone) co_return;
  engine::LogWarning("Center: no usable client id answer from the plugin within ", seconds,
                     " s; starting with the stored id");
  const DevInfo* dev = DevInfo::mi_this;
  OnClientIdReady(dev ? dev->CLIENT_TYPE() : 0, "", dev ? dev->OPERATING_SYSTEM_VERSION() : "",
                  dev ? dev->BUNDLE_CODE() : "");
}

// The queued action holds its own copies of the strings, since the references may be gone when it
// runs.
void Center::OnGetClientID(int clientType, const std::string& clientId, const std::string& osv,
                           const std::string& bundle) {
  // The rest runs from the main-thread queue, as every plugin answer does.
  m_gate.Later([=, this] {
    // A late or repeated answer only refreshes the device data. Going through OnClientIdReady
    // again would send a second configuration request.
    if (m_isClientIdDone) {
      engine::LogWarning("Center: client id answer after start-up went on without it; device data updated");
      if (DevInfo::mi_this) DevInfo::mi_this->OnCreate(clientType, clientId, osv, bundle);
      return;
    }
    OnClientIdReady(clientType, clientId, osv, bundle);
  });
}

void Center::OnClientIdReady(int clientType, const std::string& clientId, const std::string& osv,
                             const std::string& bundle) {
  m_isClientIdDone = true;
  engine::LogInfo("Center: client id answer taken; start-up goes on");
  // Device data comes first because GetInstallRefferer reads the store type from it further on.
  if (DevInfo::mi_this) DevInfo::mi_this->OnCreate(clientType, clientId, osv, bundle);
  Starting();
  GetInstallRefferer();
}

void Center::Starting() {
  const Ads::IZelkAdsGet* get = ZelkAds::mi_thisGet;
  const std::string list =
      get ? AdTypeList(get->bannerIsUse(), get->interstitialIsUse(), get->rewardIsUse()) : std::string();
  constexpr int kSelect = -2;
  // Captures nothing and looks the receiver up when the answer comes, so it does not depend on
  // this Center still existing.
  auto onReceive = [](const std::string& json, int adType) {
    if (Ads::Duvorev::mi_this) Ads::Duvorev::mi_this->OnInit(adType, json);
  };
  if (!Net::NetRequest::mi_this) {
    engine::LogError("Center: no request layer; the configuration answer is taken as empty");
    // An empty answer is delivered at once, so the receiver still gets its OnInit call.
    onReceive("", kSelect);
    return;
  }
  Net::NetRequest::mi_this->DuvorevInit(onReceive, kSelect, list, true);
}

void Center::GetInstallRefferer() {
  if (!Ads::dbLocal::mi_this || !Ads::dbLocal::mi_this->firstStart()) return;
  int storeType = 0;
  if (DevInfo::mi_this) {
    const std::string text = DevInfo::mi_this->STORE_TYPE();
    // Only a single digit is accepted: "3" gives 3, while "12" or empty text leaves 0.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') storeType = text[0] - '0';
  }
  mi_clientAds->GetInstallRefferer(storeType);
}

// Works as a list of what is permitted, so a new network stays off in every store until it gets a
// case here. The studio's own networks also end in the default.
bool Center::NetworkAllowedInStore(int eAdNetworkType, EStoreType store) {
  switch (eAdNetworkType) {
    case Ads::EAdNetworkType::_ADMOB:
      return store == EStoreType::_GOOGLE_PLAY || store == EStoreType::_APPLE || store == EStoreType::_AMAZON;
    case Ads::EAdNetworkType::_HUADS:
      return store == EStoreType::_HUAWEI;
    case Ads::EAdNetworkType::_FACEBOOK:
    case Ads::EAdNetworkType::_UNITY_ADS:
    case Ads::EAdNetworkType::_APPLOVIN:
    case Ads::EAdNetworkType::_IRON_SOURCE:
      return true;
    default:
      return false;
  }
}

bool Center::AddNetworkInit(int eAdNetworkType, const std::string& appId) {
  // With no facade the store is taken to be Google Play, which rules out _HUADS.
  const EStoreType store = ZelkAds::mi_this ? ZelkAds::mi_this->eStoreType() : EStoreType::_GOOGLE_PLAY;
  if (!NetworkAllowedInStore(eAdNetworkType, store)) {
    engine::LogInfo("Center: network ", eAdNetworkType, " is not started for store ",
                    static_cast<int>(store));
    return false;
  }
  mi_clientAds->AddNetworkInit(eAdNetworkType, appId);
  return true;
}

void Center::OnGetInstallRefferer(const std::string& installRefferer) {
  if (Net::NetRequest::mi_this) Net::NetRequest::mi_this->OnInstallRefferer(installRefferer);
}

void Center::OnCrashReport(const std::string& crashDetails, const std::string& messageError) {
  if (Net::NetRequest::mi_this) Net::NetRequest::mi_this->SendCrashReport(crashDetails, messageError);
}

void Center::ChangeOrientation(int screenOrientation) {
  mi_clientAds->ChangeOrientation(screenOrientation);
}

void Center::OnChangeOrientation(int screenOrientation) {
  m_gate.Later([screenOrientation] {
    if (UI::Layouts::mi_this) UI::Layouts::mi_this->ChangeOrientation(screenOrientation);
  });
}

float Center::BannerGetHeight() {
  const engine::Device* device = FrameworkDevice();
  const int screen = device ? device->Screen().height : 0;
  // Without a known screen height there is nothing to divide by, so the banner counts as having no
  // height.
  if (screen <= 0) return 0;
  // The result is a share of the screen height: a banner of 160 on a screen of 1600 gives 0.1. The
  // cast keeps the fraction.
  return mi_clientAds->BannerGetHeight() / static_cast<float>(screen);
}

void Center::AppQuit() {
  // Once: the timer, the session report and the plugin are told the first time only.
  if (!m_isQuit) {
    // Set before the calls below, so a quit that comes back in through one of them does not report
    // the session again.
    m_isQuit = true;
    int activeSeconds = 0;
    if (Ads::ThreadTimer* timer = Ads::ThreadTimer::mc_this) {
      timer->Stop();  // also every routine of the facade
      activeSeconds = timer->GetActiveTimeInSecond(0);
    }
    if (Net::NetRequest::mi_this) Net::NetRequest::mi_this->SendSessionTime(activeSeconds);
    mi_clientAds->AppQuit();
  }
  // The engine's own request (not the device's latch), so a monkey run can carry on past a quit.
  if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
}

}  // namespace Zelk::SDK
