#include "game/shell/stage_game.h"

#include "game/characters/character_controller.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

C_MG_Game::~C_MG_Game() {
  if (mc_this == this) mc_this = nullptr;
}

void C_MG_Game::f_Init() {
  if (!mc_this) mc_this = this;
  if (mg_panel) mg_panel->SetActive(false);
  A_Level::f_Init();
}

A_Level* C_MG_Game::f_Activ() {
  if (C_TouchController::mc_this) C_TouchController::mc_this->m_clik = false;
  if (C_CharcaterController::mc_this) C_CharcaterController::mc_this->f_ChoiseCharacter();
  if (mg_panel) mg_panel->SetActive(true);
  return A_Level::f_Activ();
}

engine::Routine C_MG_Game::IEActiv() {
  if (C_Sound::mc_this) C_Sound::mc_this->f_SetBG();
  // The client walks in with her hair; the end of her walk switches touch back on.
  C_CharcaterController* roster = C_CharcaterController::mc_this;
  const bool walksIn = roster && roster->c_usedCharacter;
  if (walksIn) roster->f_ActivCharacter(false);
  co_await engine::WaitSeconds(0.2);
  if (C_UI::mc_this) C_UI::mc_this->f_ActivButton(true, 6);
  // Without a client in the scene nobody walks in, so the stage switches touch on itself.
  if (!walksIn && C_TouchController::mc_this) C_TouchController::mc_this->f_DoneTouch(true);
}

engine::Routine C_MG_Game::IEDiactiv() {
  if (C_UI::mc_this) C_UI::mc_this->f_ActivButton(false, 6);
  co_await engine::WaitSeconds(0.4);
}
