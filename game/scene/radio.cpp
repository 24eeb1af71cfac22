#include "game/scene/radio.h"

#include "engine/core/game_object.h"
#include "game/shell/sound.h"

void C_Radio::Show(bool _playing) {
  if (mg_particle) mg_particle->SetActive(_playing);
  if (ma_anim) ma_anim->SetTrigger(_playing ? "Work" : "Idle");
}

void C_Radio::f_Init() {
  StopRoutine("IEClik");
  f_OffOnCollider(true);
  Show(C_Sound::mc_this && C_Sound::mc_this->f_GetWorkSound());
}

void C_Radio::f_Down(engine::Vec2 /*_pos*/) {
  if (IsRoutineRunning("IEClik")) return;
  if (ma_anim) ma_anim->SetTrigger("Clik");
  StartRoutine("IEClik", IEClik());
}

engine::Routine C_Radio::IEClik() {
  f_OffOnCollider(false);
  co_await engine::WaitSeconds(kSwitchDelay);
  Show(C_Sound::mc_this && C_Sound::mc_this->f_Radio());
  f_OffOnCollider(true);
}
