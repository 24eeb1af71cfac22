// C_ChoiseButtonGroup: A station tab: a tap moves the salon to its station (C_BGMuver::f_MuveBG); the tab of
// the current station shows its chosen picture and pops (its animator's "Pressed", or a short bounce without
// one).
#pragma once
#include <array>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/touch.h"

class C_ChoiseButtonGroup : public C_Touch {
 public:
  static constexpr float kPopScale = 1.18f;

  engine::Ref<engine::SpriteRenderer> ms_sr;
  std::array<engine::SpritePtr, 2> ms_sprite;  // 0 idle, 1 chosen
  engine::Ref<engine::Animator> ma_anim;       // may be empty
  int m_id = 0;                                // the station

  // Idle; keeps the tab shown.
  void f_Init() override { f_SetUsed(false); }
  void f_Up(engine::Vec2 _pos) override;
  // The chosen picture and the "Pressed" trigger when `_used`, else the idle picture.
  void f_SetUsed(bool _used);
  bool f_Used() const { return used_; }

 private:
  engine::Routine IEPop();
  bool used_ = false;
};
