/*
 * Drives an instrument button through lift, hover and lowering, all in the routine IEWork, with
 * m_used as the state that taps and the hover loop read. A tap on a resting button reports the
 * choice to the instrument controller and starts the lift; a tap on a raised one clears the
 * choice. Each animation step writes the whole pose through Apply. A routine must be stopped
 * before another starts, or both would write the pose in the same frame.
 */
#include "game/instruments/button_instrument.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/instruments/instrument_controller.h"
#include "game/shell/curve.h"
#include "game/shell/game_random.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"

using engine::AnimationCurve;

namespace {
void DoneTouch(bool _clik) {
  C_TouchController::mc_this.Call(&C_TouchController::f_DoneTouch, _clik);
}
float RandomTilt() {
  return GameRandom::Range(-0.2f, 0.2f);
}
}  // namespace

engine::Quat A_ButtonInstrument::f_Tilt(float _r) {
  // _r is not an angle: after normalising, the turn about z is 2 * atan(_r), so 0.2 gives about
  // 22.6 degrees.
  return glm::normalize(engine::Quat(1, 0, 0, _r));  // (w, x, y, z)
}

float A_ButtonInstrument::f_CurrentTilt() const {
  const engine::Transform& t = mt_trans ? *mt_trans : transform();
  // Returns the normalised z, slightly below the value given to f_Tilt: 0.2 reads back as about
  // 0.196.
  return glm::normalize(t.localRotation()).z;
}

void A_ButtonInstrument::Apply(float _height, float _shadow, float _scaleX, float _scaleY, float _tilt) {
  engine::Transform& t = Trans();
  // x and z are forced to 0, so the button's place on the screen has to come from its parent.
  t.SetLocalPosition({0, _height, 0});
  t.SetLocalScale({_scaleX, _scaleY, 1});
  t.SetLocalRotation(f_Tilt(_tilt));
  if (mt_shadow) mt_shadow->SetLocalScale({_shadow, _shadow, 1});
}

void A_ButtonInstrument::f_Init() {
  StopRoutine("IEWork");
  StopRoutine("IEAnimationWork");
  if (c_scroll) c_scroll->f_Init();
  if (c_frameColor) c_frameColor->f_Init();
  m_used = false;
  // A button re-initialised in the middle of a lift must not stay squashed or tilted.
  Apply(0, 1, 1, 1, 0);
}

void A_ButtonInstrument::f_Up(engine::Vec2 _pos) {
  // A release too far from the point in m_clikButton counts as a drag, not a tap, and changes
  // nothing.
  if (glm::distance(m_clikButton, _pos) >= kTapSlop) return;
  StopRoutine("IEWork");
  StopRoutine("IEAnimationWork");
  if (m_used) {
    if (C_InstrumentController* ctrl = C_InstrumentController::mc_this.get()) {
      ctrl->f_ChoiseInstrument(nullptr, E_Instrument::empty);
    } else {
      f_Lower();
    }
  } else {
    f_Activ();
  }
}

void A_ButtonInstrument::f_Activ() {
  DoneTouch(false);
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_ChoiseInstrument, this, e_instrument);
  StopRoutine("IEWork");
  // m_used is read after the controller's call, so a change made during that call counts.
  StartRoutine("IEWork", IEWork(!m_used));
}

void A_ButtonInstrument::f_Lower() {
  StopRoutine("IEWork");
  if (gameObject().activeInHierarchy()) {
    StartRoutine("IEWork", IEWork(false));
  } else {
    // No frames run for a hidden button: it comes to rest at once.
    if (c_scroll) c_scroll->f_Activ(false);
    if (c_frameColor) c_frameColor->f_Activ(false);
    m_used = false;
    Apply(0, 1, 1, 1, 0);
  }
}

engine::Routine A_ButtonInstrument::IEWork(bool _work) {
  // Makes a repeated request harmless: lowering a button already at rest touches neither its panel
  // nor its pose.
  if (m_used == _work) co_return;
  m_used = _work;
  if (c_scroll) c_scroll->f_Activ(m_used);
  if (c_frameColor) c_frameColor->f_Activ(m_used);

  engine::Transform& t = Trans();
  AnimationCurve height, scaleX, scaleY, tilt, shadow;
  float speed;
  const float shadowNow = mt_shadow ? mt_shadow->localScale().x : 1;
  if (_work) {
    height = C_Curve::f_GetCurve(t.localPosition().y, kRaisedHeight);
    scaleX = C_Curve::f_GetCurveJele(true);
    scaleY = C_Curve::f_GetCurveJele(false);
    tilt = C_Curve::f_GetCurve(0, 0);
    shadow = C_Curve::f_GetCurve(shadowNow, 0.7f);
    speed = 3;
  } else {
    // Lowering starts from the current height, size, tilt and shadow, so a lift cut short does not
    // jump. At speed 5 it takes about 0.2 s, against a third of a second for the lift.
    height = C_Curve::f_GetCurve(t.localPosition().y, 0);
    shadow = C_Curve::f_GetCurve(shadowNow, 1);
    scaleX = C_Curve::f_GetCurve(t.localScale().x, 1);
    scaleY = C_Curve::f_GetCurve(t.localScale().y, 1);
    tilt = C_Curve::f_GetCurve(f_CurrentTilt(), 0);
    speed = 5;
  }
  for (float step = 0;;) {
    step += speed * engine::Time::deltaTime();
    Apply(height.Evaluate(step), shadow.Evaluate(step), scaleX.Evaluate(step), scaleY.Evaluate(step),
          tilt.Evaluate(step));
    // Tested after Apply, so the end pose is written before the loop is left.
    if (step >= 1) break;
    co_await engine::NextFrame();
  }
  if (!_work) co_return;

  DoneTouch(true);
  // The hover waits for this virtual step, so a derived button can play its own animation before
  // the pose is moved again.
  co_await StartRoutine("IEAnimationWork", IEAnimationWork());

  // Hover until lowered.
  const AnimationCurve scale = C_Curve::f_GetCurve(1.1f, 1, 1.1f, 0.5f);
  // Height, shadow and scale end each cycle on the value they began with, so they can restart at
  // step 0 without a jump.
  height = C_Curve::f_GetCurve(kRaisedHeight, 0.02f, kRaisedHeight, 0.5f);
  shadow = C_Curve::f_GetCurve(0.7f, 0.9f, 0.7f, 0.5f);
  tilt = C_Curve::f_GetCurve(f_CurrentTilt(), 0, RandomTilt(), 0.5f);
  for (float step = 0; m_used;) {
    step += engine::Time::deltaTime();
    Apply(height.Evaluate(step), shadow.Evaluate(step), scale.Evaluate(step), scale.Evaluate(step),
          tilt.Evaluate(step));
    if (step > 1) {
      // Only the tilt needs a new curve each cycle: it starts from the angle just reached, passes
      // upright and ends at a fresh random one.
      tilt = C_Curve::f_GetCurve(f_CurrentTilt(), 0, RandomTilt(), 0.5f);
      step = 0;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine A_ButtonInstrument::IEAnimationWork() {
  C_Sound::mc_this.Call(&C_Sound::f_Clik, m_idSound, false);
  co_await engine::NextFrame();
}

// The click sound comes 0.2 s after the trigger, or at once without an animator. The hover then
// starts 0.4 s or 0.2 s after the lift.
engine::Routine C_ButtonInstrumentAnimation::IEAnimationWork() {
  if (ma_anim) {
    ma_anim->SetTrigger("Work");
    co_await engine::WaitSeconds(0.2);
  }
  C_Sound::mc_this.Call(&C_Sound::f_Clik, m_idSound, false);
  co_await engine::WaitSeconds(0.2);
}
