// The start stage: the client is picked from the scroll of characters (the roster fills it in), with the
// quit, album and daily-gift buttons.
#pragma once
#include "engine/core/game_object.h"
#include "game/shell/level.h"

class C_MG_Start : public A_Level {
 public:
  static inline C_MG_Start* mc_this = nullptr;
  ~C_MG_Start() override;

  engine::GameObject* mg_chcracterScroll = nullptr;
  bool m_openGift = false;

  void f_Init() override;
  A_Level* f_Activ() override;
  void f_ReactClik(int _idClik) override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;

  void f_ActivChoseNew(bool _activ);
  // True for a client without a saved look (or the newCharacter button), false to continue her look.
  void f_ChoiseNewCharacter(bool _new);

 private:
  engine::Routine IEActivButton();
  bool registered_ = false;
};
