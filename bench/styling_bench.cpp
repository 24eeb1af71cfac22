// One frame of a styling stroke across the whole hair at 1280x720, headless: the largest start layout,
// one finger injected and moved a little every frame, the instrument following it with its particles on.
// The dryer blows on every strand every frame; an iron sweeps its stroke edge back and forth across every
// strand, so the edge's triggers meet them all and each strand it touches takes the iron's form. A frame
// is input, instrument, strands, physics, particles and drawing, waited for on the GPU; its wall time over
// 16.7 ms is the share of a 60 Hz frame it takes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/characters/hairs_scene.h"
#include "game/instruments/styling_scene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct StylingScene {
  StylingScene() : engine(std::make_unique<engine::ManualClock>()) {
    render = &engine.EmplaceSystem<engine::RenderSystem>(
        engine::RenderOptions{.headless = true, .width = kWidth, .height = kHeight, .title = "bench"});
    engine.EmplaceSystem<engine::Input>();
    engine.EmplaceSystem<engine::Physics2DSystem>();
    engine::GameObject& eye = engine.scene().CreateObject("Main Camera");
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    anchor = &engine.scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0, -0.7f, 0});
    hair = &BuildHairs(engine.scene(), LoadHairData());
    size_t most = 0;
    for (size_t id = 0; id < hair->s_hairStartPosInfos.size(); ++id) {
      if (hair->s_hairStartPosInfos[id].l_allHair.size() > hair->s_hairStartPosInfos[most].l_allHair.size())
        most = id;
    }
    hair->f_ActivClient(*anchor, static_cast<int>(most), nullptr, nullptr);
    tools = BuildStylingInstruments(engine.scene(), LoadStylingData());
    for (int i = 0; i < 3; ++i) Frame();  // pictures rasterised
  }

  engine::Vec2 Screen(engine::Vec2 world) const {
    engine::Vec3 s = camera->WorldToScreen({world.x, world.y, 0}, {kWidth, kHeight});
    return {s.x, s.y};
  }

  // Picks `tool` and puts a finger down at `at`.
  void Begin(A_Instrument& tool, engine::Vec2 at) {
    tool.f_Activ(true);
    Frame();
    engine::Input::InjectTouch(1, engine::TouchAction::Down, Screen(at));
    Frame();
  }

  void Frame() {
    engine.Step(1.0 / 60);
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(render->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);  // wait for the GPU
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;
  engine::Transform* anchor = nullptr;
  C_HairsController* hair = nullptr;
  S_StylingInstruments tools;
};

// The finger goes back and forth along y = `y` across the hair, 0.02 scene units a frame (1.2 per second).
void SweepFrames(benchmark::State& state, StylingScene& scene, A_Instrument& tool, float y) {
  float x = -0.6f;
  float dx = 0.02f;
  scene.Begin(tool, {x, y});
  for (auto _ : state) {
    if (x + dx > 0.6f || x + dx < -0.6f) dx = -dx;
    x += dx;
    engine::Input::InjectTouch(1, engine::TouchAction::Move, scene.Screen({x, y}));
    scene.Frame();
  }
  state.counters["strands"] = static_cast<double>(scene.hair->f_StrandCount());
}

void BM_DryerStrokeFrame(benchmark::State& state) {
  StylingScene scene;
  SweepFrames(state, scene, *scene.tools.dryer, 0.55f);
}
BENCHMARK(BM_DryerStrokeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_IronStrokeFrame(benchmark::State& state) {
  StylingScene scene;
  SweepFrames(state, scene, *scene.tools.irons[3], 0.0f);
}
BENCHMARK(BM_IronStrokeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
