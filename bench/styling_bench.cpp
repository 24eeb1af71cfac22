// One frame of a styling stroke across the whole hair at 1280x720, headless: the largest start layout,
// one finger injected and moved a little every frame, the instrument following it with its particles on.
// The dryer blows on every strand every frame; an iron sweeps its stroke edge back and forth across every
// strand, so the edge's triggers meet them all and each strand it touches takes the iron's form. A frame
// is input, instrument, strands, physics, particles and drawing, waited for on the GPU; its wall time over
// 16.7 ms is the share of a 60 Hz frame it takes.
#include <benchmark/benchmark.h>

#include "game/instruments/styling_scene.h"
#include "hair_bench_scene.h"

namespace {

struct StylingScene : HairBenchScene {
  StylingScene() {
    tools = BuildStylingInstruments(engine.scene(), LoadStylingData());
    Frame();
  }

  // Picks `tool` and puts a finger down at `at`.
  void Begin(A_Instrument& tool, engine::Vec2 at) {
    tool.f_Activ(true);
    Frame();
    engine::Input::InjectTouch(1, engine::TouchAction::Down, Screen(at));
    Frame();
  }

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
