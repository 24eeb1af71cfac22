// Base of every salon instrument object: it follows one finger and feeds the instrument with down, drag
// and up events in world coordinates.
//
//   class C_Shampoo : public A_Instrument {
//     void f_DownInstrument(engine::Vec3 _pos) override;   // the finger picked the instrument up
//     void f_DragInstrument(engine::Vec3 _pos) override;   // every later frame while it is down
//     void f_UpInstrument() override;                      // the finger lifted: commit the work
//   };
//   shampoo.f_Activ(true);    // the instrument controller selects it: shown, following fingers
//
// Following the finger, every frame while the object is active and touch handling is on
// (C_TouchController::mc_this->m_clik; on when no touch controller is registered):
//   - a touch that begins while no finger is followed is picked up when f_CheckClik says so
//     (the band -0.3 <= y <= 0.8 of the world); a second finger is ignored;
//   - the followed finger's moves and stays are drags, its end is the up;
//   - when no touch is left at all but a finger was followed (a focus loss cancels every touch), the
//     stroke ends with an up as well.
// A stroke in progress when the instrument is switched (f_Activ) is ended with its up first, so the
// work of that stroke is committed and never silently dropped.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

class A_Instrument : public engine::Component {
 public:
  // The working band: only a touch that begins at a world height in it picks the instrument up.
  static constexpr float kBandBottom = -0.3f;
  static constexpr float kBandTop = 0.8f;

  bool m_posClik = false;  // the last touch that began was inside the working band
  int m_touchId = -1;      // the finger followed, -1 for none

  // Shows or hides the instrument object, forgets the finger (ending its stroke first) and stops the
  // instrument sound.
  virtual void f_Activ(bool _activ);
  // Sets and returns m_posClik: whether `_pos` (world) lies in the working band.
  virtual bool f_CheckClik(engine::Vec2 _pos);
  // World points at depth 0.
  virtual void f_DownInstrument(engine::Vec3 _pos) = 0;
  virtual void f_DragInstrument(engine::Vec3 _pos) = 0;
  virtual void f_UpInstrument() = 0;

  // Whether a finger is being followed.
  bool f_Following() const { return m_touchId >= 0; }

 protected:
  void Update() override;

  // The world point (depth 0) under a screen point.
  static engine::Vec3 f_ScreenToWorld(engine::Vec2 _screen);
  // The finger followed is forgotten after its up.
  void f_EndStroke();
};
