// The start stage: the client is picked from the scroll of characters, with the quit, album and
// daily-gift buttons. A client with a saved look opens the two choice frames (start again from her start
// look, or continue her saved look); a fresh client goes to the salon at once.
#pragma once
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "game/shell/level.h"

class C_ChoiseCharacter;
class A_CharacterAnimation;
class C_FrameResetCharacter;

class C_MG_Start : public A_Level {
 public:
  static inline engine::Service<C_MG_Start> mc_this{"C_MG_Start"};
  ~C_MG_Start() override;

  std::vector<engine::Ref<C_ChoiseCharacter>> c_character;         // the pick buttons, in scroll order
  std::vector<engine::Ref<A_CharacterAnimation>> a_characterAnim;  // by client id: her standing figure
  engine::GameObject* mg_chcracterScroll = nullptr;
  // 0: start again (newCharacter, her standing figure), 1: continue (lastCharacter, her salon figure).
  std::array<engine::Ref<C_FrameResetCharacter>, 2> c_buttonCharacter;
  bool m_openGift = false;

  void f_Init() override;
  A_Level* f_Activ() override;
  // Client `_idClik` was picked in the scroll.
  void f_ReactClik(int _idClik) override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;

  // True: the choice frames for the client in use; false: back to the scroll.
  void f_ActivChoseNew(bool _activ);
  // True for a client without a saved look (or the newCharacter button): she is reset to her start look;
  // false continues her look. Then to the salon.
  void f_ChoiseNewCharacter(bool _new);

 private:
  engine::Routine IEActivButton();
  engine::Routine IEActivChoiseNew(int _idCharacter);
  void f_HideFrames();
  bool registered_ = false;
};
