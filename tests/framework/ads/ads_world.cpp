/*
 * Gives the ads tests a running ads framework whose outside edges are replaced by recording
 * doubles, plus helpers that build scenario JSON. The world's constructor sets up the engine, puts
 * the doubles in place and then starts the store, the ads host, the timer and the configuration,
 * whose callback creates the scenarios and marks the world ready. Configuration requests wait in a
 * queue until a test answers them, and reports become text lines to compare. The services hang on
 * process-wide pointers, so worlds must live one after another, and the destructor takes down what
 * the constructor installed.
 */
#include "ads_world.h"

#include "engine/core/log.h"
#include "engine/platform/dispatcher.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "framework/ads/ads_host.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/own_ad_loader.h"
#include "framework/ads/scenario.h"
#include "framework/core/center.h"
#include "framework/core/db_local.h"
#include "framework/core/engine_services.h"
#include "framework/core/thread_timer.h"

namespace ads_test {

using namespace Zelk::SDK::Ads;

namespace {
// The comma depends on `out` already holding text, not on the position: {"a","b"} gives "a,b" and
// an empty list gives "", which leaves a valid empty JSON array in the callers.
std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
  return out;
}
}  // namespace

std::string Scenario(std::initializer_list<std::string> queues) {
  return "{\"Q\":[" + Join(queues) + "]}";
}
std::string Queue(int type, std::initializer_list<std::string> rules) {
  return "{\"A\":" + std::to_string(type) + ",\"R\":[" + Join(rules) + "]}";
}
// The arguments come in another order than the JSON keys: Rule(3, 1, 2, 7) gives U 7, A 3, L 2, V
// 0, S 30, P 1. "V" is fixed at 0.
std::string Rule(int network, int price, int limit, int ruleId, int showTime) {
  return "{\"U\":" + std::to_string(ruleId) + ",\"A\":" + std::to_string(network) +
         ",\"L\":" + std::to_string(limit) + ",\"V\":0,\"S\":" + std::to_string(showTime) +
         ",\"P\":" + std::to_string(price) + "}";
}

// --- the recorder ---

void NetRecorder::DuvorevInit(DL_OnAdsReceive on, int type, const std::string&, bool) {
  asked.push_back("init " + std::to_string(type));
  // The same line goes into both lists: `asked` is the lasting history, while `requests` shrinks
  // as `Answer` takes entries from its front.
  requests.push_back({asked.back(), std::move(on), type});
}
void NetRecorder::DuvorevScenarioGet(DL_OnAdsReceive on, int type, bool) {
  asked.push_back("gs " + std::to_string(type));
  requests.push_back({asked.back(), std::move(on), type});
}
void NetRecorder::SendEventLoaded(int n, int t, int p, const std::string& id) {
  events.push_back(engine::Cat("ETAdLoaded ", n, " ", t, " ", p, " ", id));
}
void NetRecorder::SendEventLoadFailed(int n, int t, int p, const std::string& id, int code) {
  events.push_back(engine::Cat("ETLoadFailed ", n, " ", t, " ", p, " ", id, " ", code));
}
void NetRecorder::SendEventShowing(int n, int t, int p, int rule, const std::string& id) {
  events.push_back(engine::Cat("ETShow ", n, " ", t, " ", p, " ", rule, " ", id));
}
// The price arrives before the id and the ad type after it, yet the line is written as network,
// type, price like the other reports, so tests can match one layout.
void NetRecorder::SendEventShowingError(int n, int p, const std::string& id, int t, const std::string& m) {
  events.push_back(engine::Cat("ETShowError ", n, " ", t, " ", p, " ", id, " ", m));
}
void NetRecorder::SendEventClick(int n, int t, int p, int rule, const std::string& id) {
  events.push_back(engine::Cat("ETClick ", n, " ", t, " ", p, " ", rule, " ", id));
}
// The callback is neither kept nor called, so a reward report gets no answer from the recorder.
// The line carries no ad type and ends in 1 or 0 for `ignore`.
void NetRecorder::SendEventRewarded(DL_OnAdsReceive, int n, int p, int rule, const std::string& id,
                                    bool ignore) {
  events.push_back(engine::Cat("ETReward ", n, " ", p, " ", rule, " ", id, " ", ignore ? 1 : 0));
}
void NetRecorder::CrashError(const std::string& c, const std::string&, const std::string& code,
                             const std::string&) {
  events.push_back("crash " + c + " " + code);
}
// Only the class and the code are kept, which lets a test count for example "warn
// TDuvorev_Scenario 402" whatever the message says.
void NetRecorder::CrashWarn(const std::string& c, const std::string&, const std::string& code,
                            const std::string&) {
  events.push_back("warn " + c + " " + code);
}
void NetRecorder::LoadTexture(const std::string& url, DL_OnLoadTexture on) {
  fetched.push_back(url);
  auto it = images.find(url);
  // Stays null for an address that is not in the table or is marked false, and a null texture is
  // how the failed download is told to the callback.
  std::shared_ptr<engine::Texture> texture;
  if (it != images.end() && it->second)
    texture = engine::Texture::FromImage(engine::Image(8, 8, {200, 100, 50, 255}));
  // The answer goes through the dispatcher instead of a direct call from here. The lambda copies
  // the callback and the texture, since the locals may be gone when it runs.
  Zelk::SDK::FrameworkDispatcher()->Post([on, texture] { on(texture); });
}

int NetRecorder::Count(const std::string& prefix) const {
  int n = 0;
  // `rfind` from position 0 can match only at the start, so this is a starts-with test adding 0 or
  // 1. "ETShow" would count "ETShowError" lines too; a trailing space, "ETShow ", keeps them
  // apart.
  for (const std::string& e : events) n += e.rfind(prefix, 0) == 0;
  return n;
}

void NetRecorder::Answer(const std::string& text) {
  if (requests.empty()) return;
  // The request leaves the queue before its callback runs, so a new request or a nested `Answer`
  // made inside the callback cannot meet this one again. With nothing waiting the call does
  // nothing.
  Request r = std::move(requests.front());
  requests.pop_front();
  r.answer(text, r.adType);
}

// --- the scripted plugin ---

namespace {

struct QuietAds : Zelk::SDK::Platforms::INativeAds {
  void GetClientID() override {}
  void GetInstallRefferer(int) override {}
  void AddNetworkInit(int, const std::string&) override {}
  void ChangeOrientation(int) override {}
  float BannerGetHeight() override { return 24; }
  void AppQuit() override {}
};

// Writes into the plugin's own `calls` through a plain pointer, which must be set before the first
// call and must not outlive the plugin. It never calls back by itself; the test does that through
// `units`.
struct ScriptedUnit : Zelk::SDK::Platforms::INativeAdUnit {
  std::vector<std::string>* calls;
  std::string name;
  void SetGravity(int g) override { calls->push_back(name + " SetGravity " + std::to_string(g)); }
  void Load(const std::string& id, int p) override {
    calls->push_back(name + " Load " + id + " " + std::to_string(p));
  }
  void Show() override { calls->push_back(name + " Show"); }
  void Hide() override { calls->push_back(name + " Hide"); }
  void Destroy() override { calls->push_back(name + " Destroy"); }
};

}  // namespace

std::unique_ptr<Zelk::SDK::Platforms::INativeAds> ScriptedPlugin::CreateAds(Zelk::SDK::Platforms::IOnClient&,
                                                                            bool, int) {
  return std::make_unique<QuietAds>();
}

std::unique_ptr<Zelk::SDK::Platforms::INativeAdUnit> ScriptedPlugin::CreateAdUnit(
    const std::string& className, Zelk::SDK::Platforms::IOnClientAdUnit& callbacks, std::optional<int>) {
  // "...ExampleInterstitial_ADMOB" -> "_ADMOB Interstitial"
  const std::size_t cut = className.find("_");
  // For ".ExampleBanner_ADMOB" `dot` is 0 and `cut` is 14, so the kind is the 14 - 0 - 8 = 6
  // letters "Banner". `cut` is the first underscore: a network name with a second one stays whole,
  // but the text before it must hold none.
  const std::size_t dot = className.rfind('.');
  const std::string kind = className.substr(dot + 8, cut - dot - 8);  // after ".Example"
  const std::string name = className.substr(cut) + " " + kind;
  // Not owned: the pointer is good as long as the object behind `callbacks` lives. A second unit
  // of the same name replaces the first here.
  units[name] = &callbacks;
  auto made = std::make_unique<ScriptedUnit>();
  made->calls = &calls;
  made->name = name;
  return made;
}

Zelk::SDK::Platforms::IOnClientAdUnit* ScriptedPlugin::unit(const std::string& name) const {
  auto it = units.find(name);
  return it == units.end() ? nullptr : it->second;
}

std::vector<std::string> ScriptedPlugin::Calls(const std::string& needle) const {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.find(needle) != std::string::npos) out.push_back(c);
  return out;
}

// --- the world ---

ZelkAdsSettings WorldOptions::DefaultSettings() {
  // Every kind of ad and network named here is on, so a test states only what it switches off.
  ZelkAdsSettings s;
  s.m_isTesting = true;
  s.m_isAdmob = s.m_isFacebook = s.m_isUnityAds = true;
  s.m_isCrossPromotion = s.m_isExchange = true;
  s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = true;
  s.m_interstitialPeriodShow = 60;
  return s;
}

framework_test::EnvOptions WorldOptions::DefaultEnv() {
  framework_test::EnvOptions o;
  // A test has to run frames for longer than this before it expects a simulated ad to be ready.
  o.settings.loadDelay = 1;
  o.settings.answerDelay = 0;
  o.settings.interstitialCloseDelay = 3;
  o.settings.rewardSeconds = 2;
  return o;
}

namespace {
// Works on a copy, so the caller's options stay as they were. The desktop plugin is left out here
// so that the scripted one can take its place.
framework_test::EnvOptions EnvOf(WorldOptions o) {
  if (o.scripted) o.env.plugin = false;
  return o.env;
}
}  // namespace

AdsWorld::AdsWorld(WorldOptions options)
    : env_(std::make_unique<framework_test::FrameworkEnv>(dir_.Path(), EnvOf(options))) {
  // Both doubles go in before the ads are created below, so that the first configuration request
  // and the first units already reach them.
  if (options.scripted) scripted_ = &env_->engine().EmplaceSystem<ScriptedPlugin>();
  if (options.recorder) AdsNet::Install(&net);
  // The own-ad images' address as a configuration answer gives it.
  LoaderAdUnit::m_domenUrlImage = "http://127.0.0.1:18080/img";
  dbLocal::Create();
  engine::GameObject& go = env_->engine().scene().CreateObject("ads host");
  ads_ = &go.AddComponent<ZelkAds>();
  ads_->settings = options.settings;
  ads_->Init();
  AdsHost::Set(ads_);
  ThreadTimer::Create(*ads_);
  Zelk::SDK::Center::Create();
  // Until this callback runs there are no scenarios and `ready()` is false. It captures `this`, so
  // the configuration must be reset before the world goes.
  Duvorev::Create([this] {
    CreateScenarios();
    ready_ = true;
  });
}

AdsWorld::~AdsWorld() {
  // The scenarios hold plugin units and routines: they go before the engine.
  Duvorev::Reset();
  Zelk::SDK::Center::Reset();
  ThreadTimer::Reset();
  AdsHost::Set(nullptr);
  // `net` is a member of this world, so its address must not stay installed once the world is
  // gone. The image address is static as well and would otherwise carry over into the next test.
  AdsNet::Install(nullptr);
  LoaderAdUnit::m_domenUrlImage.clear();
  env_.reset();
}

// Goes straight to the configuration and leaves the recorder's queue alone: a request already
// waiting there stays until `Answer` takes it.
void AdsWorld::Init(const std::string& answer) {
  Duvorev::mi_this->OnInit(EAdUnitType::_SELECT, answer);
}

void AdsWorld::Run(double seconds, double dt) {
  // Rounds to the nearest frame count. 0.3 / 0.1 comes out just under 3 in floating point and
  // plain truncation would run two frames. Less than half a `dt` runs none.
  const int frames = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < frames; ++i) {
    // The wall clock moves before the step, so code in the frame already sees the new time. It
    // counts whole milliseconds: a `dt` of 0.05 adds 50.
    env_->wallClock().AdvanceMillis(static_cast<std::int64_t>(dt * 1000 + 0.5));
    env_->Step(1, dt);
  }
}

}  // namespace ads_test
