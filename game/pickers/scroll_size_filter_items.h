// The layout of an item choice scroll: one or two rows, laid out like the strip filters, with a lower
// border that stops the last button at the right edge of the view instead of the left, and a row that
// fits the view not moving at all.
#pragma once
#include "game/pickers/scroll_size_filter.h"

class C_ScrollSizeFilterItems : public C_ScrollSizeFilterHorizontalDuble {
 public:
  bool m_twoRows = false;
  float m_view = 0;  // from the first button's centre to the centre of the last place in view

  // (min(0, m_view − x of the rightmost button), the filter's local x).
  engine::Vec2 f_SetNewSize() override;
};
