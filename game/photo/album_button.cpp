/*
 * Pops an album button in with its collider off, then passes a press and lift at nearly the same
 * spot to the album as a click with m_idButton.
 */
#include "game/photo/album_button.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/stage_album.h"

void C_ButtonAlbom::f_Activ() {
  StopRoutine("IEActiv");
  mt_trans->SetLocalScale({0, 0, 1});
  f_OffOnCollider(false);
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv());
}

engine::Routine C_ButtonAlbom::IEActiv() {
  engine::AnimationCurve pop = C_Curve::f_GetActivScale();
  for (float t = 0; t < 1;) {
    t += 4 * engine::Time::deltaTime();
    const float s = pop.Evaluate(t);
    mt_trans->SetLocalScale({s, s, 1});
    co_await engine::NextFrame();
  }
  // The loop ends once t reaches or passes 1, so the exact full size is set here before touches
  // are allowed.
  mt_trans->SetLocalScale({1, 1, 1});
  f_OffOnCollider(true);
}

void C_ButtonAlbom::f_Down(engine::Vec2 _pos) {
  m_clik = _pos;
  mt_trans->SetLocalScale({0.9f, 0.9f, 1});
}

void C_ButtonAlbom::f_Up(engine::Vec2 _pos) {
  mt_trans->SetLocalScale({1, 1, 1});
  if (glm::distance(m_clik, _pos) < 0.1f) C_MG_Albom::mc_this.Call(&C_MG_Albom::f_ReactClik, m_idButton);
}
