/*
 * Samples the curves that the C_Curve builders return and compares them with expected values. One
 * test takes exact points from a table, including times before the first key and after the last;
 * the other walks along the pop curve between its keys. Each builder call also replaces the shared
 * static ac_curve, so the key counts read from it depend on which builder ran last.
 */
#include "game/shell/curve.h"

#include <gtest/gtest.h>

namespace {

struct CurveCase {
  const char* name;
  engine::AnimationCurve curve;
  float t;
  float expected;
};

TEST(C_Curve, PassesThroughEveryKeyIsLinearWithTwoKeysAndClampsOutside) {
  const CurveCase cases[] = {
      {"line start", C_Curve::f_GetCurve(2, 6), 0, 2},
      {"line mid", C_Curve::f_GetCurve(2, 6), 0.5f, 4},
      {"line quarter", C_Curve::f_GetCurve(2, 6), 0.25f, 3},
      {"line past end", C_Curve::f_GetCurve(2, 6), 1.3f, 6},
      {"line before start", C_Curve::f_GetCurve(2, 6), -0.2f, 2},
      {"three keys centre", C_Curve::f_GetCurve(1, 0.95f, 1, 0.5f), 0.5f, 0.95f},
      {"three keys end", C_Curve::f_GetCurve(1, 0.95f, 1, 0.5f), 1, 1},
      {"pop start", C_Curve::f_GetActivScale(), 0, 0},
      {"pop overshoot", C_Curve::f_GetActivScale(), 0.7f, 1.1f},
      {"pop past end", C_Curve::f_GetActivScale(), 1.05f, 1},
      {"jelly x", C_Curve::f_GetCurveJele(true), 0.25f, 1.1f},
      {"jelly y", C_Curve::f_GetCurveJele(false), 0.25f, 0.9f},
      {"jelly x late", C_Curve::f_GetCurveJele(true), 0.75f, 0.9f},
      {"jelly ends", C_Curve::f_GetCurveJele(false), 2, 1.1f},
      {"breathing", C_Curve::f_GetCharacterScale(), 0.75f, 0.92f},
  };
  // A two-key curve is a straight line, so from 2 to 6 at 0.25 it gives 2 + 4 * 0.25 = 3.
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(C_Curve, BetweenKeysTheCurveIsSmoothAndTheLastBuiltIsKept) {
  engine::AnimationCurve pop = C_Curve::f_GetActivScale();
  // Rising through the first segment without jumps.
  float prev = pop.Evaluate(0);
  // The walk stops at 0.7, where the curve stands at 1.1; it ends at 1, so later samples would
  // have to fall.
  for (float t = 0.05f; t <= 0.7f; t += 0.05f) {
    float v = pop.Evaluate(t);
    EXPECT_GT(v, prev) << t;
    EXPECT_LT(v - prev, 0.3f) << t;
    prev = v;
  }
  EXPECT_EQ(C_Curve::ac_curve.keys().size(), 3u);
  C_Curve::f_GetCurve(0, 1);
  EXPECT_EQ(C_Curve::ac_curve.keys().size(), 2u);
}

}  // namespace
