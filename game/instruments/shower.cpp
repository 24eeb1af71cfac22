/*
 * Moves the shower rig and lets its water act on hair and bubbles. Both flights and the finger's
 * drag go through f_SetMuve, so head, hose and outlet stay together. The finger stops a running
 * flight when it lands, and lifting it starts the flight back to the start target. m_used stays
 * true through the flight away until f_Init clears it. The water's trigger is enabled only while
 * the finger is down, and C_ShowerDetect answers its contacts.
 */
#include "game/instruments/shower.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/characters/hair.h"
#include "game/characters/hairs_controller.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/instrument_client.h"
#include "game/shell/curve.h"
#include "game/shell/sound.h"

using engine::Vec2;
using engine::Vec3;

void C_Shower::Awake() {
  C_Touch::Awake();
}

engine::Transform& C_Shower::f_Head() {
  if (!mt_trans) mt_trans = &transform();
  return *mt_trans;
}

void C_Shower::f_SetMuve(float _x, float _y, float _distanceOffset) {
  f_Head().SetPosition({_x, _y, f_Head().position().z});
  const Vec3 head = f_Head().position();
  if (mt_showerHose) mt_showerHose->SetPosition({head.x, kHoseTop, head.z + 0.1f});
  if (mt_shower) mt_shower->SetPosition({head.x, head.y - kOutletDrop, head.z});
  if (!ms_spriteRenderer) return;
  // Hidden far above the screen, and whenever the head is at or above the hose's upper end (a finger at
  // the very top): a hose hanging below the head would show there.
  if (f_Head().localPosition().y > kHoseHideHeight || head.y >= kHoseTop) {
    ms_spriteRenderer->SetVisible(false);
    return;
  }
  ms_spriteRenderer->SetVisible(true);
  const Vec3 top = mt_showerHose ? mt_showerHose->position() : Vec3(head.x, kHoseTop, head.z);
  const float length = glm::length(Vec2(top.x - head.x, top.y - head.y)) + _distanceOffset;
  ms_spriteRenderer->SetSize({kHoseWidth, std::max(length, 0.0f)});
}

void C_Shower::f_OnOffParticle(bool _activ) {
  if (mp_particle) mp_particle->settings().emission = _activ;
  if (mp_particleSteam) mp_particleSteam->settings().emission = _activ;
  if (mc_collider2D) mc_collider2D->SetEnabled(_activ);
}

// Also the last step of the flight away, so water, scale and m_used are reset there too.
void C_Shower::f_Init() {
  m_used = false;
  if (mt_targetOff) {
    const Vec3 off = mt_targetOff->position();
    f_SetMuve(off.x, off.y, 0.1f);
  }
  f_OnOffParticle(false);
  if (mt_showerScale) mt_showerScale->SetLocalScale({1, 1, 1});
}

void C_Shower::f_Activ() {
  // IEWork(true) returns at once while m_used is true, and it still is after a stroke. Without
  // this reset the head would stay where the finger left it.
  m_used = false;
  StopRoutine("IEDiactiv");
  StartRoutine("IEWork", IEWork(true));
}

engine::Routine C_Shower::IEWork(bool _work) {
  if (m_used == _work) co_return;
  m_used = _work;
  const Vec3 from = f_Head().position();
  // With no target set the flight goes from the head's place to itself, and just the bounce is
  // seen.
  const Vec3 to = mt_targetStart ? mt_targetStart->position() : from;
  const engine::AnimationCurve x = C_Curve::f_GetCurve(from.x, to.x);
  const engine::AnimationCurve y = C_Curve::f_GetCurve(from.y, to.y);
  float step = 0;
  for (;;) {
    step += 4 * engine::Time::deltaTime();
    if (step >= 1) break;
    f_SetMuve(x.Evaluate(step), y.Evaluate(step), 0.15f);
    co_await engine::NextFrame();
  }
  // The loop leaves before placing the head once step reaches 1, so the exact end point is set
  // here, with the shorter hose offset. The flight takes about a quarter of a second, the bounce
  // after it a third.
  f_SetMuve(x.Evaluate(1), y.Evaluate(1), 0.1f);
  const engine::AnimationCurve bounce = C_Curve::f_GetCurve(1, 1.1f, 1, 0.5f);
  step = 0;
  for (;;) {
    step += 3 * engine::Time::deltaTime();
    const float b = bounce.Evaluate(std::min(step, 1.0f));
    if (mt_showerScale) mt_showerScale->SetLocalScale({b, b, 1});
    if (step >= 1) break;
    co_await engine::NextFrame();
  }
}

void C_Shower::f_ShowerDiactiv() {
  if (!m_used) return;
  // Both routines place the head, so the flight in must end before the flight out begins.
  StopRoutine("IEWork");
  StartRoutine("IEDiactiv", IEDiactiv());
}

engine::Routine C_Shower::IEDiactiv() {
  const Vec3 from = f_Head().position();
  const Vec3 to = mt_targetOff ? mt_targetOff->position() : from;
  const engine::AnimationCurve x = C_Curve::f_GetCurve(from.x, to.x);
  const engine::AnimationCurve y = C_Curve::f_GetCurve(from.y, to.y);
  float step = 0;
  for (;;) {
    step += 6 * engine::Time::deltaTime();
    if (step >= 1) break;
    f_SetMuve(x.Evaluate(step), y.Evaluate(step), 0.15f);
    co_await engine::NextFrame();
  }
  f_Init();
}

void C_Shower::f_Down(Vec2 /*_pos*/) {
  C_Sound::mc_this.Call(&C_Sound::f_Instrument, kSound);
  f_OnOffParticle(true);
  // The finger takes over from a flight in either direction. A bounce cut short would leave the
  // head at a size between 1 and 1.1, hence the scale is put back next.
  StopAllRoutines();
  if (mt_showerScale) mt_showerScale->SetLocalScale({1, 1, 1});
  // Needed for a later f_ShowerDiactiv, which does nothing while this is false.
  m_used = true;
}

void C_Shower::f_Drag(Vec2 _pos) {
  f_SetMuve(_pos.x, _pos.y + 0.1f, 0.2f);
}

void C_Shower::f_Up(Vec2 /*_pos*/) {
  C_Sound::mc_this.Call(&C_Sound::f_StopInstrument);
  f_OnOffParticle(false);
  InstrumentClient::f_SetWorkInstrument(false, E_Instrument::shower);
  C_HairsController::mc_this.Call(&C_HairsController::f_DoneWorkInstrument);
  // The flight back starts from wherever the head is now, which is why the finger's last position
  // is not needed.
  f_Activ();
  C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::game, 0);
}

// --- the instrument object ---

void C_ShowerMuve::f_DownInstrument(Vec3 _pos) {
  if (C_Shower* s = c_shower.get()) s->f_Down({_pos.x, _pos.y});
}

void C_ShowerMuve::f_DragInstrument(Vec3 _pos) {
  if (C_Shower* s = c_shower.get()) s->f_Drag({_pos.x, _pos.y});
}

void C_ShowerMuve::f_UpInstrument() {
  if (C_Shower* s = c_shower.get()) s->f_Up({0, 0});
}

// --- the water ---

void C_ShowerDetect::OnTriggerStay2D(engine::Collider2D& _other) {
  // A strand held under the running water stays wet: once its wet look has dried it is rinsed again.
  if (!_other.CompareTag("Hair")) return;
  C_Hair* hair = _other.GetComponent<C_Hair>();
  // Contact is reported again and again while it lasts; the wet test keeps the strand from being
  // rinsed anew each time.
  if (hair && !hair->f_Wet()) {
    const Vec3 p = transform().position();
    hair->f_Shower({p.x, p.y});
  }
}

void C_ShowerDetect::OnTriggerEnter2D(engine::Collider2D& _other) {
  if (_other.CompareTag("Hair")) {
    if (C_Hair* hair = _other.GetComponent<C_Hair>()) {
      const Vec3 p = transform().position();
      hair->f_Shower({p.x, p.y});
    }
  } else if (_other.CompareTag("Bubble")) {
    if (C_Buble* bubble = _other.GetComponent<C_Buble>()) bubble->f_Shower();
  }
}
