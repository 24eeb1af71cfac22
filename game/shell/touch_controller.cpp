/*
 * Turns raw touches into calls on one captured target. Update passes a new finger to Down, which
 * casts a ray and captures what it hits; later events reach the target only if they come from that
 * same finger. Callbacks may call f_DoneTouch in the middle of a frame, so the state is checked
 * again after each touch.
 */
#include "game/shell/touch_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/core/zelk_interfaces.h"

using engine::Vec2;
using engine::Vec3;

C_TouchController::C_TouchController() {
  mc_this.RegisterIfEmpty(this);
}

C_TouchController::~C_TouchController() {
  mc_this.Unregister(this);
}

void C_TouchController::f_DoneTouch(bool _clik) {
  c_touch = nullptr;
  m_clik = _clik;
  m_fingerId = -1;
}

Vec3 C_TouchController::ScreenToWorld(Vec2 screen) {
  // Without a camera the ray starts at z -10 and, being 20 long, ends at z 10.
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->ScreenToWorld({screen.x, screen.y, 0}) : Vec3(0, 0, -10);
}

bool C_TouchController::f_IsBlocked(Vec2 screen) {
  auto hit = engine::Physics3D::Raycast(ScreenToWorld(screen), {0, 0, 1}, kRayLength);
  return hit && hit->collider && hit->collider->gameObject().CompareTag(Zelk::kTouchBlockerTag);
}

void C_TouchController::Update() {
  if (!m_clik) return;
  bool anyDown = false;
  for (const engine::Touch& t : engine::Input::touches()) {
    switch (t.phase) {
      case engine::TouchPhase::Began:
        anyDown = true;
        if (Down(t.position)) m_fingerId = t.fingerId;
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        anyDown = true;
        if (t.fingerId == m_fingerId) Drag(t.position);
        break;
      case engine::TouchPhase::Ended:
        if (t.fingerId == m_fingerId) {
          m_time = 1;
          Up(t.position);
          m_fingerId = -1;
        }
        break;
      case engine::TouchPhase::Cancelled:
        break;
    }
    // The remaining touches of this frame are dropped too, so none of them can reach a target once
    // input is off.
    if (!m_clik) return;  // a target's callback switched input off
  }
  if (anyDown) return;
  // A release sets the timer to 1, so at 0.5 per second the cleanup below follows after two
  // seconds with no finger down.
  if (m_time > 0) m_time -= 0.5f * engine::Time::deltaTime();
  if (m_time <= 0) {
    c_touch = nullptr;
    m_clik = true;
    m_fingerId = -1;
  }
}

bool C_TouchController::Down(Vec2 screen) {
  Vec3 w = ScreenToWorld(screen);
  // Only the first collider on the ray counts: one without a fitting tag in front hides a target
  // behind it.
  auto hit = engine::Physics3D::Raycast(w, {0, 0, 1}, kRayLength);
  if (!hit || !hit->collider) return false;
  engine::GameObject& obj = hit->collider->gameObject();
  if (obj.CompareTag("Untagged") || !(obj.CompareTag("Player") || obj.CompareTag("Input"))) return false;
  // While a target is held a second finger is refused, and m_fingerId keeps the first.
  if (c_touch || !m_clik) return false;
  C_Touch* target = obj.GetComponent<C_Touch>();
  if (!target) return false;
  // Captured before f_Down, so a callback that calls f_DoneTouch really clears the capture.
  c_touch = target;
  target->f_Down({w.x, w.y});
  return true;
}

void C_TouchController::Drag(Vec2 screen) {
  if (C_Touch* t = c_touch.get()) {
    Vec3 w = ScreenToWorld(screen);
    t->f_Drag({w.x, w.y});
  }
}

void C_TouchController::Up(Vec2 screen) {
  if (C_Touch* t = c_touch.get()) {
    Vec3 w = ScreenToWorld(screen);
    t->f_Up({w.x, w.y});
    c_touch = nullptr;
  }
}
