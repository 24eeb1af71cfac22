/*
 * Runs one gift picture as a single endless routine: a flight to m_posDone, a turn to m_rotate,
 * then a drift around that place. The flight starts from the current local position, so f_Init has
 * to put the picture back in the box before f_Activ replays it. Both methods stop the old routine
 * first, so two never move the same transform.
 */
#include "game/gifts/image_gift_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"

void C_ImageGiftMuve::f_Init() {
  StopRoutine("IEWork");
  mt_trans->SetLocalScale({0, 0, 1});
  mt_trans->SetLocalEulerAngles({0, 0, 0});
  mt_trans->SetLocalPosition({0, -1, 0});
  gameObject().SetActive(false);
}

void C_ImageGiftMuve::f_Activ(engine::SpritePtr _sprite) {
  if (ms_sr && _sprite) ms_sr->SetSprite(std::move(_sprite));
  gameObject().SetActive(true);
  StopRoutine("IEWork");
  StartRoutine("IEWork", IEWork());
}

engine::Routine C_ImageGiftMuve::IEWork() {
  const engine::Vec3 from = mt_trans->localPosition();
  const engine::AnimationCurve x = C_Curve::f_GetCurve(from.x, m_posDone.x);
  const engine::AnimationCurve y = C_Curve::f_GetCurve(from.y, m_posDone.y);
  const engine::AnimationCurve s = C_Curve::f_GetCurve(0, 1.1f, 1, 0.7f);
  for (float t = 0; t < 1;) {
    // Three per second, so the flight takes about a third of a second; the last step lands at or
    // past 1, where the curves must hold their end value.
    t += 3 * engine::Time::deltaTime();
    mt_trans->SetLocalPosition({x.Evaluate(t), y.Evaluate(t), 0});
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  const engine::AnimationCurve turn = C_Curve::f_GetCurve(0, m_rotate);
  for (float t = 0; t < 1;) {
    t += 3 * engine::Time::deltaTime();
    mt_trans->SetLocalEulerAngles({0, 0, turn.Evaluate(t)});
    co_await engine::NextFrame();
  }
  // The drift: a slow glide to a fresh point near its place, one every five seconds.
  for (;;) {
    const engine::Vec3 at = mt_trans->localPosition();
    // Measured from m_posDone and not from the current point, so the glides can't add up and carry
    // the picture away.
    const engine::Vec2 to{m_posDone.x + GameRandom::Range(-0.01f, 0.01f),
                          m_posDone.y + GameRandom::Range(-0.01f, 0.01f)};
    const engine::AnimationCurve dx = C_Curve::f_GetCurve(at.x, to.x);
    const engine::AnimationCurve dy = C_Curve::f_GetCurve(at.y, to.y);
    for (float t = 0; t < 1;) {
      t += 0.2f * engine::Time::deltaTime();
      mt_trans->SetLocalPosition({dx.Evaluate(t), dy.Evaluate(t), 0});
      co_await engine::NextFrame();
    }
  }
}
