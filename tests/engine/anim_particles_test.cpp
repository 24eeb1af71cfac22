// Particle simulation: rate and burst emission with exact birth times, expiry after the lifetime,
// gravity, simulation space, caps, stop/clear, values over lifetime, and seeded replay.
#include <gtest/gtest.h>

#include "engine/anim/particle_simulation.h"

using namespace engine;

namespace {

const Mat4 kIdentity(1.0f);

// Zero start speed means that particles move only by gravity unless a test sets a speed, and
// counts depend on rate and lifetime alone.
ParticleSimulation Still(float rate, float lifetime) {
  ParticleSimulation sim;
  sim.settings.rateOverTime = rate;
  sim.settings.startLifetime = lifetime;
  sim.settings.startSpeed = 0;
  return sim;
}

TEST(ParticleSimulation, RateEmissionAndExpiryGiveExactCountsAtAnyFrameRate) {
  // Rate 10 with a 0.5 s life: particle n is born at n / 10 s and dies 0.5 s later.
  struct Row {
    double dt;
    int frames;
    // After six frames of 0.1 s, six were born and the one from 0.1 s has just expired, leaving 5.
    // A single 0.7 s frame bears seven and must drop those of 0.1 and 0.2 s within the same step,
    // also leaving 5.
    int count;
  } rows[] = {{0.1, 1, 1},  {0.1, 2, 2},  {0.1, 5, 5},  {0.1, 6, 5},       {0.1, 20, 5},
              {0.25, 1, 2}, {0.25, 2, 5}, {0.25, 3, 5}, {1.0 / 60, 60, 5}, {0.7, 1, 5}};
  for (const Row& r : rows) {
    ParticleSimulation sim = Still(10, 0.5f);
    sim.Play();
    for (int i = 0; i < r.frames; ++i) sim.Step(r.dt, kIdentity);
    EXPECT_EQ(sim.particleCount(), r.count) << r.frames << " frames of " << r.dt;
    // A particle whose age reaches its lifetime is already removed, so the comparison is strict.
    for (const Particle& p : sim.particles()) EXPECT_LT(p.age, p.lifetime);
  }
}

TEST(ParticleSimulation, BurstsFireAtTheirTimeInEveryCycleUntilANonLoopingSystemEnds) {
  ParticleSimulation sim = Still(0, 0.3f);
  sim.settings.duration = 1;
  sim.settings.bursts = {{0, 5}, {0.5f, 3}};
  sim.Play();
  // t = 0.1, 0.2: the 0 s burst; it dies at 0.3; the 0.5 s burst lives until 0.8; the next cycle at 1.0.
  const int want[] = {5, 5, 0, 0, 3, 3, 3, 0, 0, 5};
  for (int i = 0; i < 10; ++i) {
    sim.Step(0.1, kIdentity);
    EXPECT_EQ(sim.particleCount(), want[i]) << "at t = " << 0.1 * (i + 1);
  }

  ParticleSimulation once = Still(0, 0.3f);
  once.settings.duration = 1;
  once.settings.loop = false;
  // Fires inside the last frame of the only cycle, between 0.9 and 1.0 s, so its particles are
  // 0.05 s old when emission ends. Three more frames make them 0.35 s old, past their 0.3 s life.
  once.settings.bursts = {{0.95f, 2}};
  once.Play();
  for (int i = 0; i < 10; ++i) once.Step(0.1, kIdentity);
  EXPECT_EQ(once.particleCount(), 2);
  EXPECT_FALSE(once.isEmitting());
  EXPECT_TRUE(once.isPlaying()) << "a finished cycle plays on while particles live";
  for (int i = 0; i < 3; ++i) once.Step(0.1, kIdentity);
  EXPECT_EQ(once.particleCount(), 0);
  EXPECT_FALSE(once.isPlaying());
  // A finished system does not start another cycle when it is stepped on.
  once.Step(1, kIdentity);
  EXPECT_EQ(once.particleCount(), 0);
}

TEST(ParticleSimulation, GravityAcceleratesExactlyAndParticlesBornMidFrameAreAged) {
  ParticleSimulation sim = Still(0, 10);
  sim.settings.gravity = {0, -2};
  sim.settings.space = SimulationSpace::World;
  sim.Emit(1, kIdentity);
  // Ten steps must give the closed-form -1. Adding gravity to the velocity first and then moving
  // by it would end at -1.1, so this catches an integration that depends on frame length.
  for (int i = 0; i < 10; ++i) sim.Step(0.1, kIdentity);
  ASSERT_EQ(sim.particleCount(), 1);
  EXPECT_NEAR(sim.particles()[0].position.y, -1, 1e-5f);  // ½ g t²
  EXPECT_NEAR(sim.particles()[0].velocity.y, -2, 1e-5f);

  // Upward at 1 unit/s, rate 4: the first particle is born at 0.25 s; after one 0.5 s frame it is
  // 0.25 s old and sits at 0.25 - ½·2·0.25².
  ParticleSimulation mid = Still(4, 10);
  mid.settings.startSpeed = 1;
  mid.settings.gravity = {0, -2};
  mid.Play();
  mid.Step(0.5, kIdentity);
  ASSERT_EQ(mid.particleCount(), 2);
  EXPECT_NEAR(mid.particles()[0].age, 0.25f, 1e-6f);
  EXPECT_NEAR(mid.particles()[0].position.y, 0.25f - 0.0625f, 1e-6f);
  // The second particle is born exactly at the frame's end, at 0.5 s, so it is counted with no
  // age. Particles are in order of birth here.
  EXPECT_NEAR(mid.particles()[1].age, 0, 1e-6f);
}

TEST(ParticleSimulation, WorldSpaceParticlesStayWhereTheyWereBornLocalOnesMoveWithTheEmitter) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    ParticleSimulation sim = Still(0, 10);
    sim.settings.space = space;
    sim.settings.startSpeed = 1;
    sim.settings.shapeAngle = 0;  // along the emitter's x
    // Rotates first, then translates: the emitter sits at (3, 0) and its own x axis points up in
    // the world.
    const Mat4 at = glm::rotate(glm::translate(kIdentity, Vec3(3, 0, 0)), 1.5707963f, Vec3(0, 0, 1));
    sim.Emit(1, at);
    sim.Step(1, at);
    const Vec3 p = sim.particles()[0].position;
    if (space == SimulationSpace::World) {
      EXPECT_NEAR(p.x, 3, 1e-5f);  // the emitter faces up: it moved 1 up from (3, 0)
      EXPECT_NEAR(p.y, 1, 1e-5f);
    } else {
      EXPECT_NEAR(p.x, 1, 1e-5f);  // local: one unit along the emitter's own x, drawn through it
      EXPECT_NEAR(p.y, 0, 1e-5f);
    }
  }
}

TEST(ParticleSimulation, CapStopClearAndEmitWhileStopped) {
  ParticleSimulation sim = Still(100, 10);
  sim.settings.maxParticles = 7;
  sim.Play();
  // A rate of 100 would give 100 particles in this second; the cap holds it at 7. Their 10 s life
  // keeps them from expiring during the rest of the test.
  sim.Step(1, kIdentity);
  EXPECT_EQ(sim.particleCount(), 7);
  sim.Stop();
  EXPECT_FALSE(sim.isPlaying());
  sim.Step(1, kIdentity);
  EXPECT_EQ(sim.particleCount(), 7) << "stopping lets live particles run out";
  // Passing true also removes the live particles, which a plain Stop leaves alone.
  sim.Stop(true);
  EXPECT_EQ(sim.particleCount(), 0);
  sim.Emit(3, kIdentity);
  EXPECT_EQ(sim.particleCount(), 3);
  // The rate is still 100, so without this switch the next step would fill up to the cap of 7
  // instead of staying at 3.
  sim.settings.emission = false;
  sim.Play();
  sim.Step(1, kIdentity);
  EXPECT_EQ(sim.particleCount(), 3) << "emission off: only Emit adds particles";
}

TEST(ParticleSimulation, StartValuesStayInRangeAndValuesFollowTheLifetimeCurves) {
  ParticleSimulation sim = Still(0, 1);
  sim.settings.startSize = MinMaxFloat(0.1f, 0.3f);
  sim.settings.startColor = MinMaxColor(Color(1, 0, 0), Color(0, 0, 1));
  sim.settings.sizeOverLifetime = AnimationCurve::Line(0, 1, 1, 0);
  sim.settings.colorOverLifetime = Gradient::Between(Color::White(), Color(1, 1, 1, 0));
  sim.Emit(50, kIdentity);
  for (const Particle& p : sim.particles()) {
    EXPECT_GE(p.size, 0.1f);
    EXPECT_LT(p.size, 0.3f);
    // Red and blue add up to 1 only if one random factor mixes both end colours. Picking each
    // channel on its own would break the sum.
    EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5f);
  }
  sim.Step(0.5, kIdentity);
  const Particle& p = sim.particles()[0];
  // Half of the one-second life has passed, so the size factor is 0.5. The particle keeps its
  // start size; SizeOf and ColorOf apply the curves when asked.
  EXPECT_NEAR(sim.SizeOf(p), p.size * 0.5f, 1e-6f);
  EXPECT_NEAR(sim.ColorOf(p).a, 0.5f, 1e-6f);
}

TEST(ParticleSimulation, TheSameSeedReplaysTheSameParticles) {
  auto run = [](uint64_t seed) {
    ParticleSimulation sim;
    sim.settings.seed = seed;
    sim.settings.startSpeed = MinMaxFloat(0.5f, 2);
    sim.settings.shapeArc = 120;
    sim.settings.shapeRadius = 0.2f;
    sim.settings.rateOverTime = 30;
    sim.Play();
    for (int i = 0; i < 30; ++i) sim.Step(1.0 / 30, kIdentity);
    return sim.particles();
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), b.size());
  // The number of particles does not depend on the seed, only their values do. Equal sizes also
  // keep the indexing below in range.
  ASSERT_EQ(a.size(), c.size());
  bool differs = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    // One differing position is enough; single particles may match by chance.
    differs |= a[i].position != c[i].position;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
