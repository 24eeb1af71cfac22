// One frame of the game's start stage as the program runs it (1280x720, headless, every engine service
// in the frame): after the intro, with the stage's buttons up and the finger sparkle moving.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/engine_setup.h"
#include "app/local_framework.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "game/shell/game_manager.h"
#include "game/shell/shell_scene.h"

namespace {

void WaitForGpu(engine::Engine& e) {
  auto* render = e.GetSystem<engine::RenderSystem>();
  SDL_Rect one{0, 0, 1, 1};
  uint32_t px = 0;
  SDL_RenderReadPixels(render->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

void BM_StartStageFrame(benchmark::State& state) {
  AppOptions o;
  o.headless = true;
  o.dataDir = (std::filesystem::temp_directory_path() / "salon-bench").string();
  auto e = MakeEngine(o);
  auto framework = InstallLocalFramework(e->scene());
  C_GameMananger* manager = BuildShellScene(e->scene());
  for (int i = 0; i < 60 * 6 && !(manager && manager->a_usedLevel); ++i) e->Step(1.0 / 60);
  for (int i = 0; i < 60; ++i) e->Step(1.0 / 60);  // the buttons have popped in
  engine::Input::InjectTouch(0, engine::TouchAction::Down, {640, 500});
  float x = 640;
  for (auto _ : state) {
    x = x > 1100 ? 200 : x + 7;
    engine::Input::InjectTouch(0, engine::TouchAction::Move, {x, 500});
    e->Step(1.0 / 60);
    WaitForGpu(*e);
  }
  engine::Input::InjectTouch(0, engine::TouchAction::Up, {x, 500});
  e->Step(1.0 / 60);
  framework.reset();
  e.reset();
}
BENCHMARK(BM_StartStageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
