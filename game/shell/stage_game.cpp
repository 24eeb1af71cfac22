/*
 * Opens and closes the salon stage through optional pointers and services, so a scene that lacks
 * one of them still runs. f_Init prepares the parts and hides the panel, f_Activ chooses the
 * client and shows the panel, IEActiv plays the opening over time and IEDiactiv the closing.
 * f_Activ turns touch off, and it comes back at the end of the client's walk or, with no client,
 * at the end of IEActiv.
 */
#include "game/shell/stage_game.h"

#include "game/characters/character_controller.h"
#include "game/instruments/instrument_client.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/salon_links.h"
#include "game/scene/bg_mover.h"
#include "game/scene/radio.h"
#include "game/scene/sky.h"
#include "game/shell/help.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

C_MG_Game::~C_MG_Game() {
  mc_this.Unregister(this);
}

void C_MG_Game::f_Init() {
  // f_Init may run again: the service registration and the help's own f_Init belong to the first
  // call, while the steps after this block are repeated on every call.
  if (!registered_) {
    registered_ = true;
    mc_this.RegisterIfEmpty(this);
    if (C_Help::_get) C_Help::_get->f_Init();
  }
  if (C_Help::_get) C_Help::_get->f_InitHelp();
  const S_SalonLinks& links = SalonLinks();
  if (links.f_initDeleteZone) links.f_initDeleteZone();
  if (links.f_initClickInfo) links.f_initClickInfo();
  if (c_instrumentController) c_instrumentController->f_Init();
  if (mg_panel) mg_panel->SetActive(false);
  if (links.f_hideItemsScaler) links.f_hideItemsScaler();
  A_Level::f_Init();
}

A_Level* C_MG_Game::f_Activ() {
  if (C_TouchController* touch = C_TouchController::mc_this.get()) touch->m_clik = false;
  if (c_bgMuver) c_bgMuver->f_Init();
  if (C_CharcaterController* roster = C_CharcaterController::mc_this.get()) {
    // The choice comes before the copy below, so the instruments get the client in use after it
    // and not the one before.
    roster->f_ChoiseCharacter();
    InstrumentClient::mc_character = roster->c_usedCharacter;
  }
  if (c_instrumentController) c_instrumentController->f_ActivAccesories(false);
  if (C_Sky* sky = C_Sky::mc_this.get()) {
    sky->f_Init();
    sky->f_ActivSky();
  }
  if (mg_panel) mg_panel->SetActive(true);
  return A_Level::f_Activ();
}

engine::Routine C_MG_Game::IEActiv() {
  C_Sound::mc_this.Call(&C_Sound::f_SetBG);
  // The client walks in with her hair; the end of her walk switches touch back on.
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  // Decided once, before the wait, so the same answer settles both whether a walk starts and who
  // turns touch back on.
  const bool walksIn = roster && roster->c_usedCharacter;
  if (walksIn) roster->f_ActivCharacter(false);
  if (SalonLinks().f_ActivMaskCharacter) SalonLinks().f_ActivMaskCharacter(false);
  if (c_radio) c_radio->f_Init();
  co_await engine::WaitSeconds(0.2);
  C_UI::mc_this.Call(&C_UI::f_ActivButton, true, 6);
  if (C_Help::_get) C_Help::_get->f_ActivHelp();
  // Without a client in the scene nobody walks in, so the stage switches touch on itself.
  if (!walksIn) C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, true);
}

engine::Routine C_MG_Game::IEDiactiv() {
  const S_SalonLinks& links = SalonLinks();
  if (links.f_hideItemsScaler) links.f_hideItemsScaler();
  if (links.f_closePhoto) links.f_closePhoto();
  C_UI::mc_this.Call(&C_UI::f_ActivButton, false, 6);
  co_await engine::WaitSeconds(0.4);
}
