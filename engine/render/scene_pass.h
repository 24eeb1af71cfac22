// Draws a scene as one camera sees it into a target texture. Used by the RenderSystem for the frame and
// for RenderToTexture, so both go through the same code.
//
// Order: sorting layer, then sorting order, then scene order (depth first through the hierarchy).
// Masked renderers: each run of consecutive renderers with the same mask interaction and the same set
// of masks is drawn together. A single rectangular mask that stays axis-aligned clips through the clip
// rectangle; otherwise the run is drawn into a transparent group target, the masks' coverage is drawn
// into a second target and multiplied into the group's colour and alpha (or its complement, for
// VisibleOutsideMask), and the group is composited with premultiplied alpha.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class Camera;
class Renderer;
class RenderContext;
class Scene;
class SpriteMask;
class Texture;

struct RenderStats {
  int renderers = 0;  // Draw calls on renderers
  int drawCalls = 0;  // SDL_RenderGeometry calls
  int triangles = 0;
  int maskedRuns = 0;  // runs drawn through the group targets
};

class ScenePass {
 public:
  // Clears `target` to the camera's background and draws the scene into it. Leaves `target` as the
  // renderer's target.
  RenderStats Draw(Scene& scene, const Camera& camera, Texture& target, const RenderDevice& device);

 private:
  struct Item {
    Renderer* renderer;
    int layer;
    int order;
  };
  void Collect(Scene& scene);
  std::vector<SpriteMask*> MasksFor(const Item& item) const;
  void DrawMasked(RenderContext& ctx, size_t begin, size_t end, const std::vector<SpriteMask*>& masks,
                  bool inside, Texture& target, const RenderDevice& device, RenderStats& stats);
  void DrawItems(RenderContext& ctx, size_t begin, size_t end, RenderStats& stats);
  bool EnsureGroupTargets(int width, int height);

  std::vector<Item> items_;
  std::vector<SpriteMask*> masks_;
  std::shared_ptr<Texture> group_;
  std::shared_ptr<Texture> coverage_;
  bool reportedNoBlend_ = false;
};

}  // namespace engine
