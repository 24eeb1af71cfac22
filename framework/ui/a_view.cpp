/*
 * Turns a pointer press into a click on one of the view's own buttons, and plays that button's
 * bounce before the view hears of it. AView::Update hands Click a callback leading to OnClick;
 * AButton::Update then advances m_time until Finish runs it. A set mDL_onClick marks a pending
 * press, and a negative m_time means no bounce is running.
 */
#include "framework/ui/a_view.h"

#include <algorithm>

#include "engine/anim/curve.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"

namespace Zelk::SDK::UI {

std::string AView::Locale(const std::string& key) const {
  const std::string full = m_keyCategory + key;
  return Locales::mi_this ? Locales::mi_this->GetLocale(full) : full;
}

void AView::Update() {
  if (!engine::Input::pointerPressed()) return;
  // The callback keeps a plain pointer to this view and runs when the bounce ends, so the view
  // must live until then.
  if (AButton* button = OwnButtonAt(engine::Input::pointerPosition()))
    button->Click([this](AButton& b) { OnClick(b); });
}

AButton* AView::OwnButtonAt(engine::Vec2 screen) const {
  engine::Camera* cam = Layouts::mi_this ? Layouts::mi_this->camera() : engine::Camera::main();
  if (!cam || !engine::Physics2D::system()) return nullptr;
  const engine::Vec3 world = cam->ScreenToWorld({screen.x, screen.y, 0});
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
  if (!hit) return nullptr;
  AButton* button = hit->gameObject().GetComponent<AButton>();
  // Each view takes only its own buttons, so nested views never press one button twice.
  if (!button || button->gameObject().GetComponentInParent<AView>() != this) return nullptr;
  return button;
}

void AButton::Click(OnClick onClick) {
  if (busy() || !onClick) return;
  mDL_onClick = std::move(onClick);
  // The busy check above keeps this from capturing a half-bounced scale, which would become the
  // resting size.
  m_scale = Bouncing().localScale();
  m_time = 0;
}

float AButton::Curve(float t) const {
  if (mac_buttonClick) return mac_buttonClick->Evaluate(t);
  return Layouts::mi_this ? Layouts::mi_this->acButtonClick().Evaluate(t) : 0.0f;
}

void AButton::Update() {
  if (m_time < 0) return;
  m_time += kClickSpeed * engine::Time::unscaledDeltaTime();
  if (m_time < 1) {
    // Works from the stored scale, so frames don't compound: a curve value of 0.5 with height 0.12
    // gives 1.06 times m_scale.
    Bouncing().SetLocalScale(m_scale * (1 + Curve(m_time) * m_clickScaleHeight));
    return;
  }
  // Reset before Finish, because a callback that clicks again sets m_time to 0 and a later reset
  // would cancel that bounce.
  m_time = -1;
  Bouncing().SetLocalScale(m_scale);
  Finish();
}

void AButton::OnDisable() {
  // A button hidden during its bounce gets its size back and forgets the press.
  if (m_time >= 0) Bouncing().SetLocalScale(m_scale);
  m_time = -1;
  mDL_onClick = nullptr;
}

void AButton::Finish() {
  OnClick cb = std::move(mDL_onClick);
  mDL_onClick = nullptr;
  if (cb) cb(*this);
}

}  // namespace Zelk::SDK::UI
