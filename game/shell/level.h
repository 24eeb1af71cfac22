// A stage of the game (start, album, salon). Exactly one is in use at a time; the game manager switches
// between them through the fader.
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

class A_Level : public engine::Component {
 public:
  // Hides the stage. Overrides call it last.
  virtual void f_Init() { gameObject().SetActive(false); }
  // Shows the stage, starts its opening routine and returns itself. Overrides do their own work first.
  virtual A_Level* f_Activ() {
    gameObject().SetActive(true);
    StartRoutine("IEActiv", IEActiv());
    return this;
  }
  // A pick made inside the stage.
  virtual void f_ReactClik(int /*_idClik*/) {}
  virtual engine::Routine IEActiv() = 0;
  virtual engine::Routine IEDiactiv() = 0;
};
