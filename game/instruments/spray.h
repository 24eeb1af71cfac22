// The two colour cans on the spray group of station 3: the plain can shows the spray colour, the
// gradient can the picture of the chosen gradient. They are never tapped themselves: the group lifts,
// hovers and lowers them. When the colour (or gradient) changes, the can shakes ("Work"), clicks and
// gives a puff in the new colour; a can whose colour is unchanged stays quiet.
//
//   can.f_Init();         // at every salon start: puff hidden, colour from the controller, at rest
//   controller.mc_usedColorSpray = picked;
//   can.f_SetNewColor();  // restarts the colour animation (only the last of a quick run finishes)
#pragma once
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/instruments/button_instrument.h"

class C_Spray : public C_ButtonInstrumentAnimation {
 public:
  engine::ParticleSystem* mp_particle = nullptr;        // the puff
  engine::SpriteRenderer* ms_spriteRenderer = nullptr;  // the can's colour part

  void f_Init() override;
  // The cans take no taps: the group does.
  void f_Down(engine::Vec2 /*_pos*/) override {}
  void f_Up(engine::Vec2 /*_pos*/) override {}
  engine::Routine IEAnimationWork() override;

  // Restarts the colour animation.
  virtual void f_SetNewColor();
  // The can and its puff take the controller's spray colour.
  virtual void f_SetColor();

 protected:
  // The click and the puff of a changed colour.
  void f_Puff();
};

class C_SprayGradient : public C_Spray {
 public:
  std::vector<engine::SpritePtr> ms_sprite;  // the can picture of gradient n at n - 1
  int m_idGradient = -1;                     // the gradient shown, as an index of ms_sprite

  engine::Routine IEAnimationWork() override;
  void f_SetNewColor() override;
  void f_SetColor() override;
};
