#include "game/photo/items_photo.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/resources.h"

void C_ItemsPhoto::f_AddItems(int _id) {
  if (!ms_sprite) return;
  engine::SpritePtr sprite = engine::Resources::FindSprite(kPath + std::to_string(_id));
  if (!sprite) {
    engine::LogWarning("C_ItemsPhoto: no photo background ", kPath, _id);
    ms_sprite->SetSprite(nullptr);
    return;
  }
  // Hung from its top edge, so the board unrolls downwards as its height grows.
  ms_sprite->SetSprite(engine::Sprite::Derive(*sprite, {0.5f, 1.0f}, sprite->pixelsPerUnit()));
}
