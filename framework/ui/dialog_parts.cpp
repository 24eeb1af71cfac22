#include "framework/ui/dialog_parts.h"

#include <algorithm>

#include "engine/anim/curve.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI {

engine::TextMesh& DialogParts::Text(engine::GameObject& obj, int order, engine::HAlign align) {
  engine::TextMesh& text = LayoutAdUnits::Text(obj, order);
  text.SetAlignment(align);
  return text;
}

void DialogParts::FitFont(engine::TextMesh& text, float size, float width) {
  text.SetFontSize(size);
  const float wide = text.preferredWidth();
  if (width > 0 && wide > width) text.SetFontSize(size * width / wide);
}

void DialogParts::FitHeight(engine::TextMesh& text, float height) {
  // A few steps are enough for the longest built-in texts; the cap keeps a text legible however long.
  for (int step = 0; step < 10 && text.preferredHeight() > height; ++step) text.SetFontSize(text.fontSize() * 0.9f);
}

engine::SpritePtr DialogParts::Pill(float height) {
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  engine::SpritePtr rounded = sprites ? sprites->rect_180_angle_34_pivol_center() : nullptr;
  if (!rounded || !(height > 0)) return rounded;
  // The 60-pixel border takes 0.45 of the height at each end: round ends, a straight middle.
  const float pixelsPerUnit = Layouts::kNineSliceBorder / (0.45f * height);
  return engine::Sprite::Derive(*rounded, {0.5f, 0.5f}, pixelsPerUnit, rounded->border());
}

void PopUp::Start(engine::Transform& body) {
  m_time = 0;
  Apply(body);
}

void PopUp::Step(engine::Transform& body) {
  if (!running()) return;
  m_time = std::min(1.0f, m_time + engine::Time::unscaledDeltaTime() / kSeconds);
  Apply(body);
}

void PopUp::Apply(engine::Transform& body) const {
  // Never quite zero, so the body's parts keep a size (and their tap areas) on the first frame.
  const float s = Layouts::mi_this ? std::max(0.05f, Layouts::mi_this->acShowPopUp().Evaluate(m_time)) : 1.0f;
  body.SetLocalScale({s, s, 1});
}

}  // namespace Zelk::SDK::UI
