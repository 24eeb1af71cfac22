// Geometry and raster choice shared by the components that draw sprites (SpriteRenderer, SpriteMask).
#pragma once
#include <array>

#include "engine/core/transform.h"
#include "engine/render/sprite.h"

namespace engine {

// World corners (bottom-left, bottom-right, top-right, top-left) of a sprite `size` scene units large
// with its pivot at the transform's origin. Flipping mirrors about the pivot.
std::array<Vec2, 4> SpriteCorners(const Transform& transform, Vec2 size, Vec2 pivot, bool flipX = false,
                                  bool flipY = false);

// The pixel height a sprite with natural aspect `aspect` (width / height) must be rasterised at so that
// the quad `corners` shows it without upscaling, at `pixelsPerUnit`.
float NeededPixelHeight(const std::array<Vec2, 4>& corners, float aspect, float pixelsPerUnit);

// Holds the raster one component draws a vector sprite with, so it changes only when the on-screen size
// leaves the range the raster serves well: above its height (it would be upscaled) or below 70 % of it.
// A size the raster worker is still making is drawn with the nearest one made, asked again each frame.
class SpriteRasterCache {
 public:
  Sprite::Source Get(const Sprite& sprite, float pixelHeight);
  void Reset() { *this = SpriteRasterCache(); }

 private:
  const Sprite* sprite_ = nullptr;
  Sprite::Source source_;
};

}  // namespace engine
