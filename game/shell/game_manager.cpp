/*
 * Brings the game up and moves it between stages. Start waits for the framework, OnZelkCreate
 * initialises the controllers and hands over to the intro, and f_DoneIntro opens stage 0. Later
 * switches run from f_ChoiseLevel through IEChoiseLevel, which closes the old stage and gives the
 * fader a callback to f_DoneFader, where the new stage opens. a_usedLevel carries the target stage
 * between those two steps.
 */
#include "game/shell/game_manager.h"

#include "engine/core/log.h"
#include "framework/core/zelk_interfaces.h"
#include "game/characters/character_controller.h"
#include "game/characters/hairs_controller.h"
#include "game/gifts/gift_controller.h"
#include "game/items/items_controller.h"
#include "game/shell/fader.h"
#include "game/shell/intro.h"
#include "game/shell/player_prefs.h"
#include "game/shell/sound.h"
#include "game/shell/ui.h"

C_GameMananger::~C_GameMananger() {
  mc_this.Unregister(this);
}

void C_GameMananger::Start() {
  mc_this.RegisterIfEmpty(this);
  if (Zelk::ZelkEntry::center) {
    OnZelkCreate();
    return;
  }
  // The answer may come after this object is gone, so the callback holds a Ref and checks it
  // instead of keeping a bare this.
  engine::Ref<C_GameMananger> self = this;
  Zelk::ZelkEntry::Create([self](Zelk::EZelkResult result) {
    if (result == Zelk::EZelkResult::_ERROR) {
      engine::LogError("C_GameMananger: the framework could not be created; the game scene stays idle");
      return;
    }
    if (C_GameMananger* m = self.get()) m->OnZelkCreate();
  });
}

void C_GameMananger::OnZelkCreate() {
  if (initialised_) return;  // a second answer
  initialised_ = true;
  if (Zelk::IFader* fader = Zelk::ZelkEntry::fader) {
    fader->StartingFrom50([] {
      if (!Zelk::ZelkEntry::center) return;
      Zelk::IZelkAds* ads = Zelk::ZelkEntry::center->iAds();
      if (ads) ads->BannerSetFon(ads->BannerShow());
    });
  }
  if (c_playerPrefs) c_playerPrefs->f_Init();
  if (c_gift) c_gift->f_Init();
  if (c_sound) c_sound->f_Init();
  if (c_hairsController) c_hairsController->f_Init();
  if (c_characterController) c_characterController->f_Init();
  if (c_itemsController) c_itemsController->f_Init();
  f_InitLevels();
  C_Fader::mc_this.Call(&C_Fader::f_Init);
  if (c_ui) c_ui->f_Init();
  // The saved looks are read last, once every part they are shown on is ready.
  if (c_characterController) c_characterController->f_SetInit();
  if (c_intro) {
    c_intro->f_Init();
  } else {
    f_DoneIntro();
  }
}

void C_GameMananger::f_DoneIntro() {
  if (a_levels.empty() || !a_levels[0]) {
    engine::LogError("C_GameMananger: no start stage in a_levels");
    return;
  }
  a_usedLevel = a_levels[0]->f_Activ();
}

void C_GameMananger::f_InitLevels() {
  for (A_Level* level : a_levels) {
    if (level) level->f_Init();
  }
}

void C_GameMananger::f_ChoiseLevel(int _idLevel) {
  if (_idLevel < 0 || _idLevel >= static_cast<int>(a_levels.size()) || !a_levels[_idLevel]) {
    engine::LogError("C_GameMananger: no stage ", _idLevel);
    return;
  }
  // A second request would overwrite a_usedLevel while the old stage is still closing or the
  // screen is fading.
  if (switching()) {
    engine::LogWarning("C_GameMananger: stage switch to ", _idLevel, " ignored, a switch is under way");
    return;
  }
  if (c_sound) c_sound->f_StopInstrument();
  StartRoutine("IEChoiseLevel", IEChoiseLevel(_idLevel));
}

engine::Routine C_GameMananger::IEChoiseLevel(int _idLevel) {
  // Null until a first stage has opened; otherwise the closing routine must end before a_usedLevel
  // changes and the fade begins.
  if (a_usedLevel) co_await a_usedLevel->StartRoutine("IEDiactiv", a_usedLevel->IEDiactiv());
  a_usedLevel = a_levels[_idLevel];
  if (C_Fader* fader = C_Fader::mc_this.get()) {
    // The routine ends soon after f_Show, so from then on this flag alone keeps switching() true
    // until f_DoneFader clears it.
    switchPending_ = true;
    engine::Ref<C_GameMananger> self = this;
    fader->f_Show([self] {
      if (C_GameMananger* m = self.get()) m->f_DoneFader();
    });
  } else {
    f_DoneFader();
  }
}

void C_GameMananger::f_DoneFader() {
  switchPending_ = false;
  if (c_ui) c_ui->f_InitButtons();
  // Every stage gets f_Init again, the one just closed included, before the target opens.
  f_InitLevels();
  if (a_usedLevel) a_usedLevel->f_Activ();
}
