/*
 * Converts scene-space triangles and quads to pixels and gathers them in one vertex and one index
 * buffer, sent to SDL as a single draw call. Begin flushes when the SDL texture or the opaque flag
 * changes, so drawing order is kept while neighbours with equal state share a call. The destructor
 * sends whatever is left.
 */
#include "engine/render/render_context.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_recorder.h"
#include "engine/render/texture.h"

namespace engine {

RenderContext::RenderContext(SDL_Renderer* renderer, const Camera& camera, Vec2 viewport)
    : renderer_(renderer), camera_(camera), viewport_(viewport) {
  ppu_ = camera.PixelsPerUnit(viewport);
  Vec3 eye = camera.transform().position();
  // The pixel where the scene's origin lands; eye.y is added because screen y runs downwards. On
  // an 800x600 viewport with orthographicSize 1, ppu_ is 300, and an eye at (1, 0.5) gives (100,
  // 450).
  offset_ = {viewport.x * 0.5f - eye.x * ppu_, viewport.y * 0.5f + eye.y * ppu_};
  visible_ = camera.VisibleWorldRect(viewport);
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

RenderContext::~RenderContext() {
  Flush();
}

SDL_Color RenderContext::ToSdl(const Color& c) {
  // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 128, not 127.
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void RenderContext::Begin(const Texture* texture, SDL_Texture* sdl, bool opaque) {
  if (sdl != batchTexture_ || opaque != batchOpaque_) {
    Flush();
    batchTexture_ = sdl;
    batchOpaque_ = opaque;
  }
  batchOwner_ = texture;
}

void RenderContext::DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                  std::span<const int> indices) {
  const int n = static_cast<int>(vertices.size());
  bool bad = indices.size() % 3 != 0;
  // Checked before anything is queued, because the buffers are shared and a bad index could pick
  // up another draw's vertices.
  for (int i : indices) bad |= i < 0 || i >= n;
  if (bad) {
    static bool reported = false;
    if (!reported)
      LogError("RenderContext::DrawTriangles: indices must come in threes and refer to the vertices");
    reported = true;
    return;
  }
  SDL_Texture* sdl = texture ? texture->sdl() : nullptr;
  // A null SDL texture means flat colour to SDL, so a texture that has none is skipped rather than
  // drawn as a plain shape.
  if (texture && !sdl) return;
  bool opaque = texture && texture->opaque();
  // One translucent vertex makes the whole call blended. The test uses the rounded byte, so an
  // alpha of 0.999 still counts as 255.
  for (const Vertex2D& v : vertices) opaque = opaque && ToSdl(v.color).a == 255;
  Begin(texture, sdl, opaque);
  // Read after Begin, which may have flushed and emptied vertices_.
  const int base = static_cast<int>(vertices_.size());
  for (const Vertex2D& v : vertices) {
    Vec2 p = WorldToPixel(v.pos);
    vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  for (int i : indices) indices_.push_back(base + i);
}

void RenderContext::DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, RectF uv,
                             Color color) {
  std::array<Vec2, 4> px;
  for (int i = 0; i < 4; ++i) px[i] = WorldToPixel(corners[i]);
  RectF box = RectF::Around(px);
  // Quads wholly off the viewport are dropped before their texture is asked for, so they neither
  // break the batch nor add to it.
  if (box.xMax() < 0 || box.yMax() < 0 || box.x > viewport_.x || box.y > viewport_.y) return;

  SDL_Texture* sdl = texture ? texture->sdl() : nullptr;
  if (texture && !sdl) return;
  const SDL_Color c = ToSdl(color);
  Begin(texture, sdl, texture && texture->opaque() && c.a == 255);
  const int base = static_cast<int>(vertices_.size());
  const float u0 = uv.x, v0 = uv.y, u1 = uv.xMax(), v1 = uv.yMax();
  // Corners 0 and 1 take the lower edge of the uv rectangle and 2 and 3 the upper, so an upright
  // picture needs them as bottom-left, bottom-right, top-right, top-left.
  vertices_.push_back({{px[0].x, px[0].y}, c, {u0, v1}});
  vertices_.push_back({{px[1].x, px[1].y}, c, {u1, v1}});
  vertices_.push_back({{px[2].x, px[2].y}, c, {u1, v0}});
  vertices_.push_back({{px[3].x, px[3].y}, c, {u0, v0}});
  // Two triangles sharing the diagonal from 0 to 2; with base 8 the indices are 8, 9, 10, 8, 10,
  // 11.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void RenderContext::Flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (batchOpaque_) {
    // The blend mode belongs to the texture, not to the call, so it is saved here and put back
    // after drawing for later blended batches. An opaque batch has a texture, as both draw methods
    // require one for it.
    SDL_GetTextureBlendMode(batchTexture_, &blend);
    SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_NONE);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  if (batchOpaque_) SDL_SetTextureBlendMode(batchTexture_, blend);
  if (GeometryRecorder::recording()) GeometryRecorder::Add(batchOwner_, batchOpaque_, vertices_, indices_);
  ++drawCalls_;
  triangles_ += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
