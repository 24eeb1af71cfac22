/*
 * Gathers the buttons under the filter, places them one after another and derives the scroll
 * borders from where they end up. f_Init refills c_buttons before it calls the subclass's
 * f_SetNewSize, and the placing and measuring helpers address buttons by their index in that list.
 * Positions are treated as button centres, which is why half of each neighbour's size goes into a
 * step.
 */
#include "game/pickers/scroll_size_filter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/raycast.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

using engine::Vec2;
using engine::Vec3;

// --- C_ScrollSizeFilter ---------------------------------------------------------------------------------

Vec2 C_ScrollSizeFilter::f_Init() {
  c_buttons.clear();
  for (C_ScrollButton* b : gameObject().GetComponentsInChildren<C_ScrollButton>()) c_buttons.emplace_back(b);
  if (c_buttons.empty()) return {0, 0};
  return f_SetNewSize();
}

float C_ScrollSizeFilter::f_InitMaxPos() {
  return f_Init().x;
}

void C_ScrollSizeFilter::f_SetMask(bool activ) {
  auto interaction = activ ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
  // Hidden buttons are included, so one that is shown later already has the right clipping.
  for (C_ScrollButton* b : gameObject().GetComponentsInChildren<C_ScrollButton>(true)) {
    for (engine::Renderer* r : b->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
      r->SetMaskInteraction(interaction);
    }
  }
}

void C_ScrollSizeFilter::f_Place(size_t i, Vec3 local) const {
  if (C_ScrollButton* b = f_Button(i)) b->transform().SetLocalPosition(local);
}

float C_ScrollSizeFilter::f_LocalX(size_t i) const {
  C_ScrollButton* b = f_Button(i);
  return b ? b->transform().localPosition().x : 0;
}

// --- one row --------------------------------------------------------------------------------------------

std::vector<float> C_ScrollSizeFilterHorizontal::f_Widths(float scale) const {
  std::vector<float> widths;
  for (size_t i = 0; i < c_buttons.size(); ++i) {
    C_ScrollButton* b = f_Button(i);
    auto* box = b ? b->gameObject().GetComponent<engine::BoxCollider3D>() : nullptr;
    if (!box) {
      engine::LogWarning("C_ScrollSizeFilter on '", gameObject().name(), "': button ", i,
                         " has no box collider; its width counts as 0");
    }
    // A button without a box still gets an entry, which keeps widths[i] matched to c_buttons[i].
    widths.push_back(box ? box->size().x * scale : 0);
  }
  return widths;
}

void C_ScrollSizeFilterHorizontal::f_PlaceRow(const std::vector<float>& widths) const {
  float x = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    // Widths 1, 0.6 and 1 with m_offset 0.1 give x = 0, 0.9 and 1.8.
    if (i > 0) x += m_offset + widths[i - 1] / 2 + widths[i] / 2;
    f_Place(i, {x, 0, 0});
  }
}

Vec2 C_ScrollSizeFilterHorizontal::f_SetNewSize() {
  f_PlaceRow(f_Widths());
  float own = transform().localPosition().x;
  // With the last button at x = 1.8 and the filter at local x −0.5, the borders are (−1.3, −0.5):
  // at −1.3 the last button stands at 0.5, mirroring the first one's start at −0.5.
  return {-f_LocalX(c_buttons.size() - 1) - own, own};
}

bool C_ScrollSizeFilterHorizontal::f_CheckButton(int id) const {
  C_ScrollButton* b = id >= 0 ? f_Button(static_cast<size_t>(id)) : nullptr;
  return b && b->gameObject().activeSelf();
}

// --- two rows -------------------------------------------------------------------------------------------

Vec2 C_ScrollSizeFilterHorizontalDuble::f_SetNewSize() {
  std::vector<float> widths = f_Widths();
  std::vector<Vec2> at(widths.size());
  for (size_t i = 0; i < widths.size(); ++i) {
    if (i == 0) {
      at[i] = {0, m_horizontOffset};
    } else if (i % 2 == 1) {
      at[i] = {at[i - 1].x, -m_horizontOffset};
    } else {
      // Button i − 1 is the lower one of the previous column, so its width sets the distance to
      // the new column.
      at[i] = {at[i - 1].x + m_offset + widths[i - 1] / 2 + widths[i] / 2, m_horizontOffset};
    }
    f_Place(i, {at[i].x, at[i].y, 0});
  }
  if (at.size() < 3) return {0, 0};
  // Five buttons of width 1 with m_offset 0.1 form columns at x = 0, 1.1 and 2.2; button 2 is then
  // the reference and the lower border is −1.1.
  return -at[at.size() - 3];
}

// --- one column -----------------------------------------------------------------------------------------

Vec2 C_ScrollSizeFilterVertical::f_SetNewSize() {
  std::vector<float> heights;
  for (size_t i = 0; i < c_buttons.size(); ++i) {
    C_ScrollButton* b = f_Button(i);
    auto* sr = b ? b->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    if (!sr) {
      engine::LogWarning("C_ScrollSizeFilter on '", gameObject().name(), "': button ", i,
                         " has no sprite; its height counts as 0");
    }
    heights.push_back(sr ? sr->bounds().height : 0);
  }
  float y = 0;
  for (size_t i = 0; i < heights.size(); ++i) {
    // Subtracted, because the column grows downwards: three heights of 1 with m_offset 0.2 give y
    // = 0, −1.2 and −2.4.
    if (i > 0) y -= m_offset + heights[i - 1] / 2 + heights[i] / 2;
    f_Place(i, {0, y, 0});
  }
  float own = transform().localPosition().y;
  // With the last button at y = −2.4 and the filter at local y 0.5, the borders are (0.5, 1.9);
  // scrolling up to 1.9 brings the last button to −0.5.
  return {own, -y - own};
}
