// The album stage. Its photos arrive with the photo part of the game; the stage already opens with its
// home button.
#pragma once
#include "game/shell/level.h"

class C_MG_Albom : public A_Level {
 public:
  static inline C_MG_Albom* mc_this = nullptr;
  ~C_MG_Albom() override;

  void f_Init() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
};
