// A frame of the settings overlay: one page swapped in and out inside it (the gate, the settings, the
// language list, the legal pages, profile, support). Showing activates its object, hiding deactivates
// it. A paused frame takes no taps (m_isPause: from creation until it is shown, again once hidden, and
// while a sub-frame over it is open). Taps on buttons the frame does not handle go to the layout.
//
//   class FrameProfile : public AFrame { void OnClick(AButton& b) override { ... else PassOn(b); } };
//
// Main thread only.
#pragma once
#include "framework/ui/a_view.h"
#include "framework/ui/settings/e_button_settings.h"

namespace Zelk::SDK::UI {

class IAFrame {
 public:
  virtual ~IAFrame() = default;
  virtual void Show() = 0;
};

class AFrame : public AView, public IAFrame {
 public:
  engine::Transform* mh_trans = nullptr;
  bool m_isPause = true;

  // Builds nothing: makes the frame ready and hidden (the scene content is made by its builder).
  virtual void Init() { Hide(); }
  void Show() override;
  void Hide() override;
  // Whether a show or hide animation of the frame runs.
  bool animating() const;

 protected:
  void Update() override;
  // Hands a button the frame does not handle to the settings layout.
  void PassOn(AButton& button);
  static constexpr const char* kAnimation = "IEAnimation";
};

}  // namespace Zelk::SDK::UI
