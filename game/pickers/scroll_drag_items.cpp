/*
 * Watches the finger's height on top of the row's sideways scrolling, which continues even after a
 * pull.
 */
#include "game/pickers/scroll_drag_items.h"

#include <cmath>

void C_ScrollDragItems::Awake() {
  if (!mc_parentCollider) mc_parentCollider = GetComponent<engine::BoxCollider3D>();
}

void C_ScrollDragItems::f_Down(engine::Vec2 pos) {
  C_ScrollHorizontalMuve::f_Down(pos);
  // The base stores only the x offset; f_Drag also needs y to rebuild the press height.
  m_clikOffset = pos - m_clikStart;
  f_Ray(pos);
}

void C_ScrollDragItems::f_Ray(engine::Vec2 pos) {
  c_button = f_ScrollButtonUnder(pos, mc_parentCollider.get());
}

void C_ScrollDragItems::f_Drag(engine::Vec2 pos) {
  // The finger's height against its press height (the content's press height plus the press offset).
  float pressY = m_clikStart.y + m_clikOffset.y;
  if (C_ScrollButton* pulled = c_button.get(); pulled && std::abs(pos.y - pressY) > kPullDistance) {
    m_clikButton = false;
    // Cleared before the call, so later steps of this press find nothing to pull.
    c_button = nullptr;
    pulled->f_Clik();
  }
  DragAlong(pos);
}

void C_ScrollDragItems::f_Up(engine::Vec2 pos) {
  c_button = nullptr;
  C_ScrollHorizontalMuve::f_Up(pos);
}
