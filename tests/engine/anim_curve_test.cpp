// Key curves: clamping outside the keys, linear and constant segments, smooth segments that keep
// two-key curves straight and pass through every key.
#include <gtest/gtest.h>

#include "engine/anim/curve.h"

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesKeysSegmentsAndEnds) {
  const AnimationCurve line({{0, 2}, {1, 4}});
  const AnimationCurve breathing({{0, 0.9f}, {0.25f, 0.92f}, {0.5f, 0.9f}, {0.75f, 0.92f}, {1, 0.9f}});
  // A key's mode governs the segment that starts at it: the value stays 1 up to time 1, then
  // becomes 5 exactly there.
  const AnimationCurve steps({{0, 1, Interpolation::Constant}, {1, 5, Interpolation::Constant}, {2, 3}});
  const AnimationCurve pop({{0, 0}, {0.7f, 1.1f}, {1, 1}});
  // The arguments are start time, start value, end time, end value; at 1.5 this is 10 + 0.75 · 10
  // = 17.5.
  const AnimationCurve linear = AnimationCurve::Line(0, 10, 2, 20);
  // Two keys share time 1. Evaluating there gives the later one, 5, while the segment before still
  // heads for 1.
  const AnimationCurve jump({{0, 0, Interpolation::Linear}, {1, 1}, {1, 5, Interpolation::Linear}, {2, 5}});
  struct Case {
    const char* what;
    // A reference, so the curves above must outlive the table.
    const AnimationCurve& curve;
    float t, expected;
  } cases[] = {
      {"two smooth keys are a line", line, 0.5f, 3},
      {"two smooth keys are a line", line, 0.25f, 2.5f},
      {"before the first key", line, -3, 2},
      {"beyond the last key", line, 1.7f, 4},
      {"a peak between equal neighbours is reached", breathing, 0.25f, 0.92f},
      {"a trough is reached", breathing, 0.5f, 0.9f},
      {"constant holds", steps, 0.99f, 1},
      {"constant switches at the key", steps, 1, 5},
      {"smooth passes through a middle key", pop, 0.7f, 1.1f},
      {"overshoot ends at the last key", pop, 1.2f, 1},
      {"linear", linear, 1.5f, 17.5f},
      {"two keys at one time jump", jump, 1, 5},
      {"before a jump", jump, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what << " at " << c.t;
}

TEST(AnimationCurve, SmoothSegmentsStayBetweenMonotoneNeighboursAndEmptyReadsZero) {
  const AnimationCurve ramp({{0, 0}, {1, 1}, {3, 2}});
  float last = ramp.Evaluate(0);
  // The slope drops from 1 to 0.5 at the middle key, where a careless tangent could overshoot. The
  // small tolerance below absorbs float rounding only.
  for (float t = 0.05f; t <= 3; t += 0.05f) {
    const float v = ramp.Evaluate(t);
    EXPECT_GE(v, last - 1e-6f) << "a rising set of keys never dips, at " << t;
    last = v;
  }
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  AnimationCurve built;
  built.AddKey(1, 3);
  built.AddKey(0, 1);  // out of order: sorted in
  // Halfway between 1 at time 0 and 3 at time 1. Unsorted keys would break both this and the
  // duration, which is the last key's time.
  EXPECT_NEAR(built.Evaluate(0.5f), 2, 1e-6f);
  EXPECT_EQ(built.duration(), 1);
}

}  // namespace
