/*
 * Turns calls on the plugin into delayed answers, with one core shared by the plugin system, its
 * main object and the ad units. A request on the main thread becomes a task for the worker;
 * BeginFrame has the due tasks run, and the action a task returns is posted to the dispatcher,
 * which brings it back to the main thread. Attach must come before the first request, as it
 * supplies the clock and the dispatcher; without a dispatcher, requests are logged and dropped.
 * The plugin's destructor shuts the core down even if other objects still hold it.
 */
#include "framework/core/desktop_plugin.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/printable.h"
#include "engine/platform/storage_system.h"
#include "framework/core/client_ad_unit_type.h"
#include "framework/core/client_id_file.h"
#include "framework/core/desktop_ad_unit.h"
#include "framework/core/desktop_plugin_core.h"
#include "framework/core/desktop_system_info.h"
#include "framework/core/engine_services.h"

namespace Zelk::SDK::Platforms {

// --- the shared core ---

bool DesktopPluginCore::Answering(const char* call) const {
  if (!worker || !dispatcher) {
    engine::LogWarning("desktop plugin: ", call, " while the plugin is not running; not answered");
    return false;
  }
  // AppQuit only sets this flag and leaves the thread running, so new calls are refused while
  // answers accepted earlier are not cancelled.
  if (quit) {
    engine::LogWarning("desktop plugin: ", call, " after AppQuit; not answered");
    return false;
  }
  return true;
}

void DesktopPluginCore::Answer(double delay, std::function<std::function<void()>()> work) {
  // Read when the call is made: switching neverAnswer on later does not hold back tasks already
  // submitted.
  if (!worker || !dispatcher || settings.neverAnswer) return;
  // Copied for the task, so the plugin thread does not read the core's main-thread field.
  engine::MainThreadDispatcher* queue = dispatcher;
  // A negative delay counts as 0. A call at 12.0 seconds with a delay of 0.1 is due at 12.1 on the
  // engine's unscaled clock.
  worker->Submit(Now() + std::max(delay, 0.0), [queue, work = std::move(work)] {
    if (std::function<void()> action = work()) queue->Post(std::move(action));
  });
}

void DesktopPluginCore::Shutdown() {
  // The thread ends first, because its tasks post into the dispatcher and some use a raw pointer
  // to this core.
  worker.reset();
  dispatcher = nullptr;
  engine = nullptr;
}

namespace {

// The main object.
class DesktopAds final : public INativeAds {
 public:
  DesktopAds(std::shared_ptr<DesktopPluginCore> core, IOnClient& callbacks, bool isTesting, int contentRating)
      : core_(std::move(core)), target_(std::make_shared<IOnClient*>(&callbacks)) {
    engine::LogInfo("desktop plugin: ", kPluginMainClass, " made (testing ", isTesting, ", content rating ",
                    contentRating, ")");
  }
  ~DesktopAds() override { *target_ = nullptr; }

  void GetClientID() override {
    if (!core_->Answering("GetClientID")) return;
    const DesktopPluginSettings& s = core_->settings;
    // A raw pointer is enough: the worker belongs to the core, and a shared pointer in its task
    // would keep the core alive.
    DesktopPluginCore* core = core_.get();
    core_->Answer(s.answerDelay,
                  [core, target = target_, type = s.clientType, bundle = s.bundleCode,
                   folder = core_->dataFolder]() -> std::function<void()> {
                    // Stays true when the id is already known, so a failed save is reported only
                    // by the request that made the id.
                    bool saved = true;
                    // The first request reads or makes the id; later ones get the same id from the
                    // core without touching the file.
                    if (!core->clientId) {
                      ClientIdResult r;
                      // Without a folder the new id is marked as made but not saved, which leads
                      // to the report below.
                      if (folder.empty()) {
                        r = {NewUuidV4(), true, false};
                      } else {
                        r = LoadOrCreateClientId(folder / kClientIdFile);
                      }
                      engine::LogInfo("desktop plugin: client id ", IdPrefix(r.id),
                                      r.created ? " made" : " read");
                      core->clientId = r.id;
                      saved = r.saved;
                    }
                    // The id is copied here, on the plugin thread, since the action runs on the
                    // main thread and must not read the core's clientId.
                    return [target, type, id = *core->clientId, osv = DesktopOsVersion(), bundle, saved] {
                      if (!*target) return;
                      (*target)->OnGetClientID(type, id, osv, bundle);
                      // OnGetClientID may have deleted this object, so the target is looked at
                      // again before the second call.
                      if (!saved && *target) {
                        (*target)->OnCrashReport("DesktopPlugin: GetClientID",
                                                 "the client id could not be saved; it lasts this run only");
                      }
                    };
                  });
  }

  void GetInstallRefferer(int storeType) override {
    if (!core_->Answering("GetInstallRefferer")) return;
    engine::LogInfo("desktop plugin: install referrer asked for store type ", storeType);
    Reply([referrer = core_->settings.installReferrer](IOnClient& cb) { cb.OnGetInstallRefferer(referrer); });
  }

  void AddNetworkInit(int eAdNetworkType, const std::string& appId) override {
    if (!core_->Answering("AddNetworkInit")) return;
    const std::string name = PluginNetworkName(eAdNetworkType);
    if (name.empty()) {
      engine::LogWarning("desktop plugin: AddNetworkInit(", eAdNetworkType,
                         ") is no outside network; ignored");
      return;
    }
    // The network counts as started at once, without a delay. DesktopAdUnit::Load looks in this
    // set and fails for a network that is not there; starting one twice changes nothing.
    core_->startedNetworks.insert(eAdNetworkType);
    engine::LogInfo("desktop plugin: network ", name, " started (simulated), app id \"",
                    engine::Printable(appId, 80), "\"");
  }

  void ChangeOrientation(int screenOrientation) override {
    if (!core_->Answering("ChangeOrientation")) return;
    // A desktop window does not turn: the request is confirmed as asked.
    Reply([screenOrientation](IOnClient& cb) { cb.OnChangeOrientation(screenOrientation); });
  }

  // Height in whole pixels: a screen of 1080 with a fraction of 0.1 gives 108. A very small result
  // is raised to 1, so 0 means that there is no screen.
  float BannerGetHeight() override {
    const engine::Device* device = FrameworkDevice();
    const int screen = device ? device->Screen().height : 0;
    if (screen <= 0) return 0;
    return std::max(1.0f, std::round(static_cast<float>(screen) * core_->settings.bannerHeight));
  }

  void AppQuit() override {
    core_->quit = true;
    engine::LogInfo("desktop plugin: released for quitting");
  }

 private:
  // Answers after the answer delay with `call` on the callbacks, if they are still there.
  template <class F>
  void Reply(F call) {
    // The outer function runs on the plugin thread and only hands back the inner one, which checks
    // the target on the main thread.
    core_->Answer(core_->settings.answerDelay, [target = target_, call]() -> std::function<void()> {
      return [target, call] {
        if (*target) call(**target);
      };
    });
  }

  std::shared_ptr<DesktopPluginCore> core_;
  std::shared_ptr<IOnClient*> target_;  // null once this object is gone
};

// "_UNITY_ADS" -> "unity ads": how a test ad names its network.
std::string DisplayName(std::string_view enumerator) {
  std::string out;
  // Drops the first character, the leading underscore, so the text must not be empty. The cast to
  // unsigned char is needed because tolower is undefined for negative values.
  for (char c : enumerator.substr(1))
    out += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// --- the plugin ---

DesktopPlugin::DesktopPlugin(DesktopPluginSettings settings, std::filesystem::path dataFolder)
    : core_(std::make_shared<DesktopPluginCore>()) {
  core_->settings = std::move(settings);
  core_->dataFolder = std::move(dataFolder);
  // Seeded only here, so the seed has to be in the settings given to the constructor.
  core_->fillDraws.seed(core_->settings.fillSeed);
}

DesktopPlugin::~DesktopPlugin() {
  core_->Shutdown();
}

void DesktopPlugin::Attach(engine::Engine& engine) {
  core_->engine = &engine;
  auto* dispatch = engine.GetSystem<engine::DispatcherSystem>();
  if (dispatch) {
    core_->dispatcher = &dispatch->dispatcher();
  } else {
    engine::LogError("desktop plugin: the engine has no DispatcherSystem; nothing will be answered");
  }
  // A folder given to the constructor wins. Otherwise the StorageSystem must already be in the
  // engine when this runs.
  if (core_->dataFolder.empty()) {
    if (auto* storage = engine.GetSystem<engine::StorageSystem>()) {
      core_->dataFolder = storage->files().Root();
    } else {
      engine::LogError("desktop plugin: no data folder; the client id lasts one run only");
    }
  }
}

void DesktopPlugin::BeginFrame() {
  if (core_->worker) core_->worker->RunDue(core_->Now());
}

DesktopPluginSettings& DesktopPlugin::settings() {
  return core_->settings;
}

bool DesktopPlugin::NetworkStarted(int eAdNetworkType) const {
  return core_->startedNetworks.count(eAdNetworkType) > 0;
}

std::size_t DesktopPlugin::PendingAnswers() const {
  return core_->worker ? core_->worker->Pending() : 0;
}

std::unique_ptr<INativeAds> DesktopPlugin::CreateAds(IOnClient& callbacks, bool isTesting,
                                                     int contentRating) {
  return std::make_unique<DesktopAds>(core_, callbacks, isTesting, contentRating);
}

std::unique_ptr<INativeAdUnit> DesktopPlugin::CreateAdUnit(const std::string& className,
                                                           IOnClientAdUnit& callbacks,
                                                           std::optional<int> gravity) {
  // A class name is a kind's prefix followed by a network's name, so each pair is tried until both
  // parts match.
  for (AdUnitKind kind : {AdUnitKind::Banner, AdUnitKind::Interstitial, AdUnitKind::Reward}) {
    const std::string_view prefix = AdUnitClassPrefix(kind);
    // The name must be longer than the prefix, which also gives DisplayName the non-empty text it
    // needs.
    if (className.size() <= prefix.size() || className.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string_view suffix = std::string_view(className).substr(prefix.size());
    // Units can be made for network numbers 3 to 8 only; a network outside that range needs this
    // loop widened.
    for (int network = 3; network <= 8; ++network) {
      if (PluginNetworkName(network) != suffix) continue;
      // A missing or out-of-range gravity becomes 1: 5 stays 5, 6 turns into 1.
      const int g = gravity.value_or(1);
      return std::make_unique<DesktopAdUnit>(core_, kind, network, DisplayName(suffix),
                                             g >= 0 && g <= 5 ? g : 1, callbacks);
    }
  }
  // An unknown class gives null, so the caller has to check the result.
  engine::LogError("desktop plugin: no class \"", engine::Printable(className, 120), "\"");
  return nullptr;
}

}  // namespace Zelk::SDK::Platforms
