// Size filters: lay out a strip's buttons and work out how far its content may scroll.
//
//   auto& filter = content.AddComponent<C_ScrollSizeFilterHorizontal>();
//   filter.m_offset = 0.05f;                      // gap between neighbouring buttons
//   Vec2 border = filter.f_Init();                // lays the active buttons out; x = the lower border
//
// The buttons are the C_ScrollButton components on the active objects under the filter, in hierarchy
// order; hidden buttons drop out of the layout. Every f_SetNewSize returns (lower border, upper border)
// of the content's local coordinate along the scroll axis; the strip (C_Scroll) takes the first one.
// Sizes come from the buttons' box colliders (rows) or sprite bounds (columns); a button without one
// counts as size 0 with a log line.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/pickers/scroll_button.h"

class C_ScrollSizeFilter : public engine::Component {
 public:
  std::vector<engine::Ref<C_ScrollButton>> c_buttons;  // the active buttons, in order (set by f_Init)
  float m_offset = 0;                                  // gap between neighbouring buttons

  // Collects the active buttons and lays them out: (0, 0) when there are none, else f_SetNewSize().
  virtual engine::Vec2 f_Init();
  // f_Init's first component: the lower border (0 without buttons).
  virtual float f_InitMaxPos();
  // Lays out c_buttons (at least one) and returns the borders.
  virtual engine::Vec2 f_SetNewSize() = 0;
  // Every renderer of every button under the filter (hidden ones too) is drawn only inside the strip's
  // mask when `activ`, and unclipped otherwise.
  void f_SetMask(bool activ);

 protected:
  // The laid-out button `i` (c_buttons[i]); null once it is destroyed.
  C_ScrollButton* f_Button(size_t i) const { return i < c_buttons.size() ? c_buttons[i].get() : nullptr; }
  void f_Place(size_t i, engine::Vec3 local) const;
  float f_LocalX(size_t i) const;
};

// One row along x.
class C_ScrollSizeFilterHorizontal : public C_ScrollSizeFilter {
 public:
  float m_horizontOffset = 0;  // half the vertical distance between the two rows of the two-row variant

  // Button 0 at local (0, 0, 0), each next one m_offset after its neighbour's edge. Returns
  // (−x(last) − the filter's local x, the filter's local x).
  engine::Vec2 f_SetNewSize() override;
  // Button `id` of the layout exists and its object is active.
  bool f_CheckButton(int id) const;

 protected:
  // The x size of each laid-out button's box collider times `scale`.
  std::vector<float> f_Widths(float scale = 1) const;
  // Places button i of c_buttons at x(i − 1) + m_offset + width(i − 1)/2 + width(i)/2, y and z 0.
  void f_PlaceRow(const std::vector<float>& widths) const;
};

// Two rows along x: even buttons on top (y = m_horizontOffset), each odd one under its predecessor.
class C_ScrollSizeFilterHorizontalDuble : public C_ScrollSizeFilterHorizontal {
 public:
  // Returns minus the local position (x, y) of button n − 3, so the last columns stay in view; (0, 0)
  // with fewer than three buttons, which all fit.
  engine::Vec2 f_SetNewSize() override;
};

// One column along y, downwards from local (0, 0, 0).
class C_ScrollSizeFilterVertical : public C_ScrollSizeFilter {
 public:
  // Returns (the filter's local y, −y(last) − the filter's local y).
  engine::Vec2 f_SetNewSize() override;
};
