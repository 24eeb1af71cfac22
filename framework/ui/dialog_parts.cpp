/*
 * Sizes dialog text to its room, cuts the rounded shape to a height, and drives the opening pop-up
 * scale. Fitting trades size against the readable minimum: FitFont settles the width and may turn
 * wrapping on, after which FitHeight can shrink the wrapped lines. PopUp keeps only a time from 0
 * to 1, set by Start and advanced by Step.
 */
#include "framework/ui/dialog_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/curve.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layouts.h"
#include "framework/ui/readable_text.h"

namespace Zelk::SDK::UI {

engine::TextMesh& DialogParts::Text(engine::GameObject& obj, int order, engine::HAlign align) {
  engine::TextMesh& text = LayoutAdUnits::Text(obj, order);
  text.SetAlignment(align);
  return text;
}

namespace {

// The readable size in the text's own units (its object may be scaled).
float ReadableFor(const engine::TextMesh& text) {
  // A text scaled by 0.5 needs twice the font size to look as large; a zero scale counts as 1 to
  // avoid dividing by zero.
  const float scale = std::fabs(text.transform().lossyScale().y);
  return ReadableTextSize() / (scale > 0 ? scale : 1);
}

}  // namespace

void DialogParts::FitFont(engine::TextMesh& text, float size, float width) {
  // Wrapping goes off first so that the width measured below is that of the unwrapped text.
  text.SetWrapWidth(0);
  text.SetFontSize(size);
  const float wide = text.preferredWidth();
  if (!(width > 0) || wide <= width) return;
  // A requested size already below the readable one becomes the floor itself, so fitting never
  // enlarges text.
  const float least = std::min(size, ReadableFor(text));
  // Size 0.11 measuring 1.0 wide in a room of 0.7 becomes 0.077.
  const float fitted = size * width / wide;
  text.SetFontSize(std::max(least, fitted));
  if (fitted < least) text.SetWrapWidth(width / std::fabs(text.transform().lossyScale().x));
}

bool DialogParts::FitHeight(engine::TextMesh& text, float height) {
  const float least = std::min(text.fontSize(), ReadableFor(text));
  // Measured again after each step, since smaller glyphs can also reduce the number of wrapped
  // lines.
  while (GlyphHeight(text) > height && text.fontSize() > least)
    text.SetFontSize(std::max(least, text.fontSize() * 0.9f));
  return GlyphHeight(text) <= height;
}

float DialogParts::GlyphHeight(const engine::TextMesh& text) {
  const int lines = std::max(1, text.lineCount());
  const float scale = std::fabs(text.transform().lossyScale().y);
  const float lineBox = text.preferredHeight() / static_cast<float>(lines);
  return text.preferredHeight() - std::max(0.0f, lineBox - kGlyphLine * text.fontSize() * scale);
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
  // Clamped so the last step evaluates the curve exactly at 1, after which running() is false.
  m_time = std::min(1.0f, m_time + engine::Time::unscaledDeltaTime() / kSeconds);
  Apply(body);
}

void PopUp::Apply(engine::Transform& body) const {
  // Never quite zero, so the body's parts keep a size (and their tap areas) on the first frame.
  const float s = Layouts::mi_this ? std::max(0.05f, Layouts::mi_this->acShowPopUp().Evaluate(m_time)) : 1.0f;
  body.SetLocalScale({s, s, 1});
}

}  // namespace Zelk::SDK::UI
