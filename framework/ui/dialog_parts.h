// What the framework's dialogs (quit, rate) are built from: child objects with a sprite or a text on
// the overlay layer, their shared colours, and text that must fit its room.
//
//   LayoutAppQuit* quit = DialogParts::Create<LayoutAppQuit>(LayoutAppQuit::kName);  // once, then kept
//   engine::TextMesh& t = DialogParts::Text(LayoutAdUnits::Child(root, "Title"), 42, engine::HAlign::Left);
//   DialogParts::FitFont(t, 0.11f, 0.7f);     // 0.11 high, or smaller until it is at most 0.7 wide
//   pill.SetSprite(DialogParts::Pill(0.12f)); // the rounded rectangle with corners fit for 0.12 high
//
// Main thread only.
#pragma once
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "framework/ui/layout_registry.h"
#include "framework/ui/layouts.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace Zelk::SDK::UI {

struct DialogParts {
  // Depth offsets from the dialog's root: the dimmed screen behind, buttons just in front (taps find
  // the nearest collider first).
  static constexpr float kBackZ = 0.02f;
  static constexpr float kButtonZ = -0.01f;
  // The palette of the dialogs.
  static constexpr engine::Color kDim{0.353f, 0.227f, 0.29f, 0.45f};   // the warm outline, see-through
  static constexpr engine::Color kPanel{1.0f, 0.98f, 0.961f, 1};       // warm white
  static constexpr engine::Color kHeader{1.0f, 0.494f, 0.714f, 1};     // pink
  static constexpr engine::Color kInk{0.353f, 0.227f, 0.29f, 1};       // the warm outline colour
  static constexpr engine::Color kInviting{1.0f, 0.494f, 0.714f, 1};   // the button to take: pink
  static constexpr engine::Color kQuiet{1.0f, 0.957f, 0.902f, 1};      // the other button: cream
  static constexpr engine::Color kStarDim{0.62f, 0.58f, 0.6f, 0.55f};  // a star not chosen

  // The dialog `L` named `name`: made on first use through the layout root (its builder registered
  // then), built by L::Init, registered for language and orientation (which lays it out) and hidden.
  // Null (logged) without a root.
  template <class L>
  static L* Create(const char* name);

  // A text on the overlay layer, middle-anchored, with this alignment.
  static engine::TextMesh& Text(engine::GameObject& obj, int order, engine::HAlign align);
  // `size` high, or smaller so the text is at most `width` wide (a width of 0 or less: no limit); never
  // below the readable size, where a text still too wide wraps at `width` instead.
  static void FitFont(engine::TextMesh& text, float size, float width);
  // Makes the (wrapping) text smaller, in steps of a tenth, until it is at most `height` high, never
  // below the readable size. Returns whether it fits.
  static bool FitHeight(engine::TextMesh& text, float height);
  // The height the glyphs of a text's lines take: a line box holds its font's whole ascent and descent,
  // far taller than the glyphs in some scripts (Arabic's is twice the em), so each line counts
  // kGlyphLine ems at most. Lines of one text are never apart by less than a line box.
  static constexpr float kGlyphLine = 1.3f;
  static float GlyphHeight(const engine::TextMesh& text);
  // The shared rounded rectangle, its corners scaled for a shape `height` high. Null before the layout
  // root has its sprites.
  static engine::SpritePtr Pill(float height);
};

// The rise of a dialog's body when it opens: the layout root's pop-up curve (0, a little past 1, 1)
// over kSeconds of unscaled time, as the body's scale.
//
//   m_pop.Start(*body);       // in Show
//   m_pop.Step(*body);        // every frame
class PopUp {
 public:
  static constexpr float kSeconds = 0.25f;
  void Start(engine::Transform& body);
  void Step(engine::Transform& body);
  bool running() const { return m_time < 1; }

 private:
  void Apply(engine::Transform& body) const;
  float m_time = 1;
};

template <class L>
L* DialogParts::Create(const char* name) {
  if (!Layouts::mi_this) {
    engine::LogError(name, ": Create: no layout root");
    return nullptr;
  }
  if (!LayoutRegistry::Find(name)) {
    LayoutRegistry::Register(name, [](engine::GameObject& obj) -> ALayout* {
      auto& dialog = obj.AddComponent<L>();
      dialog.Init();
      return &dialog;
    });
  }
  auto* dialog = dynamic_cast<L*>(Layouts::mi_this->CreateLayout(name, Layouts::LayoutDepth(name)));
  if (!dialog) return nullptr;
  Layouts::mi_this->AddFrameSetOrientation(*dialog);
  dialog->ALayout::Hide();
  return dialog;
}

}  // namespace Zelk::SDK::UI
