/*
 * Handles a tap on the radio: the animation or squash starts at once, while IEClik waits, switches
 * the track and updates the look.
 */
#include "game/scene/radio.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/shell/curve.h"
#include "game/shell/sound.h"

void C_Radio::Show(bool _playing) {
  if (mg_particle) mg_particle->SetActive(_playing);
  if (ma_anim) ma_anim->SetTrigger(_playing ? "Work" : "Idle");
}

void C_Radio::f_Init() {
  StopRoutine("IEClik");
  // A switch stopped during its wait leaves the collider off, so it is turned on again here.
  f_OffOnCollider(true);
  const C_Sound* sound = C_Sound::mc_this.get();
  Show(sound && sound->f_GetWorkSound());
}

void C_Radio::f_Down(engine::Vec2 /*_pos*/) {
  // Drops taps during a switch. The squash takes 1/3 s, less than the switch delay, so two
  // squashes do not overlap.
  if (IsRoutineRunning("IEClik")) return;
  if (ma_anim) {
    ma_anim->SetTrigger("Clik");
  } else {
    StartRoutine("IESquash", IESquash());
  }
  StartRoutine("IEClik", IEClik());
}

engine::Routine C_Radio::IESquash() {
  engine::Transform& t = mt_trans ? *mt_trans : transform();
  const engine::AnimationCurve x = C_Curve::f_GetCurve(1, 1.12f, 1, 0.4f);
  const engine::AnimationCurve y = C_Curve::f_GetCurve(1, 0.86f, 1, 0.4f);
  for (float step = 0; step < 1;) {
    step += 3 * engine::Time::deltaTime();
    t.SetLocalScale({x.Evaluate(step), y.Evaluate(step), 1});
    co_await engine::NextFrame();
  }
  t.SetLocalScale({1, 1, 1});
}

engine::Routine C_Radio::IEClik() {
  f_OffOnCollider(false);
  co_await engine::WaitSeconds(kSwitchDelay);
  C_Sound* sound = C_Sound::mc_this.get();
  // Without a sound service the radio shows its idle look.
  Show(sound && sound->f_Radio());
  f_OffOnCollider(true);
}
