/*
 * Builds key lists for the shared curve, which each new build overwrites, so callers keep the
 * returned copy.
 */
#include "game/shell/curve.h"

engine::AnimationCurve C_Curve::Store(std::vector<engine::Keyframe> keys) {
  ac_curve = engine::AnimationCurve(std::move(keys));
  return ac_curve;
}

engine::AnimationCurve C_Curve::f_GetCurve(float start, float done) {
  return Store({{0, start}, {1, done}});
}

engine::AnimationCurve C_Curve::f_GetCurve(float start, float centr, float done, float timeCentr) {
  return Store({{0, start}, {timeCentr, centr}, {1, done}});
}

engine::AnimationCurve C_Curve::f_GetCurveJele(bool x) {
  // With x true the values run 1, 1.1, 0.9, 1.1 and with x false 1, 0.9, 1.1, 1.1, so one axis
  // stretches while the other shrinks.
  return Store({{0, 1}, {0.25f, x ? 1.1f : 0.9f}, {0.75f, x ? 0.9f : 1.1f}, {1, 1.1f}});
}

engine::AnimationCurve C_Curve::f_GetCharacterScale() {
  return Store({{0, 0.9f}, {0.25f, 0.92f}, {0.5f, 0.9f}, {0.75f, 0.92f}, {1, 0.9f}});
}

engine::AnimationCurve C_Curve::f_GetActivScale() {
  return Store({{0, 0}, {0.7f, 1.1f}, {1, 1}});
}
