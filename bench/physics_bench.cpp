// One moved collider and a point probe among 300 still ones, measured fresh and again after a long
// session's worth of earlier moves (the argument). Each move rebuilds the collider's fixtures; the time
// per move must not grow with the moves that came before.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace {

constexpr int kStill = 300;

void BM_MoveAndProbe(benchmark::State& state) {
  engine::Engine engine(std::make_unique<engine::ManualClock>());
  auto& physics = engine.EmplaceSystem<engine::Physics2DSystem>();
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> at(-2, 2);
  for (int i = 0; i < kStill; ++i) {
    auto& go = engine.scene().CreateObject("still");
    go.transform().SetPosition(at(rng), at(rng));
    go.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.2f});
  }
  auto& mover = engine.scene().CreateObject("mover");
  mover.AddComponent<engine::BoxCollider2D>().SetSize({0.3f, 0.3f});
  float x = 0;
  auto move = [&] {
    x = x > 2 ? -2 : x + 0.01f;
    mover.transform().SetPosition(x, 0.5f);
    benchmark::DoNotOptimize(physics.OverlapPoint({x, 0.5f}));
  };
  for (int64_t i = 0; i < state.range(0); ++i) move();
  for (auto _ : state) move();
}
BENCHMARK(BM_MoveAndProbe)->Arg(0)->Arg(20000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
