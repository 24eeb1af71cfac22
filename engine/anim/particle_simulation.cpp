/*
 * Emits, moves and retires particles in steps of any length, placing each birth at its own moment
 * inside the step. Step advances and removes the living first, then spawns rate births and bursts
 * already aged to the step's end, so newborns are not moved twice. Play, Emit and Step seed the
 * shared generator on demand, and Spawn draws from it in a fixed order, so the order of spawns
 * decides which values a particle gets.
 */
#include "engine/anim/particle_simulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame deltas are sums of doubles; a birth or death due "at" a frame's end must happen in that frame.
constexpr double kEpsilon = 1e-5;

// Normalises each basis column, so a scaled emitter turns start velocities without changing their
// speed; a collapsed axis falls back to the matching unit axis.
glm::mat3 RotationOf(const Mat4& m) {
  glm::mat3 r(m);
  for (int i = 0; i < 3; ++i) {
    const float len = glm::length(r[i]);
    r[i] = len > 1e-8f ? r[i] / len : glm::vec3(i == 0, i == 1, i == 2);
  }
  return r;
}

}  // namespace

void ParticleSimulation::SeedIfNeeded() {
  if (seeded_ && seededWith_ == settings.seed) return;
  rng_.Seed(settings.seed);
  seeded_ = true;
  seededWith_ = settings.seed;
}

void ParticleSimulation::Play() {
  SeedIfNeeded();
  time_ = 0;
  rateCount_ = 0;
  emitting_ = true;
  playing_ = true;
  fresh_ = true;
}

void ParticleSimulation::Stop(bool clear) {
  emitting_ = false;
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSimulation::Emit(int count, const Mat4& emitterToWorld) {
  SeedIfNeeded();
  const Vec3 g = Gravity(emitterToWorld);
  for (int i = 0; i < count; ++i) Spawn(emitterToWorld, 0, g);
}

Vec3 ParticleSimulation::Gravity(const Mat4& emitterToWorld) const {
  const Vec3 g(settings.gravity, 0);
  if (settings.space == SimulationSpace::World) return g;
  // In local space the acceleration is the one that looks like `gravity` once drawn through the emitter.
  const glm::mat3 m(emitterToWorld);
  // A flattened emitter has no inverse, so its particles get no gravity. Otherwise an emitter
  // scaled by 2 turns gravity -10 into -5 locally, which is drawn as -10 again.
  if (std::abs(glm::determinant(m)) < 1e-12f) return Vec3(0);
  return glm::inverse(m) * g;
}

float ParticleSimulation::SizeOf(const Particle& p) const {
  return settings.sizeOverLifetime.empty() ? p.size
                                           : p.size * settings.sizeOverLifetime.Evaluate(p.normalizedAge());
}

Color ParticleSimulation::ColorOf(const Particle& p) const {
  return settings.colorOverLifetime.keys().empty()
             ? p.color
             : p.color * settings.colorOverLifetime.Evaluate(p.normalizedAge());
}

void ParticleSimulation::Spawn(const Mat4& emitterToWorld, double age, const Vec3& gravity) {
  const ParticleSettings& s = settings;
  // Every draw is made whether or not the particle is kept, so the sequence does not depend on the cap.
  const float arc = s.shapeArc > 0 ? rng_.Range(-0.5f * s.shapeArc, 0.5f * s.shapeArc) : 0.0f;
  Vec3 offset(0);
  if (s.shapeRadius > 0) {
    // The square root spreads starts evenly over the disc's area: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    const float r = s.shapeRadius * std::sqrt(rng_.Value());
    const float a = rng_.Value() * 6.2831853f;
    offset = Vec3(r * std::cos(a), r * std::sin(a), 0);
  }
  Particle p;
  p.lifetime = s.startLifetime.Pick(rng_);
  const float speed = s.startSpeed.Pick(rng_);
  p.size = s.startSize.Pick(rng_);
  p.rotation = s.startRotation.Pick(rng_);
  p.angularVelocity = s.rotationSpeed.Pick(rng_);
  p.color = s.startColor.Pick(rng_);
  if (static_cast<int>(particles_.size()) >= s.maxParticles || age + kEpsilon >= p.lifetime) return;

  const float heading = (s.shapeAngle + arc) * kDegToRad;
  Vec3 velocity = Vec3(std::cos(heading), std::sin(heading), 0) * speed;
  if (s.space == SimulationSpace::World) {
    offset = Vec3(emitterToWorld * glm::vec4(offset, 1));
    velocity = RotationOf(emitterToWorld) * velocity;
  }
  // Same constant-acceleration formula as Step, so a particle born mid-step lands where smaller
  // steps would have brought it. Gravity must already be in the simulation space.
  const float a = static_cast<float>(std::max(0.0, age));
  p.position = offset + velocity * a + 0.5f * gravity * a * a;
  p.velocity = velocity + gravity * a;
  p.rotation += p.angularVelocity * a;
  p.age = a;
  particles_.push_back(p);
}

void ParticleSimulation::EmitBursts(double from, double end, double now, const Mat4& emitterToWorld,
                                    const Vec3& gravity) {
  const double cycle = settings.duration;
  for (const ParticleBurst& b : settings.bursts) {
    if (b.time < 0 || b.time > cycle) continue;
    auto due = [&](double at) {
      // The first step after Play includes its start; later ones exclude it, so a burst on the
      // boundary between two steps fires only in the earlier one.
      return (fresh_ ? at + kEpsilon >= from : at > from + kEpsilon) && at <= end + kEpsilon;
    };
    const bool repeats = settings.loop && cycle > 0;
    // Starts at the latest cycle whose burst is not after `from`: with from 12, burst time 1 and
    // cycle 5, k is 2, giving 11 (already past), then 16.
    double k = repeats ? std::max(0.0, std::floor((from - b.time) / cycle)) : 0;
    for (int n = 0; n < 1000; ++n, ++k) {
      const double at = b.time + k * cycle;
      if (at > end + kEpsilon) break;
      if (due(at)) {
        for (int i = 0; i < b.count; ++i) Spawn(emitterToWorld, now - at, gravity);
      }
      if (!repeats) break;
    }
  }
}

void ParticleSimulation::Step(double dt, const Mat4& emitterToWorld) {
  // The negated test also turns NaN into a zero step.
  if (!(dt > 0)) dt = 0;
  SeedIfNeeded();
  const Vec3 g = Gravity(emitterToWorld);
  const float fdt = static_cast<float>(dt);
  for (Particle& p : particles_) {
    p.position += p.velocity * fdt + 0.5f * g * fdt * fdt;
    p.velocity += g * fdt;
    p.rotation += p.angularVelocity * fdt;
    p.age += fdt;
  }
  // Removing the dead before emission frees their places under maxParticles for this step's
  // births.
  std::erase_if(particles_, [](const Particle& p) { return p.age + kEpsilon >= p.lifetime; });

  if (emitting_) {
    const double from = time_;
    const double now = time_ + dt;
    const double end = settings.loop ? now : std::min(now, static_cast<double>(settings.duration));
    if (settings.emission) {
      const double rate = settings.rateOverTime;
      if (rate > 0 && end > from) {
        const double before = rateCount_;
        const double after = before + rate * (end - from);
        int births = 0;
        // Births fall where the running count passes whole numbers. At rate 10, a first step of
        // 0.25 s counts to 2.5 and spawns particles 1 and 2 with ages 0.15 and 0.05; the next step
        // begins at 3.
        for (double k = std::floor(before + kEpsilon) + 1;
             k <= after + kEpsilon && births < settings.maxParticles; ++k, ++births) {
          Spawn(emitterToWorld, now - (from + (k - before) / rate), g);
        }
        // Advances by the full amount even when the loop stopped at maxParticles, so skipped
        // births are dropped rather than carried into later steps.
        rateCount_ = after;
      }
      EmitBursts(from, end, now, emitterToWorld, g);
    }
    if (!settings.loop && now + kEpsilon >= settings.duration) emitting_ = false;
  }
  time_ += dt;
  fresh_ = false;
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
