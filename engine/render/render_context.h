// What a Renderer draws with. Triangles are given in world coordinates and converted to the pixels of
// the current target through the camera; consecutive triangles with the same texture go to SDL in one
// SDL_RenderGeometry call. An opaque texture drawn with fully opaque colours is drawn without blending.
//
//   Vertex2D v[4] = {{bl, tint, {0, 1}}, {br, tint, {1, 1}}, {tr, tint, {1, 0}}, {tl, tint, {0, 0}}};
//   int idx[6] = {0, 1, 2, 0, 2, 3};
//   ctx.DrawTriangles(texture, v, idx);
//   float px = ctx.pixelsPerUnit();   // rasterise text or SVG at its on-screen size
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Camera;
class Texture;

struct Vertex2D {
  Vec2 pos;                      // world units
  Color color = Color::White();  // multiplies the texture (or is the colour, with no texture)
  Vec2 uv;                       // 0..1, origin top-left of the texture
};

class RenderContext {
 public:
  // Draws to the renderer's current target, which is `viewport` pixels large.
  RenderContext(SDL_Renderer* renderer, const Camera& camera, Vec2 viewport);
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  const Camera& camera() const { return camera_; }
  Vec2 viewport() const { return viewport_; }
  // Pixels of the target per scene unit.
  float pixelsPerUnit() const { return ppu_; }
  Vec2 WorldToPixel(Vec2 world) const { return {ppu_ * world.x + offset_.x, offset_.y - ppu_ * world.y}; }
  RectF visibleWorldRect() const { return visible_; }

  // `indices` come in threes and refer to `vertices`; a call with a bad index is dropped (logged once).
  // A null texture draws flat colour; a texture that cannot be drawn (its renderer is gone) draws nothing.
  void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                     std::span<const int> indices);
  // Corners in world units: bottom-left, bottom-right, top-right, top-left. The top-left corner takes
  // (uv.x, uv.y), the bottom-right (uv.xMax(), uv.yMax()). Quads wholly off the target are skipped.
  void DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, RectF uv, Color color);
  // Sends the pending batch to SDL; call before changing SDL state (target, clip) yourself.
  void Flush();

  SDL_Renderer* sdl() const { return renderer_; }
  int drawCalls() const { return drawCalls_; }
  int triangleCount() const { return triangles_; }

  // 0..1 channels to bytes, clamped and rounded.
  static SDL_Color ToSdl(const Color& c);

 private:
  // Starts a new batch unless the last one has the same texture and blending.
  void Begin(const Texture* texture, SDL_Texture* sdl, bool opaque);

  SDL_Renderer* renderer_;
  const Camera& camera_;
  Vec2 viewport_;
  float ppu_;
  Vec2 offset_;
  RectF visible_;
  SDL_Texture* batchTexture_ = nullptr;
  const Texture* batchOwner_ = nullptr;
  bool batchOpaque_ = false;  // drawn without blending
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace engine
