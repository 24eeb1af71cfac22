// The interfaces of the overlay framework: what overlays, the ads and the facade see of the layout root
// (ILayout, ISettingsSprites, IZelkAdsTextures), of a view (IAView) and of a button (IAButton), of the
// touch blockers and of the text scroll. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "framework/core/zelk_interfaces.h"

namespace engine {
class AnimationCurve;
class Camera;
class TextMesh;
class Transform;
}  // namespace engine

namespace Zelk::SDK::UI {

class AButton;

// Called with the button once its press has run.
using OnClick = std::function<void(AButton& button)>;

class ILayout {
 public:
  virtual ~ILayout() = default;
  // The camera that shows the overlays; null before Layouts_Init.
  virtual engine::Camera* camera() const = 0;
  // World x of the screen's left edge (negative).
  virtual float xLeft() const = 0;
  // The screen in world units: (-2 * xLeft, 2).
  virtual engine::Vec2 screenFullSize() const = 0;
  // Curves over a time 0..1: the pop-up rise (0 to 1) and the button bounce (0, up, back to 0).
  virtual const engine::AnimationCurve& acShowPopUp() const = 0;
  virtual const engine::AnimationCurve& acButtonClick() const = 0;
  virtual engine::Color GetButtonColorActive() const = 0;
  virtual engine::Color GetButtonColorDisabled() const = 0;
  // Orientation codes: 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right, 5 auto.
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // Gives every registered view the language, in registration order.
  virtual void SetLanguage(int _languageID) = 0;
  // The width of the text's widest word (words split at spaces), in world units, its world x scale
  // included: the least width a label needs however it wraps.
  virtual float GetTextMeshWidth(const engine::TextMesh& _textMesh) const = 0;
  virtual void SetFullDarkScreen(bool _isActive) = 0;
};

// The shared overlay sprites, rebuilt for every orientation.
class ISettingsSprites {
 public:
  virtual ~ISettingsSprites() = default;
  virtual engine::SpritePtr switchBg() const = 0;
  virtual engine::SpritePtr switchPoint() const = 0;
  virtual engine::SpritePtr music() const = 0;
  virtual engine::SpritePtr sound() const = 0;
  virtual engine::SpritePtr exit() const = 0;
  virtual engine::SpritePtr rect_180_angle_0_pivol_center() const = 0;
  virtual engine::SpritePtr rect_180_angle_0_pivol_topLeft() const = 0;
  virtual engine::SpritePtr rect_180_angle_0_pivol_topCenter() const = 0;
  virtual engine::SpritePtr rect_180_angle_0_pivol_bottonCenter() const = 0;
  virtual engine::SpritePtr rect_180_angle_34_pivol_center() const = 0;
};

// The pictures of the framework's own ad layouts, as loaded (each ad layout makes its sprites).
class IZelkAdsTextures {
 public:
  virtual ~IZelkAdsTextures() = default;
  virtual engine::SpritePtr bannerInstall() const = 0;
  virtual engine::SpritePtr zelkAds() const = 0;
  virtual engine::SpritePtr interClosed() const = 0;
  virtual engine::SpritePtr interClosedIcon() const = 0;
  virtual engine::SpritePtr interStar() const = 0;
  virtual engine::SpritePtr interInstallPortrait() const = 0;
};

class IAView {
 public:
  virtual ~IAView() = default;
  // Prefix of the localisation keys of this view's texts.
  virtual const std::string& keyCategory() const = 0;
  virtual void OnClick(AButton& _button) = 0;
  virtual void SetLanguage(int _languageID) = 0;
  virtual void SetOrientationPortrait() = 0;
  virtual void SetOrientationLandscape() = 0;
  virtual void Hide() = 0;
};

class IAButton {
 public:
  virtual ~IAButton() = default;
  // Runs the button's press and then calls `_onClick` with it, once.
  virtual void Click(OnClick _onClick) = 0;
};

// The invisible blockers that keep touches from the game under the banner strip or under a whole-screen
// overlay: a 2D box for the game's point probes and a 3D box for its ray casts, each pair switched
// together.
class IColliderForMainCameraGames {
 public:
  virtual ~IColliderForMainCameraGames() = default;
  virtual void SetBanner(bool _status) = 0;
  virtual void SetFullScreen(bool _status) = 0;
  // `_size`: the screen in world units.
  virtual void SetOrientationPortrait(engine::Vec2 _size) = 0;
  virtual void SetOrientationLandscape(engine::Vec2 _size) = 0;
  // Puts the banner blockers at the top or the bottom edge; values outside 0..5 are ignored.
  virtual void SetGravity(EGravity _eGravity) = 0;
};

// A vertical drag of a column of text inside a frame.
class IScroll {
 public:
  virtual ~IScroll() = default;
  // The content at local y 0 (SetPositionDefault) or 2 (ResetPosition); `transMaxDown` is its lowest element.
  virtual void SetPositionDefault(engine::Transform* _transMaxDown) = 0;
  virtual void ResetPosition(engine::Transform* _transMaxDown) = 0;
  // The pointer went down at world y `_posStart_Y`.
  virtual void Down(float _posStart_Y) = 0;
  // The pointer is at world y `_posY`.
  virtual void Moving(float _posY) = 0;
};

}  // namespace Zelk::SDK::UI
