/*
 * Adds child objects, pictures and labels to an object tree, one call each. Pictures and labels
 * all go on the overlay's sorting layer, so the order passed in decides which of them covers
 * which.
 */
#include "framework/ui/settings/settings_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI::settings {

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
  engine::GameObject& obj = parent.scene().CreateObject(name, &parent.transform());
  obj.transform().SetLocalPosition(at);
  return obj;
}

// The renderer stays on the object and the returned ZImage points at it, so a caller can wrap
// m_spRen again, as the sub-frames do for ZImageWithBox.
ZImage Image(engine::GameObject& obj, int order, engine::Color color) {
  ZImage image(&obj.AddComponent<engine::SpriteRenderer>());
  image.m_spRen->SetSortingLayer(Layouts::kSortingLayer);
  image.m_spRen->SetSortingOrder(order);
  image.SetColor(color);
  return image;
}

engine::TextMesh& Label(engine::GameObject& obj, int order, engine::HAlign align, engine::Color color) {
  auto& text = obj.AddComponent<engine::TextMesh>();
  text.SetSortingLayer(Layouts::kSortingLayer);
  text.SetSortingOrder(order);
  text.SetAlignment(align);
  text.SetVerticalAnchor(engine::VAlign::Middle);
  text.SetColor(color);
  return text;
}

}  // namespace Zelk::SDK::UI::settings
