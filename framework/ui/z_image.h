// Small wrappers the overlays draw with.
//
//   ZImageOR source{Resources::LoadSprite("Zelk/UI/exit")};
//   source.Create({0.5f, 0.5f}, 940);                  // mr_spriteOR: the whole picture at 940 px per unit
//   ZImageWithBox button{&go.AddComponent<SpriteRenderer>(), &go.AddComponent<BoxCollider2D>()};
//   button.SetSprite(source.mr_spriteOR);
//   button.SetSize({0.6f, 0.18f});                    // the sprite stretched, the tap area the same
//
// A ZImage holds pointers to components of a scene object: it must not outlive that object.
#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Zelk::SDK::UI {

// A sprite renderer drawn Sliced, so a size stretches it (keeping a nine-slice border's margins).
class ZImage {
 public:
  ZImage() = default;
  explicit ZImage(engine::SpriteRenderer* spRen);
  virtual ~ZImage() = default;

  engine::SpriteRenderer* m_spRen = nullptr;

  void SetSprite(engine::SpritePtr sprite);
  // The drawn size in the object's units.
  virtual void SetSize(engine::Vec2 size);
  // The sprite's own size (twice the extents of its bounds); nothing without a sprite.
  void SetSize();
  engine::Vec2 size() const;
  void SetColor(engine::Color color);
  void SetActive(bool active);
};

// A ZImage whose optional 2D box always has the drawn size, centred on the drawn rectangle.
class ZImageWithBox : public ZImage {
 public:
  ZImageWithBox() = default;
  ZImageWithBox(engine::SpriteRenderer* spRen, engine::BoxCollider2D* box);

  engine::BoxCollider2D* mh_boxCollider2d = nullptr;

  using ZImage::SetSize;
  void SetSize(engine::Vec2 size) override;
};

// A source picture and the sprite made from it with the pivot, border and scale an orientation asks
// for. Without pixelsPerUnit the picture's height is used (the whole picture is one unit high).
class ZImageOR {
 public:
  ZImageOR() = default;
  explicit ZImageOR(engine::SpritePtr texture) : mr_textureOR(std::move(texture)) {}

  engine::SpritePtr mr_textureOR;
  engine::SpritePtr mr_spriteOR;

  // Each returns mr_spriteOR, null (logged) without a source picture.
  engine::SpritePtr Create(engine::Vec2 pivot);
  engine::SpritePtr Create(engine::Vec2 pivot, float pixelsPerUnit);
  // `border`: left, bottom, right, top in the picture's pixels.
  engine::SpritePtr Create(engine::Vec2 pivot, engine::Vec4 border);
  engine::SpritePtr Create(engine::Vec2 pivot, engine::Vec4 border, float pixelsPerUnit);

 private:
  engine::SpritePtr Make(engine::Vec2 pivot, engine::Vec4 border, std::optional<float> pixelsPerUnit);
};

}  // namespace Zelk::SDK::UI
