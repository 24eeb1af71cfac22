#include "app/engine_setup.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "app/demo.h"
#include "app/monkey.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http_system.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_system.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/launcher.h"
#include "engine/platform/process_memory.h"
#include "engine/platform/storage_system.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "framework/core/desktop_plugin.h"
#include "framework/net/build_config.h"
#include "framework/ui/locales.h"
#include "game/shell/game_random.h"
#include "game/shell/screen_settled.h"

// The process id keeps demos running side by side apart: process 4242 uses salon_demo_4242. The
// path is the same on each call within a process, so it can be asked for again when the folder is
// to be removed.
std::filesystem::path DemoScratchDir() {
  return std::filesystem::temp_directory_path() / ("salon_demo_" + std::to_string(getpid()));
}

// For a demo without a given folder, each call empties the scratch folder. Call it before the
// storage opens there, not during the run, or the files in use are deleted.
std::filesystem::path DataDirOf(const AppOptions& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (!o.demo) return engine::DefaultDataDir();
  std::filesystem::path scratch = DemoScratchDir();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);  // a folder left by an earlier process of the same id
  return scratch;
}

namespace {

constexpr int64_t kMonkeyReportEvery = 1000;
constexpr uint64_t kDemoSeed = 18;
// A screen has settled once it has waited for a touch this long; a run that never settles stops at
// kSettleCap frames.
constexpr double kSettleSeconds = 0.5;
constexpr int64_t kSettleCap = 60 * 60;

// Whole units of 1,048,576 bytes, rounded down: 5,000,000 bytes give 4.
int64_t Megabytes(int64_t bytes) {
  return bytes >> 20;
}

// A line per thousand events (SALON_LOG=info shows them): a long run that slows down or keeps taking
// memory shows it here, with the renderer's texture figures beside the process's.
void ReportMonkeyProgress(engine::Engine& e, int64_t events, double seconds, double lastSeconds) {
  engine::Texture::Counts textures = engine::Texture::counts();
  auto* render = e.GetSystem<engine::RenderSystem>();
  engine::RenderStats frame = render ? render->lastStats() : engine::RenderStats{};
  std::optional<engine::ProcessMemory> memory = engine::ReadProcessMemory();
  engine::LogInfo("monkey: ", events, " events, ",
                  lastSeconds > 0 ? static_cast<int64_t>(kMonkeyReportEvery / lastSeconds) : 0,
                  " events/s over the last ", kMonkeyReportEvery, ", ", static_cast<int64_t>(seconds),
                  " s in all; memory ", memory ? Megabytes(memory->residentBytes) : -1, " MB (peak ",
                  memory ? Megabytes(memory->peakResidentBytes) : -1, " MB); textures ", textures.live,
                  " live (", Megabytes(textures.liveBytes), " MB), ", textures.made, " made; last frame ",
                  frame.renderers, " sprites, ", frame.drawCalls, " draw calls, ", frame.maskedRuns,
                  " masked runs");
}

// The closing figures of a demo or monkey run: frame times and the most memory the process held.
void PrintFrameReport(const engine::Engine& e, const char* run) {
  std::optional<engine::ProcessMemory> memory = engine::ReadProcessMemory();
  std::printf("%s: %s; peak memory %lld MB\n", run, e.frameTimes().Report().c_str(),
              static_cast<long long>(memory ? Megabytes(memory->peakResidentBytes) : -1));
}

}  // namespace

std::unique_ptr<engine::Engine> MakeEngine(const AppOptions& o) {
  if (o.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::unique_ptr<engine::Clock> clock;
  if (o.headless) {
    clock = std::make_unique<engine::ManualClock>();
  } else {
    clock = std::make_unique<engine::RealClock>();
  }
  auto e = std::make_unique<engine::Engine>(std::move(clock));
  e->EmplaceSystem<engine::Input>();
  e->EmplaceSystem<engine::Physics2DSystem>();
  engine::HttpClientOptions http;
  http.finish_transfers_at_exit_ms = 1000;  // the last session report and event batch reach the server
  e->EmplaceSystem<engine::HttpSystem>(std::move(http));
  e->EmplaceSystem<engine::AudioSystem>();
  engine::RenderOptions ro;
  ro.headless = o.headless;
  ro.width = o.width;
  ro.height = o.height;
  ro.title = "Salon";
  auto& render = e->EmplaceSystem<engine::RenderSystem>(ro);
  engine::Input::InjectResize(render.width(), render.height());
  auto& storage = e->EmplaceSystem<engine::StorageSystem>(DataDirOf(o));
  auto& device = e->EmplaceSystem<engine::DeviceSystem>().device();
  device.SetScreenSize(render.width(), render.height());
  if (!o.language.empty()) {
    if (device.SetLanguageOverride(o.language)) {
      // Asked for on the command line: it wins over the language chosen in the settings on an earlier
      // run (which the framework keeps), for the game, the overlays and the test panel alike.
      storage.prefs().SetInt(Zelk::SDK::UI::Locales::mk_language, device.LanguageNumber());
    } else {
      engine::LogWarning("--language '", o.language, "' is not a language code; using the device's");
    }
  }
  e->EmplaceSystem<engine::DispatcherSystem>();
  // The framework's servers: the flag wins over the local store and the build default.
  if (!o.server.empty()) Zelk::SDK::Net::BuildConfig::SetServerOverride(o.server);
  // The device side of the framework: client id, install referrer, simulated ads.
  e->EmplaceSystem<Zelk::SDK::Platforms::DesktopPlugin>();
  if (o.demo) {
    // The same run every time: its pictures and its layout faults can be compared from run to run.
    GameRandom::Seed(kDemoSeed);
    std::filesystem::path shots = o.screenshotsDir;
    if (!shots.empty()) std::filesystem::create_directories(shots);
    // The test panel has a script of its own: it opens the framework's dialogs from the grid.
    auto script =
        engine::Resources::ReadJson(o.testPanel ? "data/test_panel_demo.json" : "data/demo_script.json");
    auto& demo =
        e->EmplaceSystem<DemoSystem>(DemoSystem::ParseScript(script ? *script : nlohmann::json()), shots);
    if (!o.layoutCheckDir.empty()) {
      std::filesystem::create_directories(o.layoutCheckDir);
      demo.EnableLayoutCheck(o.layoutCheckDir);
    }
  }
  if (o.monkeyEvents > 0) {
    uint64_t seed = o.seedGiven ? o.seed : std::random_device{}();
    GameRandom::Seed(seed);
    e->EmplaceSystem<MonkeySystem>(o.monkeyEvents, seed);
  }
  return e;
}

namespace {
// The monkey keeps going when the game asks to quit (a child would start it again), so a termination
// signal must stop it apart from that: it ends the run at the next frame, with the monkey's line.
std::atomic<int> g_stopSignal{0};
void StopOnSignal(int signal) {
  g_stopSignal.store(signal);
}

// Holds the handlers for its own lifetime and puts the earlier ones back when it goes, so a
// process that calls RunFrames several times gets its normal signal behaviour between runs.
class MonkeyStopSignals {
 public:
  MonkeyStopSignals() {
    // Cleared before the handlers are installed: a signal from an earlier run does not stop this
    // one, and one that arrives right after installation is not lost.
    g_stopSignal.store(0);
    previousTerm_ = std::signal(SIGTERM, StopOnSignal);
    previousInt_ = std::signal(SIGINT, StopOnSignal);
  }
  ~MonkeyStopSignals() {
    std::signal(SIGTERM, previousTerm_);
    std::signal(SIGINT, previousInt_);
  }
  MonkeyStopSignals(const MonkeyStopSignals&) = delete;
  MonkeyStopSignals& operator=(const MonkeyStopSignals&) = delete;

 private:
  void (*previousTerm_)(int) = SIG_DFL;
  void (*previousInt_)(int) = SIG_DFL;
};
}  // namespace

int RunFrames(engine::Engine& e, const AppOptions& o) {
  auto* clock = dynamic_cast<engine::ManualClock*>(&e.clock());
  MonkeySystem* monkey = e.GetSystem<MonkeySystem>();
  DemoSystem* demo = e.GetSystem<DemoSystem>();
  int64_t quits = 0;
  std::optional<MonkeyStopSignals> stopSignals;
  if (monkey) stopSignals.emplace();
  // A monkey run opens nothing outside the game; every address it would have opened is counted (a
  // random tapper must never get past the parental gate to a link).
  int64_t opened = 0;
  if (monkey) {
    engine::SetLaunchHook([&opened](const std::vector<std::string>& argv) {
      ++opened;
      engine::LogWarning("monkey: an address would have been opened: ", argv.empty() ? "" : argv.back());
      return true;
    });
  }
  auto started = std::chrono::steady_clock::now();
  int64_t frame = 0;
  int64_t reported = 0;
  double reportedAt = 0;
  double settledSince = -1;  // game time since when the screen waits for a touch; -1: it does not
  const int64_t frames = o.settled && o.frames < 0 ? kSettleCap : o.frames;
  for (; frames < 0 || frame < frames; ++frame) {
    if (monkey && monkey->eventsStarted() >= reported + kMonkeyReportEvery) {
      reported = monkey->eventsStarted() / kMonkeyReportEvery * kMonkeyReportEvery;
      double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      ReportMonkeyProgress(e, reported, now, now - reportedAt);
      reportedAt = now;
    }
    if (monkey && g_stopSignal.load() != 0) {
      engine::LogWarning("monkey: stopped by signal ", g_stopSignal.load());
      break;
    }
    if (e.quitRequested()) {
      if (!monkey) break;
      ++quits;  // a child would start the game again; the monkey goes on
      e.ClearQuitRequest();
    }
    if (monkey && monkey->done()) break;
    if (demo && demo->done()) break;
    if (o.settled) {
      const double now = engine::Time::state().unscaledTime;
      settledSince = f_ScreenSettled(e.scene()) ? (settledSince < 0 ? now : settledSince) : -1;
      if (settledSince >= 0 && now - settledSince >= kSettleSeconds) break;
    }
    if (clock) {
      e.Step(1.0 / 60);
    } else {
      e.Frame();
    }
  }
  if (monkey) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::optional<engine::ProcessMemory> memory = engine::ReadProcessMemory();
    std::printf(
        "monkey: seed %llu, %lld events in %lld frames (%.0f events/s), %lld quit requests, %lld addresses "
        "opened, peak memory %lld MB\n",
        static_cast<unsigned long long>(monkey->seed()), static_cast<long long>(monkey->eventsStarted()),
        static_cast<long long>(frame), seconds > 0 ? monkey->eventsStarted() / seconds : 0.0,
        static_cast<long long>(quits), static_cast<long long>(opened),
        static_cast<long long>(memory ? Megabytes(memory->peakResidentBytes) : -1));
    engine::SetLaunchHook(nullptr);
    PrintFrameReport(e, "monkey");
    if (const int signal = g_stopSignal.load(); signal != 0) return 128 + signal;
  }
  if (demo) {
    std::printf("demo: %zu screenshots written%s, %d steps skipped\n", demo->written().size(),
                o.screenshotsDir.empty() ? "" : (" to " + o.screenshotsDir).c_str(), demo->skipped());
    if (!o.layoutCheckDir.empty()) {
      std::printf("layout check at %dx%d: %zu faults\n", o.width, o.height, demo->layoutFaults().size());
    }
    PrintFrameReport(e, "demo");
  }
  // A broken layout rule fails the run, after its pictures are written.
  const int code = demo && !demo->layoutFaults().empty() ? 3 : 0;
  if (o.screenshot.empty()) return code;
  auto* render = e.GetSystem<engine::RenderSystem>();
  engine::Image shot = render ? render->ReadPixels() : engine::Image{};
  if (shot.empty() || !engine::SavePng(shot, o.screenshot)) {
    engine::LogError("could not write the screenshot to ", o.screenshot);
    return 1;
  }
  std::printf("screenshot written to %s\n", o.screenshot.c_str());
  return code;
}
