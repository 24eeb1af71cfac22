/*
 * Records a moving object's position in its trail path each LateUpdate and turns the path into
 * textured triangles in Draw. Lifetime, spacing and emitting are copied to the path on every
 * update, so changes to them apply from the next LateUpdate.
 */
#include "engine/anim/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/sprite.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  path_.lifetime = time;
  path_.minVertexDistance = minVertexDistance;
  path_.emitting = emitting;
  path_.Update(transform().position(), Time::time());
}

void TrailRenderer::Draw(RenderContext& context) {
  strip_.clear();
  indices_.clear();
  path_.BuildStrip(transform().position(), Time::time(), style, strip_, indices_);
  if (indices_.empty()) return;
  Sprite::Source source{nullptr, {0, 0, 1, 1}};
  if (sprite) {
    source = raster_.Get(*sprite, style.startWidth * context.pixelsPerUnit());
    if (!source.texture) return;
  }
  vertices_.clear();
  for (size_t i = 0; i < strip_.size(); ++i) {
    const TrailVertex& v = strip_[i];
    // BuildStrip adds vertices in pairs, so even and odd indices are the ribbon's two edges.
    const float across = (i % 2 == 0) ? source.uv.y : source.uv.yMax();
    vertices_.push_back({v.position, v.color, {source.uv.x + v.along * source.uv.width, across}});
  }
  context.DrawTriangles(source.texture.get(), vertices_, indices_);
}

}  // namespace engine
