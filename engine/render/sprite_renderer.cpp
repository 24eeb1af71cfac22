#include "engine/render/sprite_renderer.h"

#include "engine/render/render_context.h"

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  raster_.Reset();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  if (mode == SpriteDrawMode::Sliced && size_ == Vec2(0, 0) && sprite_) size_ = sprite_->size();
  drawMode_ = mode;
}

Vec2 SpriteRenderer::drawnSize() const {
  if (drawMode_ == SpriteDrawMode::Sliced) return size_;
  return sprite_ ? sprite_->size() : Vec2(0, 0);
}

RectF SpriteRenderer::bounds() const {
  if (!sprite_) {
    Vec3 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  return RectF::Around(SpriteCorners(transform(), drawnSize(), sprite_->pivot(), flipX_, flipY_));
}

void SpriteRenderer::Draw(RenderContext& context) {
  if (!sprite_ || color_.a <= 0) return;
  Vec2 size = drawnSize();
  if (size.x == 0 || size.y == 0) return;
  auto corners = SpriteCorners(transform(), size, sprite_->pivot(), flipX_, flipY_);
  if (!RectF::Around(corners).Overlaps(context.visibleWorldRect())) return;
  RectF r = sprite_->rect();
  Sprite::Source source =
      raster_.Get(*sprite_, NeededPixelHeight(corners, r.width / r.height, context.pixelsPerUnit()));
  if (!source.texture) return;
  context.DrawQuad(source.texture.get(), corners, source.uv, color_);
}

}  // namespace engine
