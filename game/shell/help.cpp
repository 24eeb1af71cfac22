/*
 * Drives the hint finger from one counter, m_idHelp, which is stored whenever it changes.
 * f_ActivHelp starts WaitHelp, and after 2 s that picks the looping routine for the stage: IEClik
 * taps on the spot, IEMuve taps and then sweeps along ac_muveX and ac_muveY. f_StopHelp moves on
 * one stage and f_BreakHelp jumps to 2; both stop the routines by name and hide the finger.
 */
#include "game/shell/help.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/shell/curve.h"
#include "game/shell/storage_access.h"

C_Help::C_Help() {
  if (!_get) _get = this;
}

C_Help::~C_Help() {
  if (_get == this) _get = nullptr;
}

void C_Help::Store() {
  engine::StorageSystem* s = GameStorage();
  if (!s) return;
  s->prefs().SetInt(mk_help, m_idHelp);
  s->prefs().Save();
}

void C_Help::f_Init() {
  engine::StorageSystem* s = GameStorage();
  // Without storage the stage is 0, so the tap hint is due again.
  m_idHelp = s ? s->prefs().GetInt(mk_help, 0) : 0;
  if (m_idHelp == 1) {
    m_idHelp = 2;
    Store();
  }
  f_InitHelp();
}

void C_Help::f_InitHelp() {
  gameObject().SetActive(false);
  if (mt_finger) mt_finger->gameObject().SetActive(false);
  if (mg_particle) mg_particle->SetActive(false);
}

void C_Help::f_ActivHelp() {
  if (m_idHelp > 0) return;
  gameObject().SetActive(true);
  StartRoutine("WaitHelp", WaitHelp());
}

void C_Help::f_ActivHelp(engine::Vec2 _posStar, engine::Vec2 _posDone) {
  ac_muveX = C_Curve::f_GetCurve(_posStar.x, _posDone.x);
  ac_muveY = C_Curve::f_GetCurve(_posStar.y, _posDone.y);
  FingerAt(_posStar.x, _posDone.y);
  gameObject().SetActive(true);
  StartRoutine("WaitHelp", WaitHelp());
}

void C_Help::StopHints() {
  StopRoutine("WaitHelp");
  StopRoutine("IEClik");
  StopRoutine("IEMuve");
}

// The first pick takes the stage from 0 to 1 and sweeps either the path from mDL_dragPath or the
// band from x = -0.2 to 0.2 at height 0.4.
void C_Help::f_StopHelp() {
  if (m_idHelp > 1 && !gameObject().activeSelf()) return;
  ++m_idHelp;
  Store();
  StopHints();
  f_InitHelp();
  std::array<engine::Vec2, 2> path{engine::Vec2{-0.2f, 0.4f}, engine::Vec2{0.2f, 0.4f}};
  if (mDL_dragPath)
    if (const auto hair = mDL_dragPath()) path = *hair;
  f_ActivHelp(path[0], path[1]);
}

void C_Help::f_BreakHelp() {
  m_idHelp = 2;
  Store();
  StopHints();
  f_InitHelp();
}

void C_Help::Update() {
  if (m_idHelp == 1 && engine::Input::pointerPressed()) f_BreakHelp();
}

void C_Help::FingerAt(float _x, float _y) {
  if (!mt_finger) return;
  mt_finger->SetPosition({_x, _y, mt_finger->position().z});
}

// From stage 2 on neither routine starts, so the finger stays hidden.
engine::Routine C_Help::WaitHelp() {
  co_await engine::WaitSeconds(2);
  if (m_idHelp == 1) {
    StartRoutine("IEMuve", IEMuve());
  } else if (m_idHelp == 0) {
    if (mt_startPos) FingerAt(mt_startPos->position().x, mt_startPos->position().y);
    StartRoutine("IEClik", IEClik(true));
  }
}

engine::Routine C_Help::IEClik(bool _repit) {
  if (mt_finger) mt_finger->gameObject().SetActive(true);
  if (ms_spriteRen) {
    // IEMuve leaves the finger faded out, so each tap restores full opacity.
    ms_spriteRen->SetColor(engine::Color::White());
    if (ms_sprite[0]) ms_spriteRen->SetSprite(ms_sprite[0]);
  }
  if (mg_particle) mg_particle->SetActive(false);  // shown again by the next press
  co_await engine::WaitSeconds(1);
  if (ms_spriteRen && ms_sprite[1]) ms_spriteRen->SetSprite(ms_sprite[1]);
  if (mg_particle) mg_particle->SetActive(true);
  if (_repit) {
    co_await engine::WaitSeconds(1);
    // Starts itself again under the same name, which StopHints relies on to end the loop.
    StartRoutine("IEClik", IEClik(true));
  }
}

// One round lasts about 4 s: 1 s raised, 1 s pressing, 1 s of sweep and 1 s of fading.
engine::Routine C_Help::IEMuve() {
  co_await StartRoutine("IEClik", IEClik(false));
  co_await engine::WaitSeconds(1);
  float t = 0;
  while (t < 1) {
    t += engine::Time::deltaTime();
    FingerAt(ac_muveX.Evaluate(t), ac_muveY.Evaluate(t));
    co_await engine::NextFrame();
  }
  t = 1;
  while (t > 0) {
    t -= engine::Time::deltaTime();
    if (ms_spriteRen) ms_spriteRen->SetColor({1, 1, 1, t});
    co_await engine::NextFrame();
  }
  // Back to the path's start, since the next round taps where the finger stands.
  FingerAt(ac_muveX.Evaluate(0), ac_muveY.Evaluate(0));
  StartRoutine("IEMuve", IEMuve());
}
