/*
 * Shows, hides and drives the item panel's knobs. f_Activ places a knob on its track and StartShow
 * runs IEActiv, which grows or shrinks it over several frames and turns its collider on only once
 * it is full size. The scale and turn knobs move on a drag, then f_Work turns their local y into a
 * value for the panel; the layer knob acts on the press instead. Calls to the panel go through
 * c_scaller and are skipped when it is null.
 */
#include "game/items/items_scaler_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/items/items_mover.h"
#include "game/items/items_scaler.h"
#include "game/shell/curve.h"

void C_ItemsScalerButton::f_Activ(float _value) {
  f_Place(_value);
  StartShow(true);
}

void C_ItemsScalerButton::f_Place(float _value) {
  transform().SetLocalPosition({0, ac_pos.Evaluate(_value), kDepth});
}

void C_ItemsScalerButton::StartShow(bool _activ) {
  if (_activ) {
    // The collider goes off before the object is activated, so a knob that is still growing takes
    // no touch.
    C_Touch::f_OffOnCollider(false);
    gameObject().SetActive(true);
  }
  // Show and hide share one routine name; stopping the running one first keeps the two from
  // writing the scale in the same frame.
  StopRoutine("IEActiv");
  StartRoutine("IEActiv", IEActiv(_activ));
}

void C_ItemsScalerButton::f_Diactiv() {
  if (gameObject().activeSelf()) StartShow(false);
}

void C_ItemsScalerButton::f_Down(engine::Vec2 /*_pos*/) {
  transform().SetLocalScale({1.1f, 1.1f, 1});
}

void C_ItemsScalerButton::f_Up(engine::Vec2 /*_pos*/) {
  transform().SetLocalScale({1, 1, 1});
  f_WorkDone();
}

void C_ItemsScalerButton::f_WorkDone() {
  if (C_ItemsScaler* panel = c_scaller.get()) panel->f_DoneWork();
}

void C_ItemsScalerButton::KeepPanel() {
  if (C_ItemsScaler* panel = c_scaller.get()) panel->m_timeWait = 0;
}

engine::Routine C_ItemsScalerButton::IEActiv(bool _activ) {
  if (_activ) {
    const engine::AnimationCurve pop = C_Curve::f_GetActivScale();
    for (float time = 0;;) {
      // Capped at 1 so the last step evaluates the curve at its end: at 4 per second the pop takes
      // a quarter of a second.
      time = std::min(time + kShowSpeed * engine::Time::deltaTime(), 1.0f);
      const float s = pop.Evaluate(time);
      transform().SetLocalScale({s, s, 1});
      if (time >= 1) break;
      co_await engine::NextFrame();
    }
    C_Touch::f_OffOnCollider(true);
  } else {
    C_Touch::f_OffOnCollider(false);
    for (float step = 1;;) {
      step -= kHideSpeed * engine::Time::deltaTime();
      // The step may pass below zero, the drawn scale may not: with 0.05 s frames it runs 1, 0.7,
      // 0.4, 0.1, -0.2, and the last is drawn as 0.
      const float s = std::max(step, 0.0f);
      transform().SetLocalScale({s, s, 1});
      if (step <= 0) break;
      co_await engine::NextFrame();
    }
    f_Init();
  }
}

void C_ItemsScallerButtonScale::f_Drag(engine::Vec2 _pos) {
  const engine::Vec3 p = transform().position();
  transform().SetPosition({p.x, std::clamp(_pos.y, kMinY, kMaxY), p.z});
  KeepPanel();
  f_Work();
}

void C_ItemsScallerButtonScale::f_Work() {
  if (C_ItemsScaler* panel = c_scaller.get())
    panel->f_Work(ac_value.Evaluate(transform().localPosition().y), C_ItemsScaler::kScale);
}

void C_ItemsScallerButtonRotate::f_Drag(engine::Vec2 _pos) {
  const engine::Vec3 p = transform().position();
  transform().SetPosition({std::clamp(_pos.x, kMinX, kMaxX), p.y, p.z});
  KeepPanel();
  f_Work();
}

void C_ItemsScallerButtonRotate::f_Work() {
  if (C_ItemsScaler* panel = c_scaller.get())
    panel->f_Work(ac_value.Evaluate(transform().localPosition().y), C_ItemsScaler::kRotate);
}

void C_ItemsScallerButtonLayer::f_Activ(float /*_value*/) {
  const engine::Vec3 p = transform().localPosition();
  // Keeps its own y, since this knob has no value to place it by.
  transform().SetLocalPosition({0, p.y, kDepth});
  StartShow(true);
}

void C_ItemsScallerButtonLayer::f_Down(engine::Vec2 _pos) {
  C_ItemsScalerButton::f_Down(_pos);
  KeepPanel();
  f_Work();
}

void C_ItemsScallerButtonLayer::f_Drag(engine::Vec2 /*_pos*/) {}

void C_ItemsScallerButtonLayer::f_Up(engine::Vec2 /*_pos*/) {
  transform().SetLocalScale({1, 1, 1});
}

void C_ItemsScallerButtonLayer::f_Work() {
  if (C_ItemsScaler* panel = c_scaller.get()) panel->f_Work(0, C_ItemsScaler::kLayer);
}
