// The builder of the key curves that drive nearly every timed movement of the game: a routine advances a
// step t from 0 by k × frame time and evaluates the curve at t until t reaches 1. Every builder stores
// its new curve in ac_curve and returns it.
#pragma once
#include "engine/anim/curve.h"

class C_Curve {
 public:
  static inline engine::AnimationCurve ac_curve;

  // (0, start), (1, done): a straight line.
  static engine::AnimationCurve f_GetCurve(float start, float done);
  // (0, start), (timeCentr, centr), (1, done).
  static engine::AnimationCurve f_GetCurve(float start, float centr, float done, float timeCentr);
  // The jelly wobble: use x = true and x = false for the two scale axes of one object.
  static engine::AnimationCurve f_GetCurveJele(bool x);
  // The client's breathing.
  static engine::AnimationCurve f_GetCharacterScale();
  // The pop-in of frames, windows and buttons: from nothing, overshooting to 1.1, settling at 1.
  static engine::AnimationCurve f_GetActivScale();

 private:
  static engine::AnimationCurve Store(std::vector<engine::Keyframe> keys);
};
