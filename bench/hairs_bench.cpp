// One client's hair (the largest start layout, every strand in use) at 1280x720, headless: a frame with
// the hair standing still, a frame in which the dryer blows on every strand (directions, flips, depths,
// drying, picture choice) and the strands' triggers are stepped, and gathering every strand's record.
#include <benchmark/benchmark.h>

#include "hair_bench_scene.h"

namespace {

void BM_HairStillFrame(benchmark::State& state) {
  HairBenchScene scene;
  for (auto _ : state) scene.Frame();
  state.counters["strands"] = static_cast<double>(scene.hair->f_StrandCount());
}
BENCHMARK(BM_HairStillFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The dryer moving across the hair, one drag step per iteration; `draw`: with the whole frame, else the
// strand operations alone.
void BM_HairDryer(benchmark::State& state, bool draw) {
  HairBenchScene scene;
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
  HairBenchScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.hair->f_GetRecords());
}
BENCHMARK(BM_HairRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
