#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_context.h"

namespace engine {
namespace {

// Splits a length into the margins and the stretched middle; margins shrink together when the length
// is smaller than both.
std::array<float, 4> SliceStops(float start, float length, float a, float b) {
  // Margins 1.5 and 0.5 in a length of 1 are halved to 0.75 and 0.25, so the middle has no width.
  // The second test keeps the division away from zero when there are no margins.
  if (a + b > length && a + b > 0) {
    const float k = length / (a + b);
    a *= k, b *= k;
  }
  return {start, start + a, start + length - b, start + length};
}

}  // namespace

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  // The cache recognises a sprite by address only, and a new sprite may be allocated where a
  // released one was.
  raster_.Reset();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  // A size set earlier is kept. Without a sprite the size stays zero, and Draw then shows nothing
  // until SetSize is called.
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
  if (!RectF::Around(corners).Overlaps(context.visibleWorldRect())) {
    // Off the screen for now (a station along the wall, a strip's far items): its raster is made
    // meanwhile, so it is ready when it slides in.
    if (sprite_->isVector() && !(drawMode_ == SpriteDrawMode::Sliced && sprite_->hasBorder())) {
      const RectF r = sprite_->rect();
      sprite_->Prepare(NeededPixelHeight(corners, r.width / r.height, context.pixelsPerUnit()));
    }
    return;
  }
  if (drawMode_ == SpriteDrawMode::Sliced && sprite_->hasBorder()) {
    DrawNineSlice(context, size);
    return;
  }
  RectF r = sprite_->rect();
  Sprite::Source source =
      raster_.Get(*sprite_, NeededPixelHeight(corners, r.width / r.height, context.pixelsPerUnit()));
  if (!source.texture) return;
  context.DrawQuad(source.texture.get(), corners, source.uv, color_);
}

Sprite::Source SpriteRenderer::NineSliceSource(RenderContext& context) {
  // The margins are drawn at the sprite's own scale, so the raster is chosen for its natural size.
  const Vec3 scale = transform().lossyScale();
  const float h = sprite_->size().y * std::fabs(scale.y) * context.pixelsPerUnit();
  const float w = sprite_->size().x * std::fabs(scale.x) * context.pixelsPerUnit();
  const RectF r = sprite_->rect();
  // The width need is converted to a height through the aspect: a square sprite needing 300 px
  // across and 200 px up asks for 300.
  return raster_.Get(*sprite_, std::max(h, r.width > 0 ? w * r.height / r.width : 0.0f));
}

void SpriteRenderer::DrawNineSlice(RenderContext& context, Vec2 size) {
  const Sprite::Source source = NineSliceSource(context);
  if (!source.texture) return;
  const RectF r = sprite_->rect();
  const Vec4 b = sprite_->border();  // left, bottom, right, top in rect units
  const float ppu = sprite_->pixelsPerUnit();
  const Vec2 pivot = sprite_->pivot();
  // Dividing by pixels per unit turns border units into scene units: 20 px at 100 per unit is a
  // 0.2 margin.
  const auto xs = SliceStops(-pivot.x * size.x, size.x, b.x / ppu, b.z / ppu);
  const auto ys = SliceStops(-pivot.y * size.y, size.y, b.y / ppu, b.w / ppu);
  // Texture coordinates run from the top-left; the rows below go from the bottom up.
  const std::array<float, 4> us = {source.uv.x, source.uv.x + source.uv.width * b.x / r.width,
                                   source.uv.x + source.uv.width * (1 - b.z / r.width),
                                   source.uv.x + source.uv.width};
  // For a full texture 100 px high with bottom margin 20 and top margin 10 this gives 1, 0.8, 0.1,
  // 0.
  const std::array<float, 4> vs = {source.uv.y + source.uv.height,
                                   source.uv.y + source.uv.height * (1 - b.y / r.height),
                                   source.uv.y + source.uv.height * b.w / r.height, source.uv.y};
  const Mat4& m = transform().localToWorldMatrix();
  std::array<Vertex2D, 16> vertices;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      // Only the position is mirrored; the texture coordinates stay with their grid point, which
      // flips the picture about the pivot.
      const float x = flipX_ ? -xs[i] : xs[i];
      const float y = flipY_ ? -ys[j] : ys[j];
      const Vec4 p = m * Vec4(x, y, 0, 1);
      vertices[j * 4 + i] = {{p.x, p.y}, color_, {us[i], vs[j]}};
    }
  }
  std::array<int, 54> indices;
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Vertices lie in rows of four, so the middle cell has corners 5, 6, 9 and 10.
      const int bl = j * 4 + i, br = bl + 1, tl = bl + 4, tr = bl + 5;
      for (int k : {bl, br, tr, bl, tr, tl}) indices[n++] = k;
    }
  }
  context.DrawTriangles(source.texture.get(), vertices, indices);
}

}  // namespace engine
