// The hair extensions: reading their scene data with every picture of every form and gradient (what the
// roster adds to the game scene's start), and a frame with the pigtails on the largest hair under the
// dryer (every strand and both pieces blown each frame), drawn.
#include <benchmark/benchmark.h>

#include "game/characters/hair_tails_scene.h"
#include "hair_bench_scene.h"

namespace {

void BM_TailsDataLoad(benchmark::State& state) {
  HairBenchScene scene;  // the resources' root and a renderer, as in the game
  for (auto _ : state) benchmark::DoNotOptimize(LoadHairTailsData());
}
BENCHMARK(BM_TailsDataLoad)->Unit(benchmark::kMillisecond);

void BM_TailsDryerFrame(benchmark::State& state) {
  HairBenchScene scene;
  BuildHairTails(scene.engine.scene(), *scene.hair, LoadHairTailsData());
  scene.hair->a_tails->f_SetUsed(1, engine::Color(0.5f, 0.3f, 0.2f, 1), E_Instrument::hair_iron_1,
                                 scene.hair->f_Client());
  for (int i = 0; i < 3; ++i) scene.Frame();
  float x = -0.5f;
  for (auto _ : state) {
    x = x > 0.5f ? -0.5f : x + 0.01f;
    scene.hair->f_UsedHairdryer({x, 0.4f, 0});
    scene.Frame();
  }
}
BENCHMARK(BM_TailsDryerFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
