#include "game/shell/stage_album.h"

#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

C_MG_Albom::~C_MG_Albom() {
  if (mc_this == this) mc_this = nullptr;
}

void C_MG_Albom::f_Init() {
  if (!mc_this) mc_this = this;
  A_Level::f_Init();
}

engine::Routine C_MG_Albom::IEActiv() {
  if (C_Sound::mc_this) C_Sound::mc_this->f_SetBG();
  co_await engine::WaitSeconds(0.5);
  if (C_UI::mc_this) C_UI::mc_this->f_ActivButton(true, 6);
  if (C_TouchController::mc_this) C_TouchController::mc_this->f_DoneTouch(true);
}

engine::Routine C_MG_Albom::IEDiactiv() {
  if (C_UI::mc_this) C_UI::mc_this->f_ActivButton(false, 6);
  co_await engine::WaitSeconds(0.5);
}
