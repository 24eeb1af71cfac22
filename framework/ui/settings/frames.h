// The frames of the settings overlay and which one is in front. Show(frame) hides the frame in front
// and shows the new one; taps of the frame in front reach it, the rest go to the layout.
//
// Curves over a time 0..1: a sub-frame's rise (show) and fall (hide), and the buttons' bounce.
// Main thread only.
#pragma once
#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "framework/ui/layout_interfaces.h"

namespace Zelk::SDK::UI {

class AFrame;
class FrameParentControl;
class FrameProfile;
class FrameSettings;
class FrameLegal;
class FrameSuport;

class IFrames {
 public:
  virtual ~IFrames() = default;
  virtual const engine::AnimationCurve& acShowFrameType() const = 0;
  virtual const engine::AnimationCurve& acHideFrameType() const = 0;
  virtual const engine::AnimationCurve& acButtonClick() const = 0;
  virtual void Show(AFrame& frame) = 0;
  virtual void OnClick(AButton& button) = 0;
  virtual void SetLanguage(int languageID) = 0;
  virtual void SetOrientationPortrait() = 0;
  virtual void SetOrientationLandscape() = 0;
  virtual void Hide() = 0;
};

class Frames final : public engine::Component, public IFrames {
 public:
  static inline IFrames* mi_this = nullptr;

  engine::AnimationCurve mac_showFrameType{{{0, 0}, {0.75f, 1.04f}, {1, 1}}};
  engine::AnimationCurve mac_hideFrameType{{{0, 0}, {0.3f, -0.03f}, {1, 1}}};
  engine::AnimationCurve mac_buttonClick{{{0, 0}, {0.45f, 1}, {1, 0}}};

  FrameParentControl* mc_frameParentControl = nullptr;
  FrameProfile* mc_frameProfile = nullptr;
  FrameSettings* mc_frameSettings = nullptr;
  FrameLegal* mc_frameLegal = nullptr;
  FrameSuport* mc_frameSuport = nullptr;
  AFrame* mi_aFrameActive = nullptr;

  ~Frames() override;
  // Initialises every frame (each starts hidden).
  void Init();
  std::vector<AFrame*> all() const;

  const engine::AnimationCurve& acShowFrameType() const override { return mac_showFrameType; }
  const engine::AnimationCurve& acHideFrameType() const override { return mac_hideFrameType; }
  const engine::AnimationCurve& acButtonClick() const override { return mac_buttonClick; }
  void Show(AFrame& frame) override;
  void OnClick(AButton& button) override;
  void SetLanguage(int languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  // Hides the frame in front; none is in front afterwards.
  void Hide() override;
};

}  // namespace Zelk::SDK::UI
