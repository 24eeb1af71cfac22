/*
 * Plays a button's show, hide and press animations as named routines, which lets other code ask by
 * name whether one is running. A tap goes from f_Up through IEClik and Squash to C_UI::f_Clik with
 * the button's `e_enum`.
 */
#include "game/shell/button.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

void C_Button::f_Activ(bool _activ) {
  // While a show or hide runs, its target counts as the state.
  bool shown = IsRoutineRunning("IEActiv") ? wantShown_ : gameObject().activeSelf();
  if (shown == _activ) return;
  StopRoutine("IEActiv");
  f_OffOnCollider(false);
  // Needed for a hide as well: the object stays active while it shrinks, and IEActiv switches it
  // off at the end.
  gameObject().SetActive(true);
  wantShown_ = _activ;
  StartRoutine("IEActiv", IEActiv(_activ));
}

engine::Routine C_Button::IEActiv(bool _activ) {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 0, false);
  engine::AnimationCurve s = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(1, 0);
  for (float t = 0; t < 1;) {
    // Takes about a third of a second. With 0.1 s frames t runs 0.3, 0.6, 0.9, 1.2, so the last
    // sample can lie past 1.
    t += 3 * engine::Time::deltaTime();
    float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  if (_activ) {
    f_DoneActiv();
    mt_trans->SetLocalScale({1, 1, 1});
  } else {
    f_DoneDiactiv();
  }
  f_OffOnCollider(_activ);
  gameObject().SetActive(_activ);
}

void C_Button::f_Up(engine::Vec2 _pos) {
  if (glm::distance(m_clik, _pos) < 0.1f) StartRoutine("IEClik", IEClik());
}

engine::Routine C_Button::Squash() {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, false);
  engine::AnimationCurve s = C_Curve::f_GetCurve(1, 0.95f, 1, 0.5f);
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  mt_trans->SetLocalScale({1, 1, 1});
}

engine::Routine C_Button::IEClik() {
  // The action waits until the squash has finished and the scale is back at 1.
  co_await StartRoutine("Squash", Squash());
  C_UI::mc_this.Call(&C_UI::f_Clik, e_enum);
}
