// The studio's own ads drawn as overlays: what the three ad layouts (banner, interstitial, rewarded)
// share, their tap buttons, and the sizes and click address the configuration server gives them.
//
//   InstallAdLayouts(root);                          // once, after the layout root is initialised
//   LayoutAdUnits::SetUrlDomins(stored click base);  // an empty value keeps the built-in one
//   // a deliberate tap on a _REDIRECT button (down and up on this ad, little movement, quickly):
//   //   the unit's OnClicked(), then the parental gate, then the click address is opened
//   // a press on the _CLOSED button: OnClosed() of the layout (full-screen ads: close, hide, destroy)
//
// Swipes and drags across an ad never click it, nor does a finger that went down beside it.
//
// Sizes are pixels of the creative pictures: a picture of the configured height fills the height the
// layout gives it. A size the server did not give (or a nonsense one) uses the picture's own height,
// so a layout drawn before the first configuration answer still looks right.
//
// The click address is opened only when it is an http(s) address; the opener gets it as one argument
// (the device's OpenUrl, never a shell). Tests replace the opener. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/input/tap_gesture.h"
#include "engine/render/sprite.h"
#include "framework/ui/a_view.h"
#include "framework/ui/ad_layout_interfaces.h"
#include "framework/ui/layouts.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Texture;
}  // namespace engine

namespace Zelk::SDK::UI {

// One creative size, in pixels of the creative.
struct AdUnitSize {
  float m_iconHeight = 0;
  float m_screenHeight = 0;
  float m_screenWidth = 0;
};

// A tap area of an ad layout. It calls its callback at once (no press animation); a click while one
// is pending is ignored.
class ButtonAdUnits final : public AButton {
 public:
  enum class EButton {
    _NONE = 0,
    _CLOSED = 1,
    _REDIRECT = 2,
    _YES = 3,
    _NO = 4,
    _LAITER = 5,
    _ESC = 6,
    _CANCEL = 7
  };
  EButton me_button = EButton::_NONE;
  void Click(OnClick _onClick) override;
};

class LayoutAdUnits : public ALayout {
 public:
  // The built-in click base: the local development server.
  static inline std::string m_domenUrlClick = "http://127.0.0.1:47180/click/";
  static inline AdUnitSize m_bannerSizeIO, m_bannerSize, m_interSize;
  // Opens a checked address; the device's OpenUrl unless another opener is put here: tests, and the
  // grown-up path (a parental gate asks first, then opens).
  static inline std::function<bool(std::string_view)> mDL_openUrl;

  static void SetUrlDomins(const std::string& domenUrlClick);
  static void Set(float banner_IO_Screen_H, float banner_IO_Screen_W, float banner_Icon_H,
                  float banner_Screen_H, float banner_Screen_W);
  static void Set(float inter_Icon_H, float inter_Screen_H, float inter_Screen_W);

  // The click address of `urlClick` (base + path, joined without a separator), or empty when the path
  // is empty or the result is not an http(s) address.
  static std::string ClickAddress(const std::string& urlClick);
  // `configured` when it is a usable pixel size, else the picture's own height in pixels.
  static float PixelHeight(float configured, const engine::Texture& texture);

  // Builders of the layouts' parts: a child object with a sprite renderer / text / tap area.
  static engine::GameObject& Child(engine::GameObject& parent, const char* name);
  static engine::SpriteRenderer& Image(engine::GameObject& obj, int order);
  static engine::TextMesh& Text(engine::GameObject& obj, int order);
  static ButtonAdUnits& Button(engine::GameObject& obj, ButtonAdUnits::EButton kind);

  void OnClick(AButton& button) override;
  bool showing() const { return mi_onClientAdUnit != nullptr && gameObject().activeSelf(); }
  const std::string& urlClick() const { return m_urlClick; }

 protected:
  void Update() override;
  void OnDisable() override { m_taps.Reset(); }
  virtual void OnClosed() = 0;
  // A sprite of the whole picture with `pivot`, `pixelsPerUnit` of its pixels to a unit.
  static engine::SpritePtr Picture(const std::shared_ptr<engine::Texture>& texture, engine::Vec2 pivot,
                                   float pixelsPerUnit);
  ILoaderAdUnit* mi_loaderAdUnit = nullptr;
  IOnClientAdUnit* mi_onClientAdUnit = nullptr;
  std::string m_urlClick;

 private:
  engine::TapGesture m_taps;
};

// Builds the ad layout `L` named `name` through the layout root at its depth, runs its Init, registers it
// for language and orientation changes (which lays it out) and hides it. Null (logged) without a root.
template <class L>
L* CreateAdLayout(const char* name) {
  if (!Layouts::mi_this) {
    engine::LogError(name, ": Create: no layout root");
    return nullptr;
  }
  auto* layout = dynamic_cast<L*>(Layouts::mi_this->CreateLayout(name, Layouts::LayoutDepth(name)));
  if (!layout) return nullptr;
  layout->Init();
  Layouts::mi_this->AddFrameSetOrientation(*layout);
  layout->ALayout::Hide();
  return layout;
}

// Registers the three layouts' builders, makes the banner background strip under `root`, routes the
// ads' screen hooks (dark backdrop, touch blockers) and the server's sizes here. Once per root.
void InstallAdLayouts(Layouts& root);

}  // namespace Zelk::SDK::UI
