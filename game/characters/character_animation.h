// The base of every client figure: the small figures of the start stage and the salon figure. It owns the
// figure's animator, the two animator controllers ([0] while the figure is shown, [1] while it is
// hidden) and the figure's placements.
//
//   figure.f_SetParent(1);                  // into placement 1 (parent, local position, scale)
//   figure.f_Init(true);                    // shown, animator on controller [0]
//   figure.f_SetAnimation(E_Animation::Happy);   // sets the trigger "Happy"; nothing while hidden
#pragma once
#include <array>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/characters/e_animation.h"
#include "game/characters/s_set_parent.h"

class A_CharacterAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> ma_anim;
  std::array<std::shared_ptr<const engine::AnimatorController>, 2> ma_controller;
  S_SetParent s_setParent;

  // Activates the figure's object, gives the animator controller [0] when `_activ` (else [1]), then
  // leaves the object active exactly when `_activ`.
  virtual void f_Init(bool _activ);
  // Sets the animator trigger named after `_enum` while the figure's object is active; else nothing.
  virtual void f_SetAnimation(E_Animation _enum);
  // Placement `_id`: re-parents s_setParent.mt_trans, local position m_pos[_id], scale (m_scale, m_scale,
  // 1). An id without a placement is logged and changes nothing.
  virtual void f_SetParent(int _id);

  // Whether a kiss (a random reaction) may start now: false on the hidden controller; while one of the
  // reaction states plays, only during a transition.
  bool f_WorkKiss() const;

 protected:
  void Awake() override;
};
