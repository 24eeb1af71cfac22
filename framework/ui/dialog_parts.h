// What the framework's dialogs (quit, rate) are built from: child objects with a sprite or a text on
// the overlay layer, their shared colours, and text that must fit its room.
//
//   engine::TextMesh& t = DialogParts::Text(DialogParts::Child(root, "Title"), 42, engine::HAlign::Left);
//   DialogParts::FitFont(t, 0.11f, 0.7f);     // 0.11 high, or smaller until it is at most 0.7 wide
//   pill.SetSprite(DialogParts::Pill(0.12f)); // the rounded rectangle with corners fit for 0.12 high
//
// Main thread only.
#pragma once
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Zelk::SDK::UI {

struct DialogParts {
  // Depth offsets from the dialog's root: the dimmed screen behind, buttons just in front (taps find
  // the nearest collider first).
  static constexpr float kBackZ = 0.02f;
  static constexpr float kButtonZ = -0.01f;
  // The palette of the dialogs.
  static constexpr engine::Color kDim{0.353f, 0.227f, 0.29f, 0.45f};     // the warm outline, see-through
  static constexpr engine::Color kPanel{1.0f, 0.98f, 0.961f, 1};         // warm white
  static constexpr engine::Color kHeader{1.0f, 0.494f, 0.714f, 1};       // pink
  static constexpr engine::Color kInk{0.353f, 0.227f, 0.29f, 1};         // the warm outline colour
  static constexpr engine::Color kInviting{1.0f, 0.494f, 0.714f, 1};     // the button to take: pink
  static constexpr engine::Color kQuiet{1.0f, 0.957f, 0.902f, 1};        // the other button: cream
  static constexpr engine::Color kStarDim{0.62f, 0.58f, 0.6f, 0.55f};    // a star not chosen

  static engine::GameObject& Child(engine::GameObject& parent, const char* name);
  static engine::SpriteRenderer& Image(engine::GameObject& obj, int order);
  static engine::TextMesh& Text(engine::GameObject& obj, int order, engine::HAlign align);
  // `size` high, or smaller so the text is at most `width` wide (a width of 0 or less: no limit).
  static void FitFont(engine::TextMesh& text, float size, float width);
  // Makes the (wrapping) text smaller, in steps of a tenth, until it is at most `height` high.
  static void FitHeight(engine::TextMesh& text, float height);
  // The shared rounded rectangle, its corners scaled for a shape `height` high. Null before the layout
  // root has its sprites.
  static engine::SpritePtr Pill(float height);
};

}  // namespace Zelk::SDK::UI
