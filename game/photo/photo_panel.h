// The photo background board at the photo station. Choosing a background unrolls the board from the top
// with the new picture; choosing the one already up changes nothing.
//
//   panel.f_Init();      // at every set-up of the salon: no background, board rolled up
//   panel.f_SetBG(-1);   // arriving at the station: background 0 the first time, nothing later
//   panel.f_SetBG(3);    // picked in the scroll
//   panel.f_RollUp();    // leaving the station: rolled up; the next f_SetBG unrolls it again
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/photo/items_photo.h"

class C_PhotoPanel : public engine::Component {
 public:
  static constexpr float kHeight = 1.2f;  // the unrolled board's sprite height, scene units
  static constexpr float kScale = 1.15f;

  C_ItemsPhoto* c_items = nullptr;
  engine::Ref<engine::Transform> mt_trans;
  engine::SpriteRenderer* ms_spriteRenderer = nullptr;  // drawn sliced, so its height can grow
  int m_idBG = -1;                                      // the background up, -1 before the first choice

  void f_Init();
  void f_SetBG(int _id);
  void f_RollUp();
  bool f_RolledUp() const { return m_rolledUp; }
  engine::Routine IEActiv();

 private:
  void f_SetHeight(float _height);
  engine::Routine IERollUp();
  bool m_rolledUp = true;
};
