/*
 * Plays the card's press, pop and gift animations as routines that scale mt_trans frame by frame,
 * while a_character takes the placement, visibility and cheer of the figure. A press runs from
 * f_Clik through IEClik, which awaits the squash, asks the roster whether the client is fresh and
 * ends in C_MG_Start::f_ReactClik. The pop reuses the same squash and random cheer without telling
 * the stage.
 */
#include "game/characters/character_choice.h"

#include "engine/core/time.h"
#include "game/characters/character_controller.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"
#include "game/shell/game_state.h"
#include "game/shell/level.h"
#include "game/shell/sound.h"
#include "game/shell/stage_start.h"
#include "game/shell/touch_controller.h"

void C_ChoiseCharacter::Awake() {
  if (!mt_trans) mt_trans = &transform();
}

void C_ChoiseCharacter::f_Init() {
  f_ActivCharacter(false, 0);
  mt_trans->SetLocalScale({1, 1, 1});
}

void C_ChoiseCharacter::f_ActivCharacter(bool _activ, int _parentId) {
  if (!a_character) return;
  // The placement comes first, so a figure that is being shown appears in its new place.
  a_character->f_SetParent(_parentId);
  a_character->f_Init(_activ);
}

void C_ChoiseCharacter::f_Activ() {
  if (gameObject().activeInHierarchy()) StartRoutine("IEActiv", IEActiv());
}

void C_ChoiseCharacter::f_Clik() {
  StartRoutine("IEClik", IEClik());
}

void C_ChoiseCharacter::f_ActivGift(bool _activ) {
  // Shown in both directions: on a shrink the figure must stay visible until IEActivGift hides it
  // at the end.
  if (a_character) a_character->f_Init(true);
  StartRoutine("IEActivGift", IEActivGift(_activ));
}

void C_ChoiseCharacter::RandomCheer() {
  if (a_character) a_character->f_SetAnimation(static_cast<E_Animation>(GameRandom::Range(1, 3)));
}

engine::Routine C_ChoiseCharacter::Squash() {
  engine::AnimationCurve x = C_Curve::f_GetCurve(1, 1.1f, 1, 0.5f);
  engine::AnimationCurve y = C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f);
  for (float t = 0; t < 1;) {
    // The step comes before the evaluation, so the last frame is drawn at t of 1 or more. With
    // frames of 0.1 s, t runs 0.3, 0.6, 0.9, 1.2, which makes four frames.
    t += 3 * engine::Time::deltaTime();
    mt_trans->SetLocalScale({x.Evaluate(t), y.Evaluate(t), 1});
    co_await engine::NextFrame();
  }
  // The last t usually passes 1, so the resting scale is set exactly instead of relying on the
  // curve's end.
  mt_trans->SetLocalScale({1, 1, 1});
}

engine::Routine C_ChoiseCharacter::IEClik() {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, false);
  C_Sound::mc_this.Call(&C_Sound::f_Clik, 6, false);
  co_await StartRoutine("Squash", Squash());
  C_Sound::mc_this.Call(&C_Sound::f_ChoiseCharacter);
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  // Without a roster the client counts as fresh, so the cheer and the wait still run.
  const bool fresh = !roster || roster->f_NewCaracterReturn(m_idCharacter);
  if (fresh) {
    RandomCheer();
    C_Sound::mc_this.Call(&C_Sound::f_Character, E_GameState::start, 1);
    co_await engine::WaitSeconds(1);
  }
  C_MG_Start::mc_this.Call(&C_MG_Start::f_ReactClik, m_idCharacter);
}

engine::Routine C_ChoiseCharacter::IEActiv() {
  co_await StartRoutine("Squash", Squash());
  RandomCheer();
}

engine::Routine C_ChoiseCharacter::IEActivGift(bool _activ) {
  engine::AnimationCurve s = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(1, 0);
  for (float t = 0; t < 1;) {
    t += 4 * engine::Time::deltaTime();
    const float v = s.Evaluate(t);
    mt_trans->SetLocalScale({v, v, 1});
    co_await engine::NextFrame();
  }
  // Hiding waits for the end of the scaling; on a pop in this repeats the shown state.
  if (a_character) a_character->f_Init(_activ);
}
