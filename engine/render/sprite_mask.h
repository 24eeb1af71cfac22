// A mask: an invisible shape that renderers with a mask interaction are clipped by. Renderers set to
// VisibleInsideMask show only where some mask covers them, VisibleOutsideMask only where none does.
//
// The shape is a sprite (its alpha, drawn at the sprite's size on the mask's transform) or a rectangle.
// A mask affects every masked renderer, unless it is given a custom range: then only renderers whose
// (sorting layer, sorting order) lies above the back bound and at or below the front bound. A mask
// can also be kept to one part of the scene: with a scope it clips only renderers under that object,
// so several look-alike panels (each with its mask and its masked sprites at the same sorting orders)
// each clip only their own.
//
//   auto& m = frame.AddComponent<SpriteMask>();
//   m.SetRect({1.2f, 1.5f});
//   hair.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

class RenderContext;

class SpriteMask : public Component {
 public:
  SpriteMask() = default;
  explicit SpriteMask(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  // Covers where the sprite is opaque. Null (and no rectangle) covers nothing.
  void SetSprite(SpritePtr sprite);
  // Covers a rectangle `size` scene units large around the pivot (0..1, from the bottom-left).
  void SetRect(Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  const SpritePtr& sprite() const { return sprite_; }
  bool isRect() const { return !sprite_ && rectSize_.x > 0 && rectSize_.y > 0; }
  Vec2 rectSize() const { return rectSize_; }

  void SetCustomRange(int backLayer, int backOrder, int frontLayer, int frontOrder);
  void ClearCustomRange() { customRange_ = false; }
  bool customRange() const { return customRange_; }
  // Whether a renderer at this sorting layer and order is clipped by this mask.
  bool Affects(int sortingLayer, int sortingOrder) const;
  // Clips only renderers on `root` or under it; null clips renderers anywhere. The scope must outlive
  // the mask's use of it (it is normally the mask's own parent).
  void SetScope(const Transform* root) { scope_ = root; }
  const Transform* scope() const { return scope_; }
  // Whether this mask clips `renderer` (its sorting place and the scope).
  bool Affects(const Component& renderer, int sortingLayer, int sortingOrder) const;

  // Draws the covered area in white, its alpha being the coverage.
  void DrawCoverage(RenderContext& context);
  // The target pixels it covers when it is a rectangle that stays axis-aligned on screen.
  std::optional<SDL_Rect> PixelRect(const RenderContext& context) const;

 private:
  SpritePtr sprite_;
  Vec2 rectSize_{0, 0};
  Vec2 rectPivot_{0.5f, 0.5f};
  const Transform* scope_ = nullptr;
  bool customRange_ = false;
  int backLayer_ = 0, backOrder_ = 0, frontLayer_ = 0, frontOrder_ = 0;
  SpriteRasterCache raster_;
};

}  // namespace engine
