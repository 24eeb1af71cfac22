/*
 * Places the row, then derives the scroll limit from the fourth-last button: index 2 of six.
 */
#include "game/photo/album_scroll_filter.h"

engine::Vec2 C_ScrollFilterAlbom::f_SetNewSize() {
  f_PlaceRow(f_Widths(m_offsetAlbom));
  const float own = transform().localPosition().x;
  float limit = 0;
  for (size_t k = 3; k < c_buttons.size() && f_Button(k); ++k) limit = -f_LocalX(k - 3) - own;
  return {limit, own};
}
