/*
 * Gives an extension piece the strand operations in a stiffer form. Towel, comb and dryer tilt it
 * through f_SetTilt, which takes its limited angle from f_TiltFrom; scissors and growth step the
 * natural length m_yScaleHair and display it at once. f_Init has to run first, because it sets the
 * transforms and the picture the others work on.
 */
#include "game/characters/hair_tail.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/instruments/bubbles.h"

using engine::Vec2;
using engine::Vec3;

void C_HairTail::f_Init() {
  mt_trans = &transform();
  mt_transParent = mt_trans;
  f_FitPicture(m_drawSize);

  f_StopWet();
  f_Clear();
  gameObject().SetActive(false);
  m_yScaleHair = 1;
  m_used = m_usedCombo = false;
  if (m_xScale == 0) m_xScale = 1;
  mt_trans->SetLocalScale({m_xScale, 1, 1});
  mt_trans->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  if (!m_look && a_looks) m_look = a_looks->f_GetHair(e_hairPlase, m_idGardient);
  f_RefreshSprite();
}

void C_HairTail::f_Clear() {
  C_BubleController* pool = C_BubleController::mc_this.get();
  for (C_Buble* bubble : c_bubble) {
    // A bubble the pool has since washed off or moved to another strand is no longer ours to free.
    if (pool && bubble && bubble->m_used && bubble->transform().parent() == &transform())
      bubble->f_Init(pool->f_GetTransform());
  }
  c_bubble.clear();
}

void C_HairTail::f_Place(int _idClient) {
  auto it = md_anchorClient.find(_idClient);
  transform().SetLocalPosition(it != md_anchorClient.end() ? it->second : m_anchor);
}

// With the default limit of 10, a strand angle of 60 gives a tilt of 6, while 150 gives 15 and is
// held at 10.
float C_HairTail::f_TiltFrom(Vec3 _pos, bool _away) const {
  const float phi = f_DirectionAngle(transform().position(), _pos, _away) / 10;
  return std::clamp(phi, -m_maxRotate, m_maxRotate);
}

float C_HairTail::f_Tilt() const {
  float z = engine::Transform::QuatToEuler(transform().localRotation()).z;
  while (z > 180) z -= 360;
  while (z <= -180) z += 360;
  return z;
}

// Sets the world rotation, so under a leaning head the local angle that f_Tilt reads differs from
// this one.
void C_HairTail::f_SetTilt(Vec3 _pos, bool _away) {
  transform().SetRotation(engine::Transform::EulerToQuat({0, 0, f_TiltFrom(_pos, _away)}));
}

void C_HairTail::f_Shower(Vec2 /*_pos*/) {
  m_used = m_usedCombo = false;
  f_SetLength(m_yScaleHair);
  transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  f_StartWet();
}

void C_HairTail::f_Towel(Vec3 _pos) {
  f_SetTilt(_pos, true);
  f_Dry();
}

void C_HairTail::f_Combo(Vec3 _pos) {
  f_SetTilt(_pos, true);
}

void C_HairTail::f_ComboPos(Vec2 /*_pos*/) {}

// Cuts 0.5 per second whatever the blades' position. The step that crosses the minimum is pulled
// back and reports no cut: 0.605 less 0.01 is 0.595, which becomes 0.6 with work false.
S_ScissorInfo C_HairTail::f_Scissors(Vec3 /*_pos*/) {
  bool work = false;
  if (f_Length() > m_minMaxScale.x) {
    m_yScaleHair = f_Length() - 0.5f * engine::Time::deltaTime();
    f_SetLength(m_yScaleHair);
    work = true;
  }
  if (f_Length() < m_minMaxScale.x) {
    m_yScaleHair = m_minMaxScale.x;
    f_SetLength(m_yScaleHair);
    work = false;
  }
  return f_CutInfo(work);
}

void C_HairTail::f_UsedHairdryer(Vec3 _pos) {
  f_SetTilt(_pos, false);
  f_Dry();
}

void C_HairTail::f_HairExtensions() {
  if (f_Length() >= m_minMaxScale.y) return;
  m_yScaleHair += 0.1f * engine::Time::deltaTime();
  f_SetLength(m_yScaleHair);
}

// A bubble is listed once, so f_Clear does not hand it back twice.
void C_HairTail::f_AddBubble(C_Buble* _bubble) {
  if (_bubble && std::find(c_bubble.begin(), c_bubble.end(), _bubble) == c_bubble.end())
    c_bubble.push_back(_bubble);
}
