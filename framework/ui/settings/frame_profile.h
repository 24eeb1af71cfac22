// The profile and support pages: one button each ("profilesignIn", "suportemail") with no action yet;
// every other button goes to the layout. No tab leads to the profile page and the support tab is not
// shown. Main thread only.
#pragma once
#include "framework/ui/settings/frame_with_buttons.h"

namespace Zelk::SDK::UI {

class FrameProfile final : public AFrameWithButtons {
 public:
  static FrameProfile& Build(engine::GameObject& obj);
  void OnClick(AButton& _button) override;
};

class FrameSuport final : public AFrameWithButtons {
 public:
  static FrameSuport& Build(engine::GameObject& obj);
  void OnClick(AButton& _button) override;
};

}  // namespace Zelk::SDK::UI
