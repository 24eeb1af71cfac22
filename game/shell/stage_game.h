// The salon stage. Its stations, instruments and client arrive with the salon parts of the game; the
// stage already opens with its home button.
#pragma once
#include "engine/core/game_object.h"
#include "game/shell/level.h"

class C_MG_Game : public A_Level {
 public:
  static inline C_MG_Game* mc_this = nullptr;
  ~C_MG_Game() override;

  engine::GameObject* mg_panel = nullptr;  // the instrument panel

  void f_Init() override;
  A_Level* f_Activ() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
};
