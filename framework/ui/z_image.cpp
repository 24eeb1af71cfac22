/*
 * Stretches a sprite to a wanted size, keeps a tap box matched to it, and derives such sprites
 * from a source picture. ZImage forwards to a renderer it does not own and skips the call when
 * that pointer is null; ZImageWithBox extends the same sizing path to a collider. The ZImageOR
 * overloads all end in Make, which also stores its result.
 */
#include "framework/ui/z_image.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zelk::SDK::UI {

ZImage::ZImage(engine::SpriteRenderer* spRen) : m_spRen(spRen) {
  if (m_spRen) m_spRen->SetDrawMode(engine::SpriteDrawMode::Sliced);
}

void ZImage::SetSprite(engine::SpritePtr sprite) {
  if (!m_spRen) return;
  m_spRen->SetSprite(std::move(sprite));
  m_spRen->SetDrawMode(engine::SpriteDrawMode::Sliced);
}

void ZImage::SetSize(engine::Vec2 size) {
  if (m_spRen) m_spRen->SetSize(size);
}

void ZImage::SetSize() {
  // Goes through the virtual SetSize, so a ZImageWithBox resizes its box here too.
  if (m_spRen && m_spRen->sprite()) SetSize(m_spRen->sprite()->size());
}

engine::Vec2 ZImage::size() const {
  return m_spRen ? m_spRen->drawnSize() : engine::Vec2(0, 0);
}

void ZImage::SetColor(engine::Color color) {
  if (m_spRen) m_spRen->SetColor(color);
}

void ZImage::SetActive(bool active) {
  if (m_spRen) m_spRen->gameObject().SetActive(active);
}

ZImageWithBox::ZImageWithBox(engine::SpriteRenderer* spRen, engine::BoxCollider2D* box)
    : ZImage(spRen), mh_boxCollider2d(box) {}

void ZImageWithBox::SetSize(engine::Vec2 size) {
  ZImage::SetSize(size);
  if (!mh_boxCollider2d) return;
  mh_boxCollider2d->SetSize(size);
  // The box is centred on its object; the picture around its pivot.
  const engine::Vec2 pivot =
      m_spRen && m_spRen->sprite() ? m_spRen->sprite()->pivot() : engine::Vec2(0.5f, 0.5f);
  // The pivot is read only here, so after SetSprite brings a sprite with another pivot, SetSize
  // must run again. Pivot (0, 0.5) with size (2, 1) gives offset (1, 0), the middle of a picture
  // lying right of its pivot.
  mh_boxCollider2d->SetOffset((engine::Vec2(0.5f, 0.5f) - pivot) * size);
}

engine::SpritePtr ZImageOR::Create(engine::Vec2 pivot) {
  return Make(pivot, {0, 0, 0, 0}, std::nullopt);
}
engine::SpritePtr ZImageOR::Create(engine::Vec2 pivot, float pixelsPerUnit) {
  return Make(pivot, {0, 0, 0, 0}, pixelsPerUnit);
}
engine::SpritePtr ZImageOR::Create(engine::Vec2 pivot, engine::Vec4 border) {
  return Make(pivot, border, std::nullopt);
}
engine::SpritePtr ZImageOR::Create(engine::Vec2 pivot, engine::Vec4 border, float pixelsPerUnit) {
  return Make(pivot, border, pixelsPerUnit);
}

engine::SpritePtr ZImageOR::Make(engine::Vec2 pivot, engine::Vec4 border,
                                 std::optional<float> pixelsPerUnit) {
  if (!mr_textureOR) {
    engine::LogWarning("ZImageOR: Create: no source picture; the sprite stays empty");
    mr_spriteOR = nullptr;
    return nullptr;
  }
  // A 470 by 940 picture without a given scale is drawn 0.5 wide and 1 high.
  const float ppu = pixelsPerUnit.value_or(mr_textureOR->rect().height);
  mr_spriteOR = engine::Sprite::Derive(*mr_textureOR, pivot, ppu, border);
  return mr_spriteOR;
}

}  // namespace Zelk::SDK::UI
