/*
 * Pops a picture in from scale 0, then keeps it pulsing. f_Activ starts a routine that plays the
 * pop-in and ends in f_Reset, which sets m_work and so hands the scale over to Update. Both read
 * ac_work, so m_work stays false until the pop-in is done.
 */
#include "game/gifts/gifts_wait.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"

void C_GiftsWait::f_Init() {
  StopRoutine("IEActiv");
  m_work = false;
  transform().SetLocalScale({0, 0, 1});
  gameObject().SetActive(false);
}

void C_GiftsWait::f_Activ() {
  gameObject().SetActive(true);
  m_work = false;
  ac_work = C_Curve::f_GetActivScale();
  StopRoutine("IEActiv");
  StartRoutine("IEActiv", IEActiv());
}

engine::Routine C_GiftsWait::IEActiv() {
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    const float v = ac_work.Evaluate(t);
    transform().SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  f_Reset();
}

void C_GiftsWait::f_Reset() {
  const float depth = GameRandom::Range(0.95f, 1.05f);
  ac_work = C_Curve::f_GetCurve(1, depth, 1, 0.5f);
  m_speed = GameRandom::Range(0.2f, 0.4f);
  m_time = 0;
  m_work = true;
}

void C_GiftsWait::Update() {
  if (!m_work) return;
  m_time += m_speed * engine::Time::deltaTime();
  // The new breath starts at m_time 0, so the value read below already comes from its curve.
  if (m_time > 1) f_Reset();
  const float v = ac_work.Evaluate(m_time);
  transform().SetLocalScale({v, v, 1});
}
