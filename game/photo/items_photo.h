// The picture of the photo board: background N is the sprite "Sprite/BGPhoto/BG_N".
#pragma once
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class C_ItemsPhoto : public engine::Component {
 public:
  static constexpr const char* kPath = "Sprite/BGPhoto/BG_";

  engine::SpriteRenderer* ms_sprite = nullptr;

  // Shows background `_id`; a number without a picture leaves the board empty (logged).
  virtual void f_AddItems(int _id);
};
