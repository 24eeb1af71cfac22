/*
 * Builds the framework's facade object, wires its services together, then forwards the game's
 * calls to the service that does the work. Create finds the builder by template name, takes the
 * ZelkCenter out of the object it returns and hands over to Init, so the scene values are already
 * filled in when the services start. Readiness comes later through OnDuvorevInitFirst, reached
 * from the configuration callback, with IEStartBudget as the time limit. The services are reached
 * through static instance pointers that can be null before Init or after OnDestroy, so the
 * forwarding methods test them and fall back to a default or do nothing.
 */
#include "framework/core/zelk_center.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/resources.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/scenario.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/center.h"
#include "framework/core/db_local.h"
#include "framework/core/dev_info.h"
#include "framework/core/engine_services.h"
#include "framework/core/platform.h"
#include "framework/core/sdk_config.h"
#include "framework/core/thread_timer.h"
#include "framework/core/zelk_templates.h"
#include "framework/net/net_request.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layout_app_quit.h"
#include "framework/ui/layout_rate_app.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "framework/ui/settings/layout_settings.h"

namespace Zelk {

using SDK::Center;
using SDK::Ads::DevInfo;
using SDK::Ads::Duvorev;
using SDK::Ads::ThreadTimer;
using SDK::Ads::ZelkAds;
using SDK::Net::NetRequest;
using SDK::Platforms::Platform;
using SDK::UI::Layouts;

namespace {

// An absent key gives an empty string silently, while a present key of another type, such as a
// number, is also logged. The contains() test must come first: operator[] on a const json object
// requires the key to exist.
std::string TextField(const nlohmann::json& data, const char* key) {
  if (!data.is_object() || !data.contains(key)) return {};
  if (data[key].is_string()) return data[key].get<std::string>();
  engine::LogWarning(ZelkCenter::kSettingsFile, ": '", key, "' is not text; left empty");
  return {};
}

}  // namespace

engine::GameObject* BuildZelkCenterObject(engine::Scene& scene) {
  std::optional<nlohmann::json> read = engine::Resources::ReadJson(ZelkCenter::kSettingsFile);
  if (!read)
    engine::LogWarning("ZelkCenter: no scene values in ", ZelkCenter::kSettingsFile, "; using defaults");
  // An empty object stands in for a missing file, so the lookups below need no branch of their own
  // and simply yield empty texts.
  const nlohmann::json data = read ? *read : nlohmann::json::object();
  engine::GameObject& go = scene.CreateObject("ZelkCenter");
  auto& center = go.AddComponent<ZelkCenter>();
  center.m_eventsUID = TextField(data, "m_eventsUID");
  center.m_developerName = TextField(data, "m_developerName");
  center.m_urlYourSite = TextField(data, "m_urlYourSite");
  auto& ads = go.AddComponent<ZelkAds>();
  // With no "ZelkAds" section FromJson receives a null json value, not an empty object, and has to
  // cope with that.
  ads.settings = SDK::Ads::ZelkAdsSettings::FromJson(
      data.is_object() && data.contains("ZelkAds") ? data["ZelkAds"] : nlohmann::json());
  // Layouts sits on a child of the facade object because Init looks for it with
  // GetComponentInChildren.
  scene.CreateObject("Layouts", &go.transform()).AddComponent<Layouts>();
  return &go;
}

// Init sets mi_this before the services start, so a second call answers _ALREADY_INSTALLED even
// while the first creator still waits for _INSTA. On the error paths the callback is dropped
// uncalled.
void ZelkCenter::Create(DL_OnZelkResult onZelkResult) {
  if (mi_this) {
    if (onZelkResult) onZelkResult(EZelkResult::_ALREADY_INSTALLED);
    return;
  }
  ZelkTemplates::Builder build = ZelkTemplates::Find(kTemplate);
  engine::Engine* e = engine::Engine::Current();
  if (!build || !e) {
    // When the template and the engine are both absent, the message names the missing template.
    engine::LogError("ERROR.. 001: the template ", kTemplate,
                     build ? " has no engine to live in" : " is missing");
    return;
  }
  engine::GameObject* go = build(e->scene());
  ZelkCenter* center = go ? go->GetComponent<ZelkCenter>() : nullptr;
  if (!center) {
    engine::LogError("ERROR.. 001: the template ", kTemplate, " made no ZelkCenter");
    // The half-made object is removed, so a failed attempt leaves nothing behind in the scene.
    if (go) e->scene().Destroy(*go);
    return;
  }
  go->transform().SetPosition({0, 10, 0});
  // Runs only after the builder has returned: Init reads the ad settings and the later ready step
  // reads m_eventsUID, both filled in by the builder.
  center->Init(std::move(onZelkResult));
}

void ZelkCenter::InstallEntry() {
  ZelkEntry::create = [](DL_OnZelkResult onZelkResult) { Create(std::move(onZelkResult)); };
}

// Covers a facade destroyed while still registered; after a normal OnDestroy the pointer is
// already null. The comparison keeps an unregistered instance from clearing another one's
// registration.
ZelkCenter::~ZelkCenter() {
  if (mi_this == this) mi_this = nullptr;
}

void ZelkCenter::Init(DL_OnZelkResult onZelkResult) {
  // 1. Survive scene loads; the screen never dims while the game runs.
  scene().MarkPersistent(gameObject());
  if (engine::Device* device = SDK::FrameworkDevice()) device->SetScreenSleepAllowed(false);
  // 2. The facade is reachable from here on, also while it waits for ready.
  mi_this = this;
  ZelkEntry::center = this;
  ZelkEntry::centerExtra = this;
  mDL_onZelkResult = std::move(onZelkResult);
  // 3.-10. The services, in this order.
  SDK::Ads::dbLocal::Create();
  // The configuration answer can outlive the facade, so the callback holds a Ref and checks it
  // instead of capturing a bare `this`.
  engine::Ref<ZelkCenter> self = this;
  Duvorev::Create([self] {
    if (ZelkCenter* c = self.get()) c->OnDuvorevInitFirst();
  });
  ZelkAds* ads = GetComponent<ZelkAds>();
  if (!ads) {
    engine::LogError("ZelkCenter: the facade object has no ZelkAds; using default ad settings");
    // Everything below dereferences `ads`, so a default component is added instead of stopping the
    // start.
    ads = &gameObject().AddComponent<ZelkAds>();
  }
  ads->Init();
  ThreadTimer::Create(*this);
  if (ThreadTimer::mc_this) {
    // NetRequest is looked up at each report, not captured: it is created only after this line and
    // is reset separately from the timer.
    ThreadTimer::mc_this->mDL_onSessionTime = [](int seconds) {
      if (NetRequest::mi_this) NetRequest::mi_this->SendSessionTime(seconds);
    };
  }
  // Needs ads->Init() to have run first. An account id of 7 and a token of abc give
  // "?id=7&token=abc".
  NetRequest::Create(*this, "?id=" + ads->zelkAdsAccountId() + "&token=" + ads->zelkAdsToken());
  DevInfo::Create(ads->GetPackageName(), ads->eStoreType());
  Center::Create();
  if (Layouts* layouts = GetComponentInChildren<Layouts>(true)) {
    layouts->Layouts_Init();
    SDK::UI::InstallAdLayouts(*layouts);
    // Until this is set ZelkEntry::fader is null, and ZelkPreloader then loads the game scene
    // without a fade.
    ZelkEntry::fader = SDK::UI::Fader::mi_this;
  } else {
    engine::LogError("ZelkCenter: the facade object has no Layouts child; no framework fader");
  }
  // 11. Nothing more happens until the plugin answers (or the wait for it runs out).
  Center::mc_this->GetClientID(*this);
  StartRoutine("IEStartBudget", IEStartBudget());
}

engine::Routine ZelkCenter::IEStartBudget() {
  co_await engine::WaitRealSeconds(kStartBudgetSeconds);
  // The stored callback doubles as the "still waiting" flag, since OnDuvorevInitFirst empties it.
  // If the answer came after 0.5 s, this routine wakes at 1.2 s and ends here without effect.
  if (!mDL_onZelkResult || !Duvorev::mi_this) co_return;
  engine::LogWarning("ZelkCenter: no configuration answer within ", kStartBudgetSeconds,
                     " s; the game starts now and the answer is applied when it comes");
  Duvorev::mi_this->ReportReadyNow();
}

void ZelkCenter::OnDuvorevInitFirst() {
  if (engine::Device* device = SDK::FrameworkDevice()) device->SetTargetFrameRate(60);
  SDK::Ads::CreateScenarios();
  if (!m_eventsUID.empty() && NetRequest::mi_this) {
    engine::Ref<ZelkCenter> self = this;
    // m_isEventsActive stays false until this callback runs, so events added earlier are dropped.
    // The flag is set before the "Ready" event because AddEvents tests it; with isActive false
    // that event is dropped too.
    NetRequest::mi_this->SetEventsUID(
        [self](bool isActive) {
          ZelkCenter* c = self.get();
          if (!c) return;
          c->m_isEventsActive = isActive;
          // The stream's first event: how long the framework took to get ready.
          c->AddEvents("ZelkCenter", "Ready", SDK::SdkConfig::SDK_VERSION_FULL, engine::Time::unscaledTime());
        },
        m_eventsUID);
  }
  engine::LogInfo("ZelkCenter: ready (_INSTA)");
  // The callback is moved out and the member cleared before the call, so waitingForReady() is
  // already false if the creator calls back into the facade. The explicit nullptr matters because
  // a moved-from std::function has an unspecified state.
  DL_OnZelkResult done = std::move(mDL_onZelkResult);
  mDL_onZelkResult = nullptr;
  if (done) done(EZelkResult::_INSTA);
}

// Only the registered facade may tear down the services, which are shared statics. Clearing
// mi_this at the end lets a later Create build a new facade.
void ZelkCenter::OnDestroy() {
  if (mi_this != this) return;
  // The services belong to this engine: they go with the facade, before the engine's systems.
  Center::Reset();
  ThreadTimer::Reset();
  NetRequest::Reset();
  Duvorev::Reset();
  DevInfo::Reset();
  if (ZelkEntry::center == this) ZelkEntry::center = nullptr;
  if (ZelkEntry::centerExtra == this) ZelkEntry::centerExtra = nullptr;
  ZelkEntry::fader = nullptr;
  mi_this = nullptr;
}

IZelkAds* ZelkCenter::iAds() const {
  return ZelkAds::mi_this;
}

// The stored value is inverted: 0 means on. On first use the key is missing, 0 is written and the
// result is true. Without a preference store the switch also reads as on, and nothing is saved.
bool ZelkCenter::GetSwitch(const char* key) {
  engine::KeyValueStore* prefs = SDK::FrameworkPrefs();
  if (!prefs) return true;
  if (!prefs->Has(key)) prefs->SetInt(key, 0);
  return prefs->GetInt(key, 0) == 0;
}

// SetSound(false) stores 1, which GetSwitch reads back as false. Writing the plain bool here would
// swap on and off for values already saved.
void ZelkCenter::SetSwitch(const char* key, bool status) {
  if (engine::KeyValueStore* prefs = SDK::FrameworkPrefs()) prefs->SetInt(key, status ? 0 : 1);
}

void ZelkCenter::SetMusic(bool status) {
  SetSwitch(mk_music, status);
}
void ZelkCenter::SetSound(bool status) {
  SetSwitch(mk_sound, status);
}

int ZelkCenter::GetLanguage() const {
  return SDK::UI::Locales::mi_this ? SDK::UI::Locales::mi_this->GetLanguage() : SDK::UI::Locales::kEnglish;
}

// The callbacks are moved only when an overlay exists to take them. In the fallback they run
// before this method returns, so callers must be ready for that.
void ZelkCenter::LoadScenaSetting(DL_OnZelkSettingClosed closed, DL_OnZelkDone finish) {
  if (SDK::UI::LayoutSettings* settings = SDK::UI::LayoutSettings::Create()) {
    settings->Show(std::move(closed), std::move(finish));
    return;
  }
  // Without the overlay root nothing can be shown: the opening still answers both callbacks, in order.
  engine::LogError("ZelkCenter: LoadScenaSetting: the settings overlay cannot be built");
  if (closed) closed(false);
  if (closed) closed(true);
  if (finish) finish();
}

// Calls back before returning, or not at all when the callback is empty or DevInfo does not exist
// yet.
void ZelkCenter::GetData(DL_OnGetData onGetData) {
  const DevInfo* dev = DevInfo::mi_this;
  if (!onGetData || !dev) return;
  const IZelkAds* ads = iAds();
  onGetData(dev->CLIENT_ID(), dev->CLIENT_TYPE(), dev->STORE_TYPE(), dev->OPERATING_SYSTEM_VERSION(),
            dev->PACKAGE_NAME(), dev->BUNDLE_CODE(), dev->DEVICE_LANGUAGE(),
            ads ? ads->eStoreType() : EStoreType::_GOOGLE_PLAY);
}

void ZelkCenter::ChangeOrientation(int screenOrientation) {
  if (Center::mi_this) Center::mi_this->ChangeOrientation(screenOrientation);
}

void ZelkCenter::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) {
  if (!m_isEventsActive || !NetRequest::mi_this) return;
  NetRequest::mi_this->AddEvents(name, subName, extra, value);
}

void ZelkCenter::AppQuit() {
  if (Center::mi_this) {
    Center::mi_this->AppQuit();
  } else if (engine::Engine* e = engine::Engine::Current()) {
    e->RequestQuit();
  }
}

// If both flags are set in one frame, the gain is handled last and decides the timer's state.
void ZelkCenter::Update() {
  if (engine::Input::focusLost()) OnApplicationPause(true);
  if (engine::Input::focusGained()) OnApplicationPause(false);
}

void ZelkCenter::OnApplicationPause(bool isPause) {
  // Coming back with the rate dialog still open: the timer stays paused until the dialog ends.
  auto* rate = dynamic_cast<SDK::UI::LayoutRateApp*>(SDK::UI::LayoutRateApp::mi_this);
  // Regaining focus with the dialog pending gives false || true, so the timer is told to stay
  // paused.
  const bool rateOpen = rate && rate->pending();
  if (ThreadTimer::mc_this) ThreadTimer::mc_this->OnAppPause(isPause || rateOpen);
}

// When no dialog can be made, the answer arrives before this method returns false.
bool ZelkCenter::RateApp(DL_OnButtonResponce answer) {
  SDK::UI::LayoutRateApp* dialog = SDK::UI::LayoutRateApp::Create();
  if (!dialog) {
    // Without the overlay root there is nothing to show: the question is put off.
    if (answer) answer(EButtonResponse::_LAITER);
    return false;
  }
  return dialog->Show(std::move(answer));
}

void ZelkCenter::AppQuitTry(DL_OnButtonResponce answer) {
  if (SDK::UI::LayoutAppQuit* dialog = SDK::UI::LayoutAppQuit::Create()) {
    dialog->Show(std::move(answer));
    return;
  }
  // Without the overlay root nobody can be asked: the player stays in the game.
  engine::LogWarning("ZelkCenter: AppQuitTry: no quit dialog; the game goes on");
  if (answer) answer(EButtonResponse::_LAITER);
}

// `what` serves only the log line. An empty address is the agreed sign for "nothing to open".
void ZelkCenter::Open(const std::string& url, const char* what) {
  if (url.empty()) {
    engine::LogWarning("ZelkCenter: ", what, ": no address to open");
    return;
  }
  if (const engine::Device* device = SDK::FrameworkDevice()) device->OpenUrl(url);
}

namespace {
EStoreType StoreOf(const IZelkAds* ads) {
  return ads ? ads->eStoreType() : EStoreType::_GOOGLE_PLAY;
}
// Empty until Init has created DevInfo, and again after OnDestroy has reset it.
std::string PackageOf() {
  return DevInfo::mi_this ? DevInfo::mi_this->PACKAGE_NAME() : std::string();
}
}  // namespace

// Worked out afresh on each call from the current store and package name. RateAppGotoMarket opens
// this same result, so what the settings test for emptiness is what the button opens.
std::string ZelkCenter::RateAppAddress() const {
  return Platform::WebPageOf(Platform::GetPathRateApp(StoreOf(ZelkAds::mi_this), PackageOf()));
}

std::string ZelkCenter::SiteAddress() const {
  return Platform::GetUrlSite(m_urlYourSite, StoreOf(ZelkAds::mi_this), PackageOf());
}

std::string ZelkCenter::MoreGamesAddress() const {
  return Platform::WebPageOf(
      Platform::GetUrlMoreGames(m_developerName, StoreOf(ZelkAds::mi_this), PackageOf()));
}

void ZelkCenter::RateAppGotoMarket() {
  Open(RateAppAddress(), "RateAppGotoMarket");
}

void ZelkCenter::OpenSite() {
  engine::LogInfo("Click: OpenSite");
  Open(SiteAddress(), "OpenSite");
}

void ZelkCenter::MoreGames() {
  Open(MoreGamesAddress(), "MoreGames");
}

}  // namespace Zelk
