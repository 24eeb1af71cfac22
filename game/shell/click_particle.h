// The sparkle that follows the player's finger while it is down (systems 0 and 1 glow and twinkle once
// shown, systems 2 and 3 trail sparkles and stars while the finger is held), and the holder of the
// celebration effects.
#pragma once
#include <array>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

class C_ClikParticle : public engine::Component {
 public:
  engine::Ref<engine::Transform> mt_trans;
  std::array<engine::ParticleSystem*, 4> mp_particle{};

  void f_ActivParticle(bool activ);
  // Moves the effect under the pointer, keeping its depth.
  void f_SetPos();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Park();
};

class C_Particle : public engine::Component {
 public:
  static inline engine::Service<C_Particle> mc_this{"C_Particle"};
  ~C_Particle() override { mc_this.Unregister(this); }
  std::vector<engine::GameObject*> mg_particle;  // at least three effect objects

  // Registers the instance and hides effects 0 and 1.
  void f_Init();
  // Shows effects 1 and 2.
  void f_Salute();
};
