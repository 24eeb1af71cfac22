// Base of everything the RenderSystem draws. A renderer submits its triangles in world coordinates to a
// RenderContext; the system calls Draw on every visible renderer of the scene, ordered by sorting layer,
// then sorting order, then scene order (depth first through the hierarchy, parents before children).
//
//   class MyShape : public Renderer {
//     void Draw(RenderContext& ctx) override { ctx.DrawQuad(nullptr, corners, {0, 0, 1, 1}, color); }
//   };
#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class RenderContext;

enum class MaskInteraction {
  None = 0,                // masks have no effect
  VisibleInsideMask = 1,   // drawn only where a mask covers
  VisibleOutsideMask = 2,  // drawn only where no mask covers
};

class Renderer : public Component {
 public:
  int sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int value) { sortingLayer_ = value; }
  // By name (see SortingLayers); an unknown name is logged and reads as "Default".
  void SetSortingLayer(std::string_view name);
  std::string sortingLayerName() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  MaskInteraction maskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

  // A hidden renderer keeps its object active but draws nothing.
  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Submits this renderer's triangles. Called once per drawn frame (and per RenderToTexture) while the
  // renderer is visible, enabled and active.
  virtual void Draw(RenderContext& context) = 0;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  MaskInteraction maskInteraction_ = MaskInteraction::None;
  bool visible_ = true;
};

}  // namespace engine
