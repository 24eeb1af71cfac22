/*
 * Turns finger input on an ad layout into either closing it or opening its click address, and
 * supplies the parts and sizes the ad layouts are built from. Each Update looks up the layout's
 * own button under the finger and sends it through Click to OnClick, which branches on the
 * button's kind. The sizes and the click base are static, so all layouts share one set.
 * InstallAdLayouts connects this code to the layout registry, the settings and the ads' screen
 * hooks.
 */
#include "framework/ui/layout_ad_units.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http_url.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/device.h"
#include "engine/platform/open_url.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "framework/ads/ads_host.h"
#include "framework/core/client_ad_unit_type.h"
#include "framework/core/engine_services.h"
#include "framework/net/net_records.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layout_banner.h"
#include "framework/ui/layout_interstitial.h"
#include "framework/ui/layout_registry.h"
#include "framework/ui/layouts.h"
#include "framework/ui/parental_gate_layout.h"

namespace Zelk::SDK::UI {

namespace {
// Below this a configured picture height is taken as not given.
constexpr float kSmallestPixelSize = 8;
// Buttons lie just in front of their layout's pictures, so taps find them first.
constexpr float kButtonZ = -0.01f;
}  // namespace

// A click that arrives while the button is busy is dropped whole, so the callback already stored
// is not replaced. The new callback has to be in place before Finish.
void ButtonAdUnits::Click(OnClick onClick) {
  if (busy()) return;
  mDL_onClick = std::move(onClick);
  Finish();
}

void LayoutAdUnits::SetUrlDomins(const std::string& domenUrlClick) {
  if (!domenUrlClick.empty()) m_domenUrlClick = domenUrlClick;
}

// Heights come before widths in both overloads. The IO size has no icon height: its 0 is below the
// smallest pixel size, so PixelHeight would answer with the picture's own height.
void LayoutAdUnits::Set(float ioH, float ioW, float iconH, float screenH, float screenW) {
  m_bannerSizeIO = {0, ioH, ioW};
  m_bannerSize = {iconH, screenH, screenW};
}

void LayoutAdUnits::Set(float iconH, float screenH, float screenW) {
  m_interSize = {iconH, screenH, screenW};
}

std::string LayoutAdUnits::ClickAddress(const std::string& urlClick) {
  if (urlClick.empty()) return {};
  std::string url = m_domenUrlClick + urlClick;
  // Base and path are checked joined, since either can spoil the result. The empty string returned
  // here looks the same to OnClick as a missing path: nothing opens.
  if (!engine::ParseHttpUrl(url) || !engine::IsOpenableUrl(url)) {
    engine::LogWarning("ad layout: the click address ", engine::UrlForLog(url),
                       " is not an http(s) address; not opened");
    return {};
  }
  return url;
}

float LayoutAdUnits::PixelHeight(float configured, const engine::Texture& texture) {
  // With a 250 pixel high texture, a configured 120 gives 120, while 7.5, 0 or NaN gives 250. An
  // empty texture gives 1, so the result is never zero and can be divided by.
  if (configured >= kSmallestPixelSize) return configured;
  return texture.height() > 0 ? static_cast<float>(texture.height()) : 1.0f;
}

engine::SpritePtr LayoutAdUnits::Picture(const std::shared_ptr<engine::Texture>& texture, engine::Vec2 pivot,
                                         float pixelsPerUnit) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!texture || !(pixelsPerUnit > 0)) return nullptr;
  return engine::Sprite::Create(texture, std::nullopt, pivot, pixelsPerUnit);
}

void LayoutAdUnits::Update() {
  const auto kind = [this](engine::Vec2 screen) {
    // Bare space and a button of another class both come out as _NONE, so neither can close or
    // redirect.
    auto* ad = dynamic_cast<ButtonAdUnits*>(OwnButtonAt(screen));
    return ad ? ad->me_button : ButtonAdUnits::EButton::_NONE;
  };
  // The close button takes the finger as soon as it lands.
  if (engine::Input::pointerPressed()) {
    if (AButton* close = OwnButtonAt(engine::Input::pointerPosition());
        close && kind(engine::Input::pointerPosition()) == ButtonAdUnits::EButton::_CLOSED) {
      // Forgets the gesture in progress, so the press that closes the ad cannot also count as a
      // tap. The return after the click keeps Update from working on a layout that OnClosed may
      // have taken down.
      m_taps.Reset();
      close->Click([this](AButton& b) { OnClick(b); });
      return;
    }
  }
  const engine::Camera* cam = Layouts::mi_this ? Layouts::mi_this->camera() : engine::Camera::main();
  // The allowed movement scales with the camera's height in pixels; without a camera it is zero.
  const float maxMove = engine::TapGesture::kMaxMoveShare * (cam ? cam->pixelSize().y : 0);
  for (const engine::TapGesture::Tap& tap :
       m_taps.Update(engine::Input::touches(), engine::Time::state().unscaledTime, maxMove)) {
    // Both ends of the tap must lie on a redirect button: a finger that lands beside it and slides
    // on, or the reverse, is skipped.
    if (kind(tap.start) != ButtonAdUnits::EButton::_REDIRECT ||
        kind(tap.end) != ButtonAdUnits::EButton::_REDIRECT)
      continue;
    if (AButton* button = OwnButtonAt(tap.end)) button->Click([this](AButton& b) { OnClick(b); });
  }
}

void LayoutAdUnits::OnClick(AButton& button) {
  auto* ad = dynamic_cast<ButtonAdUnits*>(&button);
  if (!ad) return;
  switch (ad->me_button) {
    case ButtonAdUnits::EButton::_REDIRECT: {
      if (m_urlClick.empty()) return;
      // The click is reported before the address check and the gate, so it counts even when
      // nothing opens afterwards. A layout without a click path reports nothing.
      if (mi_onClientAdUnit) mi_onClientAdUnit->OnClicked();
      const std::string url = ClickAddress(m_urlClick);
      if (url.empty()) return;
      // Leaving the app is for grown-ups: the address opens only past the parental gate.
      LayoutParentGate::Ask([url](bool passed) {
        // The callback holds its own copy of the address and no pointer to the layout, so the
        // answer may come after the ad is gone.
        if (!passed) {
          engine::LogInfo("ad layout: the parental gate was not passed; nothing opened");
          return;
        }
        engine::LogInfo("ad layout: click opens ", engine::UrlForLog(url));
        if (mDL_openUrl) {
          mDL_openUrl(url);
        } else if (const engine::Device* device = FrameworkDevice()) {
          device->OpenUrl(url);
        }
      });
      return;
    }
    case ButtonAdUnits::EButton::_CLOSED:
      OnClosed();
      return;
    // The other kinds mean nothing to an ad; LayoutAppQuit uses the same buttons and handles _YES
    // and _LAITER in its own OnClick.
    default:
      return;
  }
}

engine::GameObject& LayoutAdUnits::Child(engine::GameObject& parent, const char* name) {
  return parent.scene().CreateObject(name, &parent.transform());
}

engine::SpriteRenderer& LayoutAdUnits::Image(engine::GameObject& obj, int order) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.SetSortingLayer(Layouts::kSortingLayer);
  r.SetSortingOrder(order);
  return r;
}

engine::TextMesh& LayoutAdUnits::Text(engine::GameObject& obj, int order) {
  auto& text = obj.AddComponent<engine::TextMesh>();
  text.SetSortingLayer(Layouts::kSortingLayer);
  text.SetSortingOrder(order);
  text.SetAlignment(engine::HAlign::Center);
  text.SetVerticalAnchor(engine::VAlign::Middle);
  return text;
}

ButtonAdUnits& LayoutAdUnits::Button(engine::GameObject& obj, ButtonAdUnits::EButton kind) {
  engine::Vec3 p = obj.transform().localPosition();
  // The offset is added to the present z, so place the object first: a later SetLocalPosition
  // overwrites it.
  obj.transform().SetLocalPosition({p.x, p.y, p.z + kButtonZ});
  if (!obj.GetComponent<engine::BoxCollider2D>()) obj.AddComponent<engine::BoxCollider2D>();
  auto& b = obj.AddComponent<ButtonAdUnits>();
  b.me_button = kind;
  return b;
}

void InstallAdLayouts(Layouts& root) {
  static Layouts* installedOn = nullptr;
  // The address alone could match a new root created where an old one stood, so the banner strip
  // must exist as well.
  if (installedOn == &root && AdLayouts::bannerFon) return;
  installedOn = &root;
  LayoutRegistry::Register(LayoutBanner::kName, [](engine::GameObject& obj) -> ALayout* {
    return &obj.AddComponent<LayoutBanner>();
  });
  LayoutRegistry::Register(LayoutInterstitial::kName, [](engine::GameObject& obj) -> ALayout* {
    return &obj.AddComponent<LayoutInterstitial>();
  });
  LayoutRegistry::Register(LayoutReward::kName, [](engine::GameObject& obj) -> ALayout* {
    return &obj.AddComponent<LayoutReward>();
  });
  AdLayouts::createBanner = [] { LayoutBanner::Create(); };
  AdLayouts::createInterstitial = [] { LayoutInterstitial::Create(); };
  AdLayouts::createReward = [] { LayoutReward::Create(); };
  Net::TGlobalSetting::mDL_onLayoutSizes = [](const Net::TGlobalSetting& g) {
    LayoutAdUnits::Set(g.Banner_IO_Screen_H, g.Banner_IO_Screen_W, g.Banner_Icon_H, g.Banner_Screen_H,
                       g.Banner_Screen_W);
    LayoutAdUnits::Set(g.Inter_Icon_H, g.Inter_Screen_H, g.Inter_Screen_W);
  };
  Ads::AdsScreen::onFullDarkScreen = [](bool on) {
    // The root is looked up at each call instead of captured, so the hook follows a replaced root
    // and does nothing without one.
    if (Layouts::mi_this) Layouts::mi_this->SetFullDarkScreen(on);
  };
  Ads::AdsScreen::onFullTouchBlocker = [](bool on) {
    if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(on);
  };
  Ads::AdsScreen::onBannerTouchBlocker = [](bool on) {
    if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetBanner(on);
  };
  LayoutBannerFon::Create(root);
}

}  // namespace Zelk::SDK::UI
