// The bases of everything an overlay is made of.
//
//   AView    a component that takes the taps on its own buttons: each frame the primary pointer goes
//            down, the 2D collider nearest the viewer under it (through the overlay camera) is found;
//            when it carries an AButton that belongs to this view (the button's nearest view up the
//            hierarchy is this one), the button is clicked and its callback routed to OnClick(button).
//            A blocker or any other collider in front of a button takes the tap: nothing is clicked.
//   ALayout  a whole overlay, shown and hidden by activating its object.
//   AButton  a tappable part. Click() runs a short bounce on unscaled time (curve mac_buttonClick, or
//            the root's button curve; 4.44 per second; the scale of mh_bounce, or of the button itself,
//            times 1 + curve × m_clickScaleHeight) and then calls the callback once; a click during the
//            bounce is ignored. Kinds that need no bounce override Click.
//
//   class LayoutDemo : public ALayout { void OnClick(AButton& b) override { ... } };
//   auto& exit = obj.AddComponent<AButton>();  obj.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
//
// Views register with the layout root (Layouts::AddFrameSetOrientation) to follow language and
// orientation changes. Main thread only.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/ui/layout_interfaces.h"

namespace Zelk::SDK::UI {

class AView : public engine::Component, public IAView {
 public:
  std::string m_keyCategory;

  const std::string& keyCategory() const override { return m_keyCategory; }
  void OnClick(AButton&) override {}
  void SetLanguage(int) override {}
  void SetOrientationPortrait() override {}
  void SetOrientationLandscape() override {}
  void Hide() override {}

  // The localised text of m_keyCategory + key.
  std::string Locale(const std::string& key) const;

 protected:
  void Update() override;
  // This view's button under a screen point, when the nearest collider there is one (else null).
  AButton* OwnButtonAt(engine::Vec2 screen) const;
};

class ALayout : public AView {
 public:
  virtual void Show() { gameObject().SetActive(true); }
  void Hide() override { gameObject().SetActive(false); }
};

class AButton : public engine::Component, public IAButton {
 public:
  static constexpr float kClickSpeed = 4.44f;

  // How far the bounce swells the button (times its scale).
  float m_clickScaleHeight = 0.12f;
  // The part that bounces (a child holding the picture and label); the button's own object when null.
  engine::Transform* mh_bounce = nullptr;
  // The bounce over time 0..1; the layout root's acButtonClick when null. Must outlive the button.
  const engine::AnimationCurve* mac_buttonClick = nullptr;
  // Whose press is pending: when not busy, a click stores its callback and starts the bounce.
  bool busy() const { return static_cast<bool>(mDL_onClick); }

  void Click(OnClick _onClick) override;

 protected:
  void Update() override;
  void OnDisable() override;
  // Calls the pending callback and clears it first, so the callback may click again.
  void Finish();

  OnClick mDL_onClick;

 private:
  engine::Transform& Bouncing() { return mh_bounce ? *mh_bounce : transform(); }
  float Curve(float t) const;

  float m_time = -1;  // -1: no bounce runs
  engine::Vec3 m_scale{1, 1, 1};
};

}  // namespace Zelk::SDK::UI
