// Start-up as the program runs it, offline (no configuration server): from making the engine to the
// game scene's first frame, through the preloader, the framework's start-up, the desktop plugin's
// client id answer, the failed "/init" and the fade to black.
//   BM_StartToGameScene/stepped: frames of exactly 1/60 s, drawn as fast as the machine can;
//   BM_StartToGameScene/real:    each frame's delta is the real time since the last one, as a window runs.
// Counters: the simulated seconds and the frames the start took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/core/log.h"
#include "game/shell/game_manager.h"

namespace {

void BM_StartToGameScene(benchmark::State& state) {
  const bool realTime = state.range(0) == 1;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "salon-startup-bench";
  double simulated = 0;
  int frames = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    auto e = MakeEngine(o);
    RegisterAppScenes(*e);
    e->scenes().Load(kPreloaderScene);
    auto last = std::chrono::steady_clock::now();
    frames = 0;
    // The game manager stores itself in its Start, on the game scene's first frame.
    while (!C_GameMananger::mc_this && e->time().unscaledTime < 30) {
      double dt = 1.0 / 60;
      if (realTime) {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<double>(now - last).count();
        last = now;
      }
      e->Step(dt);
      ++frames;
    }
    simulated = e->time().unscaledTime;
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s"] = simulated;
  state.counters["frames"] = frames;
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
