/*
 * Describes a clipping shape, decides which renderers it applies to, and supplies its coverage in
 * two forms. A sprite takes precedence over a rectangle, since isRect() needs sprite_ to be null.
 * DrawCoverage handles both shapes, while PixelRect answers only for upright rectangles and gives
 * nullopt otherwise.
 */
#include "engine/render/sprite_mask.h"

#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/render_context.h"

namespace engine {

void SpriteMask::SetSprite(SpritePtr sprite) {
  sprite_ = std::move(sprite);
  raster_.Reset();
}

void SpriteMask::SetRect(Vec2 size, Vec2 pivot) {
  // Dropping the sprite is what makes isRect() true; it also releases the cached raster.
  SetSprite(nullptr);
  rectSize_ = size;
  rectPivot_ = pivot;
}

void SpriteMask::SetCustomRange(int backLayer, int backOrder, int frontLayer, int frontOrder) {
  customRange_ = true;
  backLayer_ = backLayer;
  backOrder_ = backOrder;
  frontLayer_ = frontLayer;
  frontOrder_ = frontOrder;
}

bool SpriteMask::Affects(int sortingLayer, int sortingOrder) const {
  if (!customRange_) return true;
  // Pairs compare by layer first, then order: with back (0, 5) and front (1, 2), (0, 6) and (1, 2)
  // are affected, (0, 5) and (1, 3) are not.
  auto key = std::pair(sortingLayer, sortingOrder);
  return key > std::pair(backLayer_, backOrder_) && key <= std::pair(frontLayer_, frontOrder_);
}

bool SpriteMask::Affects(const Component& renderer, int sortingLayer, int sortingOrder) const {
  return Affects(sortingLayer, sortingOrder) && (!scope_ || renderer.transform().IsChildOf(*scope_));
}

void SpriteMask::DrawCoverage(RenderContext& context) {
  if (isRect()) {
    context.DrawQuad(nullptr, SpriteCorners(transform(), rectSize_, rectPivot_), {0, 0, 1, 1},
                     Color::White());
    return;
  }
  if (!sprite_) return;
  auto corners = SpriteCorners(transform(), sprite_->size(), sprite_->pivot());
  RectF r = sprite_->rect();
  Sprite::Source source =
      raster_.Get(*sprite_, NeededPixelHeight(corners, r.width / r.height, context.pixelsPerUnit()));
  if (source.texture) context.DrawQuad(source.texture.get(), corners, source.uv, Color::White());
}

std::optional<SDL_Rect> SpriteMask::PixelRect(const RenderContext& context) const {
  if (!isRect()) return std::nullopt;
  auto corners = SpriteCorners(transform(), rectSize_, rectPivot_);
  Vec2 bl = context.WorldToPixel(corners[0]), br = context.WorldToPixel(corners[1]);
  Vec2 tl = context.WorldToPixel(corners[3]);
  constexpr float kSlack = 0.01f;  // pixels
  // Opposite edges stay parallel under the transform, so checking the bottom and left edges is
  // enough. A quarter turn gives nullopt as well.
  if (std::abs(bl.y - br.y) > kSlack || std::abs(bl.x - tl.x) > kSlack) return std::nullopt;
  // A pixel is covered when its centre is inside, as for drawn triangles.
  auto edge = [](float v) { return int(std::ceil(v - 0.5f)); };
  // Edges at 10.4 and 12.6 give 10 and 13, so pixels 10 to 12 are covered. Min and max allow for
  // mirrored shapes.
  int x0 = edge(std::min(bl.x, br.x)), x1 = edge(std::max(bl.x, br.x));
  int y0 = edge(std::min(tl.y, bl.y)), y1 = edge(std::max(tl.y, bl.y));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
