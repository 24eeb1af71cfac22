#include "engine/render/sprite_drawing.h"

#include <algorithm>

namespace engine {

std::array<Vec2, 4> SpriteCorners(const Transform& transform, Vec2 size, Vec2 pivot, bool flipX, bool flipY) {
  float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  if (flipX) x0 = -x0, x1 = -x1;
  if (flipY) y0 = -y0, y1 = -y1;
  const Mat4& m = transform.localToWorldMatrix();
  auto world = [&m](float x, float y) {
    Vec4 p = m * Vec4(x, y, 0, 1);
    return Vec2(p.x, p.y);
  };
  return {world(x0, y0), world(x1, y0), world(x1, y1), world(x0, y1)};
}

// A square sprite stretched to 3 × 1 units at 100 px per unit needs 300 px, from its width.
float NeededPixelHeight(const std::array<Vec2, 4>& corners, float aspect, float pixelsPerUnit) {
  float w = glm::length(corners[1] - corners[0]) * pixelsPerUnit;
  float h = glm::length(corners[3] - corners[0]) * pixelsPerUnit;
  return std::max(h, aspect > 0 ? w / aspect : 0.0f);
}

Sprite::Source SpriteRasterCache::Get(const Sprite& sprite, float pixelHeight) {
  if (!sprite.isVector()) return sprite.Resolve(pixelHeight);
  if (sprite_ == &sprite && source_.exact && source_.texture && source_.texture->usable()) {
    float h = float(source_.texture->height());
    bool atLimit = h >= Sprite::kMaxRasterSide || source_.texture->width() >= Sprite::kMaxRasterSide;
    // A 182 px raster serves about 127.4 to 182.5 px. One at the side limit cannot grow, so larger
    // sizes keep it.
    if ((pixelHeight <= h + 0.5f || atLimit) && pixelHeight >= 0.7f * h) return source_;
  }
  sprite_ = &sprite;
  source_ = sprite.ResolveSoon(pixelHeight);
  return source_;
}

}  // namespace engine
