/*
 * Reduces the touches to one stroke at a time for the derived instrument: a down, drags and an up.
 * m_touchId carries the stroke from frame to frame, and a lifted finger, an empty touch list and a
 * switch through f_Activ all end it by way of f_EndStroke. A handler may hide the object in the
 * middle of an event, so Update tests for that after each touch.
 */
#include "game/instruments/a_instrument.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/shell/sound.h"
#include "game/shell/touch_controller.h"

using engine::Vec2;
using engine::Vec3;

void A_Instrument::f_Activ(bool _activ) {
  // The up goes out before the object is hidden, so the handler still works on a stroke in its
  // normal state.
  if (f_Following()) f_EndStroke();
  m_touchId = -1;
  C_Sound::mc_this.Call(&C_Sound::f_StopInstrument);
  m_posClik = false;
  gameObject().SetActive(_activ);
}

bool A_Instrument::f_CheckClik(Vec2 _pos) {
  m_posClik = _pos.y >= kBandBottom && _pos.y <= kBandTop;
  return m_posClik;
}

Vec3 A_Instrument::f_ScreenToWorld(Vec2 _screen) {
  Vec3 w = C_TouchController::ScreenToWorld(_screen);
  return {w.x, w.y, 0};
}

void A_Instrument::f_EndStroke() {
  m_touchId = -1;  // first: an up that switches the instrument must not end the stroke twice
  f_UpInstrument();
}

void A_Instrument::Update() {
  // While touch handling is off the stroke keeps its finger; nothing is dragged or ended until it
  // is on again.
  if (const C_TouchController* touch = C_TouchController::mc_this.get(); touch && !touch->m_clik) return;
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  for (const engine::Touch& t : touches) {
    switch (t.phase) {
      case engine::TouchPhase::Began: {
        if (f_Following()) break;
        Vec3 w = f_ScreenToWorld(t.position);
        if (f_CheckClik({w.x, w.y})) {
          m_touchId = t.fingerId;
          f_DownInstrument(w);
        }
        break;
      }
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        if (f_Following() && t.fingerId == m_touchId) f_DragInstrument(f_ScreenToWorld(t.position));
        break;
      case engine::TouchPhase::Ended:
        if (f_Following() && t.fingerId == m_touchId) f_EndStroke();
        break;
      // Ends nothing by itself: the check after the loop closes the stroke once no touch is left.
      case engine::TouchPhase::Cancelled:
        break;
    }
    // An instrument event may switch this instrument off (its object hidden): stop following then.
    if (!isActiveAndEnabled()) return;
  }
  if (touches.empty() && f_Following()) f_EndStroke();
}
