// The game scene's root controller: waits for the framework, initialises every game controller in a
// fixed order, plays the intro and then switches stages through the fader.
//
// Controllers that are not in the scene (their parts of the game are not built yet) are skipped.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "game/shell/level.h"

class C_Sound;
class C_PlayerPrefs;
class C_Intro;
class C_UI;
class C_HairsController;
class C_CharcaterController;
class C_ItemsController;
class C_GiftController;

class C_GameMananger : public engine::Component {
 public:
  static inline engine::Service<C_GameMananger> mc_this{"C_GameMananger"};
  ~C_GameMananger() override;

  // 0 start, 1 album, 2 salon.
  std::vector<A_Level*> a_levels;
  C_Sound* c_sound = nullptr;
  C_PlayerPrefs* c_playerPrefs = nullptr;
  C_Intro* c_intro = nullptr;
  C_UI* c_ui = nullptr;
  C_HairsController* c_hairsController = nullptr;
  C_CharcaterController* c_characterController = nullptr;
  C_ItemsController* c_itemsController = nullptr;
  C_GiftController* c_gift = nullptr;
  A_Level* a_usedLevel = nullptr;  // null until the intro has finished

  void f_DoneIntro();
  // Switch to stage 0 (start), 1 (album) or 2 (salon). Ignored while a switch is under way.
  void f_ChoiseLevel(int _idLevel);
  void f_DoneFader();
  void f_InitLevels();

  bool initialised() const { return initialised_; }
  bool switching() const { return IsRoutineRunning("IEChoiseLevel") || switchPending_; }

 protected:
  void Start() override;

 private:
  void OnZelkCreate();
  engine::Routine IEChoiseLevel(int _idLevel);

  bool initialised_ = false;
  bool switchPending_ = false;  // between the fade's start and its callback
};
