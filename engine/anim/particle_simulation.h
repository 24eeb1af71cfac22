// The particle simulation behind ParticleSystem, kept apart from drawing so it can be stepped and checked
// on its own.
//
//   ParticleSimulation sim;
//   sim.settings.rateOverTime = 20;
//   sim.settings.bursts = {{0, 10}};
//   sim.Play();
//   sim.Step(dt, emitterToWorld);   // every frame
//
// Timing is exact: rate emission puts particle n of the play at n / rate seconds, a burst at its time in
// every cycle of `duration`, and each new particle starts as old as the time since its birth moment, so a
// particle lives exactly its lifetime whatever the frame rate. Gravity is integrated exactly (constant
// acceleration). The same seed replays the same particles.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/anim/min_max.h"
#include "engine/anim/random.h"
#include "engine/core/math.h"

namespace engine {

enum class SimulationSpace {
  Local,  // particles move with the emitter
  World,  // particles stay where they were born
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
};

struct ParticleSettings {
  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  MinMaxFloat startLifetime{5};
  MinMaxFloat startSpeed{5};     // scene units per second
  MinMaxFloat startSize{1};      // scene units (the sprite's width)
  MinMaxFloat startRotation{0};  // degrees
  MinMaxFloat rotationSpeed{0};  // degrees per second
  MinMaxColor startColor;
  Vec2 gravity{0, 0};  // scene units per second², in world space
  SimulationSpace space = SimulationSpace::Local;
  int maxParticles = 1000;
  uint64_t seed = 1;

  bool emission = true;  // rate and bursts; Emit(n) works either way
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  // Where particles start, in the emitter's space: within `shapeRadius` of its origin, heading in a
  // direction within ±shapeArc/2 degrees of shapeAngle (90 = up).
  float shapeRadius = 0;
  float shapeAngle = 90;
  float shapeArc = 0;

  // Multipliers over a particle's life (0 = born, 1 = dies); empty means 1 / white.
  AnimationCurve sizeOverLifetime;
  Gradient colorOverLifetime;
};

struct Particle {
  Vec3 position{0};  // in the simulation space
  Vec3 velocity{0};
  float rotation = 0;  // degrees
  float angularVelocity = 0;
  float size = 1;
  Color color;
  float age = 0;
  float lifetime = 1;

  float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleSimulation {
 public:
  ParticleSettings settings;

  // Starts emitting from time 0 (a system that is playing restarts its cycle; live particles stay). The
  // random sequence starts from settings.seed at the first Play or Emit and whenever the seed changes.
  void Play();
  // Stops emitting and playing; particles alive live on (and keep moving) unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Adds `count` particles now, whether playing or not.
  void Emit(int count, const Mat4& emitterToWorld);
  // Advances by `dt` seconds. `emitterToWorld` places new particles (and turns gravity into the emitter's
  // space for local simulation).
  void Step(double dt, const Mat4& emitterToWorld);

  // From Play until Stop, or until a non-looping cycle has ended and its last particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds since Play.
  double time() const { return time_; }

  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

 private:
  void SeedIfNeeded();
  void Spawn(const Mat4& emitterToWorld, double age, const Vec3& gravity);
  void EmitBursts(double from, double end, double now, const Mat4& emitterToWorld, const Vec3& gravity);
  Vec3 Gravity(const Mat4& emitterToWorld) const;

  std::vector<Particle> particles_;
  Random rng_;
  bool seeded_ = false;
  uint64_t seededWith_ = 0;
  double time_ = 0;
  double rateCount_ = 0;  // rate × emitting time so far: particle n is born when it passes n
  bool emitting_ = false;
  bool playing_ = false;
  bool fresh_ = false;  // the next step includes time 0 itself (bursts at 0)
};

}  // namespace engine
