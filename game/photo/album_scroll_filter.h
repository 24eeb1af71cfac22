// C_ScrollFilterAlbom: Lays out the album's thumbnail strip: one row, the thumbnails drawn at m_offsetAlbom
// of their collider size; the strip scrolls only as far as keeps the last four thumbnails in view.
#pragma once
#include "game/pickers/scroll_size_filter.h"

class C_ScrollFilterAlbom : public C_ScrollSizeFilterHorizontal {
 public:
  float m_offsetAlbom = 1;  // the thumbnails' drawing scale

  // (scroll limit, the filter's own local x). The limit is 0 with fewer than four thumbnails.
  engine::Vec2 f_SetNewSize() override;
};
