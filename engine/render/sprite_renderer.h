// Draws a Sprite on its object's transform: tinted by a colour (multiplies), optionally mirrored, at the
// sprite's own size (Simple) or stretched to a given size in scene units (Sliced).
//
//   auto& sr = go.AddComponent<SpriteRenderer>(Resources::LoadSprite("Sprite/Chair"));
//   sr.SetColor(Color::FromHex("#ff7eb6"));
//   sr.SetSortingOrder(5);
#pragma once
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

enum class SpriteDrawMode {
  Simple,  // the sprite's own size (rect / pixelsPerUnit)
  Sliced,  // stretched to size() scene units; the pivot stays where it is on the sprite. A sprite with
           // a nine-slice border keeps its margins at their own size (shrunk together when the size
           // is smaller than both) and stretches the middle.
};

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  const SpritePtr& sprite() const { return sprite_; }
  // Null draws nothing.
  void SetSprite(SpritePtr sprite);
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  SpriteDrawMode drawMode() const { return drawMode_; }
  // Switching to Sliced while size() is zero takes the sprite's size first.
  void SetDrawMode(SpriteDrawMode mode);
  // The size the sprite is drawn at in Sliced mode (scene units, before the transform's scale).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The size actually drawn, before the transform: the sprite's in Simple mode, size() in Sliced mode.
  Vec2 drawnSize() const;

  // World-space box around the drawn quad; an empty box at the object's position without a sprite.
  RectF bounds() const;

  void Draw(RenderContext& context) override;

 private:
  Sprite::Source NineSliceSource(RenderContext& context);
  void DrawNineSlice(RenderContext& context, Vec2 size);

  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vec2 size_{0, 0};
  SpriteRasterCache raster_;
};

}  // namespace engine
