// Start-up as the program runs it, offline (no configuration server): from making the engine to the
// game scene's first frame, through the preloader, the framework's start-up, the desktop plugin's
// client id answer, the failed "/init" and the fade to black.
//   BM_StartToGameScene/stepped: frames of exactly 1/60 s, drawn as fast as the machine can;
//   BM_StartToGameScene/real:    each frame's delta is the real time since the last one, as a window runs.
// Counters: the simulated seconds and the frames the start took, and the wall time of its phases (last
// iteration): making the engine (window or off-screen renderer, audio), the framework's start-up until the
// preloader's fade begins, the fade to black (simulated seconds: 1 / 1.34 of it is fixed), and loading the
// game scene up to the end of its first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/core/log.h"
#include "framework/ui/fader.h"
#include "game/shell/game_manager.h"

namespace {

void BM_StartToGameScene(benchmark::State& state) {
  const bool realTime = state.range(0) == 1;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "salon-startup-bench";
  double simulated = 0, fadeSimulated = 0, toFadeSimulated = 0;
  double makeMs = 0, frameworkMs = 0, gameSceneMs = 0;
  int frames = 0;
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    const auto begin = Clock::now();
    AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    auto e = MakeEngine(o);
    RegisterAppScenes(*e);
    e->scenes().Load(kPreloaderScene);
    const auto made = Clock::now();
    auto last = made;
    auto fadeBegan = made, gameLoading = made;
    double fadeBeganAt = -1, gameLoadingAt = -1;
    frames = 0;
    // The game manager stores itself in its Start, on the game scene's first frame.
    while (!C_GameMananger::mc_this && e->time().unscaledTime < 30) {
      double dt = 1.0 / 60;
      if (realTime) {
        auto now = Clock::now();
        dt = std::chrono::duration<double>(now - last).count();
        last = now;
      }
      const auto* fader = static_cast<const Zelk::SDK::UI::Fader*>(Zelk::SDK::UI::Fader::mi_this);
      if (fadeBeganAt < 0 && fader && !fader->CheckFader()) {
        fadeBeganAt = e->time().unscaledTime;
        fadeBegan = Clock::now();
      }
      const auto stepStart = Clock::now();
      const double stepStartAt = e->time().unscaledTime;
      e->Step(dt);
      ++frames;
      if (gameLoadingAt < 0 && e->scenes().activeIndex() == 1) {  // loaded during this step
        gameLoadingAt = stepStartAt;
        gameLoading = stepStart;
      }
    }
    const auto end = Clock::now();
    simulated = e->time().unscaledTime;
    fadeSimulated = gameLoadingAt - fadeBeganAt;
    toFadeSimulated = fadeBeganAt;
    makeMs = ms(begin, made);
    frameworkMs = ms(made, fadeBegan);
    gameSceneMs = ms(gameLoading, end);
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s"] = simulated;
  state.counters["frames"] = frames;
  state.counters["make_engine_ms"] = makeMs;
  state.counters["framework_ms"] = frameworkMs;
  state.counters["to_fade_simulated_s"] = toFadeSimulated;
  state.counters["fade_simulated_s"] = fadeSimulated;
  state.counters["game_scene_ms"] = gameSceneMs;
}
BENCHMARK(BM_StartToGameScene)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"real"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  engine::SetLogLevel(engine::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
