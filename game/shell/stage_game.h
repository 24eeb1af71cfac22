// The salon stage: the station strip with its instrument panels, the client on her chair, the radio,
// the sky and the clock, the first-play hints and the home button. The client's walk-in switches touch
// back on when the stage opens (the stage does it itself when there is no client to walk in).
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "game/shell/level.h"

class C_BGMuver;
class C_Radio;
class C_InstrumentController;

class C_MG_Game : public A_Level {
 public:
  static inline engine::Service<C_MG_Game> mc_this{"C_MG_Game"};
  ~C_MG_Game() override;

  C_BGMuver* c_bgMuver = nullptr;
  engine::GameObject* mg_panel = nullptr;  // the instrument panel
  C_Radio* c_radio = nullptr;
  C_InstrumentController* c_instrumentController = nullptr;

  void f_Init() override;
  A_Level* f_Activ() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;

 private:
  bool registered_ = false;
};
