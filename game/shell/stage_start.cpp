#include "game/shell/stage_start.h"

#include "game/shell/game_manager.h"
#include "game/shell/game_state.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

namespace {
void Touch(bool on) {
  if (C_TouchController::mc_this) C_TouchController::mc_this->f_DoneTouch(on);
}
void Button(bool on, int id) {
  if (C_UI::mc_this) C_UI::mc_this->f_ActivButton(on, id);
}
}  // namespace

C_MG_Start::~C_MG_Start() {
  if (mc_this == this) mc_this = nullptr;
}

void C_MG_Start::f_Init() {
  if (!registered_) {
    registered_ = true;
    if (!mc_this) mc_this = this;
    m_openGift = false;
  }
  if (mg_chcracterScroll) mg_chcracterScroll->SetActive(false);
  A_Level::f_Init();
}

A_Level* C_MG_Start::f_Activ() {
  Button(false, 11);
  if (mg_chcracterScroll) mg_chcracterScroll->SetActive(true);
  return A_Level::f_Activ();
}

engine::Routine C_MG_Start::IEActiv() {
  Touch(false);
  if (C_Sound::mc_this) C_Sound::mc_this->f_SetBG();
  co_await engine::WaitSeconds(0.1);
  StartRoutine("IEActivButton", IEActivButton());
  // No daily gift is waiting until the gifts part of the game is in the scene.
  Touch(true);
  if (C_Sound::mc_this) C_Sound::mc_this->f_Character(E_GameState::start, 2);
}

engine::Routine C_MG_Start::IEActivButton() {
  Button(true, 13);
  co_await engine::WaitSeconds(0.1);
  Button(true, 0);
  co_await engine::WaitSeconds(0.1);
}

void C_MG_Start::f_ReactClik(int /*_idClik*/) {
  StopRoutine("IEActiv");
  // Until the roster keeps saved looks, every client starts with her start look.
  f_ChoiseNewCharacter(true);
}

void C_MG_Start::f_ActivChoseNew(bool _activ) {
  if (!_activ) f_Activ();
}

void C_MG_Start::f_ChoiseNewCharacter(bool /*_new*/) {
  Touch(false);
  if (C_GameMananger::mc_this) C_GameMananger::mc_this->f_ChoiseLevel(2);
}

engine::Routine C_MG_Start::IEDiactiv() {
  StopRoutine("IEActiv");
  Button(false, 0);
  Button(false, 13);
  Button(false, 14);
  co_await engine::WaitSeconds(0.4);
}
