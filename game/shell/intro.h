// The intro that plays once the game scene has initialised: icons, shuffled over a set of start places,
// fly to their final places, turn and settle while a black cover fades away; after a pause the cover
// fades back to black, the start stage opens and the intro hides itself.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

class C_Intro : public engine::Component {
 public:
  engine::SpriteRenderer* ms_sr = nullptr;   // the full-screen black cover
  std::vector<engine::Transform*> mt_icons;  // n icons
  std::vector<engine::Vec3> m_startPos;      // n slots: start (x, y) and start rotation z in degrees
  std::vector<engine::Vec3> m_donePos;       // n slots: final (x, y) and final rotation z

  // Shows the intro, shuffles the slots and starts IEWork.
  void f_Init();
  // The icons' slot numbers in a uniformly shuffled order; icon i is put at its start slot.
  std::vector<int> f_GetListRandom();

 private:
  engine::Routine IEWork(std::vector<int> result);
  engine::Routine IEMuve(std::vector<int> result);
  void SetCover(float a);
};
