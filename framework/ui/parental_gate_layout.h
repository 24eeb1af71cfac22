// The parental gate on its own, over whatever is on the screen (an ad): used where a tap would leave
// the app outside the settings overlay. The layout is built on first use through the layout root and
// kept; it hangs in front of the ads and the dialogs.
//
//   LayoutParentGate::Ask([url](bool passed) { if (passed) open(url); });
//
// While it is up the full-screen blocker keeps taps from the game. A second Ask while one is open is
// refused (false; its callback is never called). Main thread only.
#pragma once
#include <functional>

#include "framework/ui/a_view.h"

namespace Zelk::SDK::UI {

class FrameParentControl;

class LayoutParentGate final : public ALayout {
 public:
  static inline LayoutParentGate* mi_this = nullptr;
  static constexpr const char* kName = "LayoutParentGate";
  static constexpr float kDepth = 2;

  FrameParentControl* mc_frameParentControl = nullptr;

  // Shows the gate and calls `onResult` once it has lowered itself. False (logged) when it cannot be
  // shown (no layout root) or is already up: nothing is asked and `onResult` is not called.
  static bool Ask(std::function<void(bool passed)> onResult);
  static LayoutParentGate& Build(engine::GameObject& obj);
  ~LayoutParentGate() override;

  bool asking() const { return static_cast<bool>(mDL_onResult); }
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;

 private:
  void OnResult(bool passed);
  std::function<void(bool)> mDL_onResult;
  bool m_blockerWasOn = false;
};

}  // namespace Zelk::SDK::UI
