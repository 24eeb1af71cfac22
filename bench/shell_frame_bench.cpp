// One frame of the game's start stage as the program runs it (1280x720, headless, every engine service
// in the frame): after the intro, with the stage's buttons up and the finger sparkle moving. The
// throughput runs wait for the driver only as the frame pacer does, handing it one frame at a time or
// sixteen, to show that holding little queued work costs no frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "game/shell/game_manager.h"

namespace {

void WaitForGpu(engine::Engine& e) {
  auto* render = e.GetSystem<engine::RenderSystem>();
  SDL_Rect one{0, 0, 1, 1};
  uint32_t px = 0;
  SDL_RenderReadPixels(render->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

std::unique_ptr<engine::Engine> StartStage() {
  AppOptions o;
  o.headless = true;
  o.dataDir = (std::filesystem::temp_directory_path() / "salon-bench").string();
  auto e = MakeEngine(o);
  RegisterAppScenes(*e);
  e->scenes().Load(kPreloaderScene);
  auto started = [] { return C_GameMananger::mc_this && C_GameMananger::mc_this->a_usedLevel; };
  for (int i = 0; i < 60 * 8 && !started(); ++i) e->Step(1.0 / 60);
  for (int i = 0; i < 60; ++i) e->Step(1.0 / 60);  // the buttons have popped in
  engine::Input::InjectTouch(0, engine::TouchAction::Down, {640, 500});
  return e;
}

void MoveFinger(engine::Engine& e, float& x) {
  x = x > 1100 ? 200 : x + 7;
  engine::Input::InjectTouch(0, engine::TouchAction::Move, {x, 500});
  e.Step(1.0 / 60);
}

void BM_StartStageFrame(benchmark::State& state) {
  auto e = StartStage();
  float x = 640;
  for (auto _ : state) {
    MoveFinger(*e, x);
    WaitForGpu(*e);
  }
  engine::Input::InjectTouch(0, engine::TouchAction::Up, {x, 500});
  e->Step(1.0 / 60);
  e.reset();
}
BENCHMARK(BM_StartStageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartStageThroughput(benchmark::State& state) {
  auto e = StartStage();
  if (engine::FramePacer* pacer = e->GetSystem<engine::RenderSystem>()->pacer())
    pacer->SetFramesPerBatch(static_cast<int>(state.range(0)));
  float x = 640;
  for (auto _ : state) MoveFinger(*e, x);
  WaitForGpu(*e);
  engine::Input::InjectTouch(0, engine::TouchAction::Up, {x, 500});
  e->Step(1.0 / 60);
  e.reset();
}
BENCHMARK(BM_StartStageThroughput)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("framesPerBatch")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
