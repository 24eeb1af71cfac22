/*
 * Lays the buttons out as the matching strip filter does, then replaces only the lower border,
 * measured from the rightmost button.
 */
#include "game/pickers/scroll_size_filter_items.h"

#include <algorithm>

engine::Vec2 C_ScrollSizeFilterItems::f_SetNewSize() {
  const engine::Vec2 laid = m_twoRows ? C_ScrollSizeFilterHorizontalDuble::f_SetNewSize()
                                      : C_ScrollSizeFilterHorizontal::f_SetNewSize();
  float right = 0;
  for (size_t i = 0; i < c_buttons.size(); ++i) right = std::max(right, f_LocalX(i));
  return {std::min(0.0f, m_view - right), laid.y};
}
