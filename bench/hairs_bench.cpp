// One client's hair (the largest start layout, every strand in use) at 1280x720, headless: a frame with
// the hair standing still, a frame in which the dryer blows on every strand (directions, flips, depths,
// drying, picture choice) and the strands' triggers are stepped, and gathering every strand's record.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/characters/hairs_scene.h"

namespace {

struct HairScene {
  HairScene() : engine(std::make_unique<engine::ManualClock>()) {
    render = &engine.EmplaceSystem<engine::RenderSystem>(
        engine::RenderOptions{.headless = true, .width = 1280, .height = 720, .title = "bench"});
    engine.EmplaceSystem<engine::Physics2DSystem>();
    engine::GameObject& eye = engine.scene().CreateObject("Main Camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    anchor = &engine.scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0, -0.6f, 0});
    hair = &BuildHairs(engine.scene(), LoadHairData());
    size_t most = 0;
    for (size_t id = 0; id < hair->s_hairStartPosInfos.size(); ++id) {
      if (hair->s_hairStartPosInfos[id].l_allHair.size() > hair->s_hairStartPosInfos[most].l_allHair.size())
        most = id;
    }
    hair->f_ActivClient(*anchor, static_cast<int>(most), nullptr, nullptr);
    for (int i = 0; i < 3; ++i) Frame();  // pictures rasterised
  }

  void Frame() {
    engine.Step(1.0 / 60);
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(render->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);  // wait for the GPU
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Transform* anchor = nullptr;
  C_HairsController* hair = nullptr;
};

void BM_HairStillFrame(benchmark::State& state) {
  HairScene scene;
  for (auto _ : state) scene.Frame();
  state.counters["strands"] = static_cast<double>(scene.hair->f_StrandCount());
}
BENCHMARK(BM_HairStillFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The dryer moving across the hair, one drag step per iteration; `draw`: with the whole frame, else the
// strand operations alone.
void BM_HairDryer(benchmark::State& state, bool draw) {
  HairScene scene;
  float x = -0.6f;
  for (auto _ : state) {
    x = x > 0.6f ? -0.6f : x + 0.01f;
    scene.hair->f_UsedHairdryer({x, -0.2f, 0});
    if (draw) scene.Frame();
  }
}
BENCHMARK_CAPTURE(BM_HairDryer, Frame, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_HairDryer, StepOnly, false)->Unit(benchmark::kMicrosecond);

void BM_HairRecords(benchmark::State& state) {
  HairScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.hair->f_GetRecords());
}
BENCHMARK(BM_HairRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
