// Following the finger: which touches pick an instrument up, which finger drives it, and that every
// stroke that began ends with exactly one up (lifted, lifted outside the window, focus lost, the
// instrument switched), while nothing at all happens with touch handling off.
#include "game/instruments/a_instrument.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/shell/touch_controller.h"
#include "support/headless.h"

using namespace engine;

namespace {

// Records what the base feeds it.
class RecordingInstrument : public A_Instrument {
 public:
  std::vector<std::string> events;
  std::vector<Vec3> points;
  void f_DownInstrument(Vec3 p) override { Add("down", p); }
  void f_DragInstrument(Vec3 p) override { Add("drag", p); }
  void f_UpInstrument() override { events.push_back("up"); }

 private:
  void Add(const char* what, Vec3 p) {
    events.push_back(what);
    points.push_back(p);
  }
};

// 200 x 100 pixels, 50 pixels per scene unit, the world origin at pixel (100, 50).
Vec2 Screen(float x, float y) {
  return {100 + 50 * x, 50 - 50 * y};
}

class Following : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().EmplaceSystem<Input>();
    touch = &h.scene().CreateObject("Touch").AddComponent<C_TouchController>();
    touch->m_clik = true;
    tool = &h.scene().CreateObject("Tool").AddComponent<RecordingInstrument>();
    tool->f_Activ(true);
    h.Step();
  }
  void Finger(int id, TouchAction a, float x, float y) { Input::InjectTouch(id, a, Screen(x, y)); }

  testing_support::Headless h{200, 100};
  C_TouchController* touch = nullptr;
  RecordingInstrument* tool = nullptr;
};

using Events = std::vector<std::string>;

TEST(FollowingBand, OnlyATouchBeginningInTheBandPicksTheInstrumentUp) {
  struct Case {
    float y;
    bool picks;
  };
  const Case cases[] = {{-0.3f, true},   {0.8f, true},   {0.0f, true},
                        {-0.31f, false}, {0.81f, false}, {-1, false}};
  testing_support::Headless h;
  auto& tool = h.scene().CreateObject("Tool").AddComponent<RecordingInstrument>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(tool.f_CheckClik({0.4f, c.y}), c.picks);
    EXPECT_EQ(tool.m_posClik, c.picks);
  }
}

TEST_F(Following, OneFingerDrivesAStrokeFromDownToUp) {
  Finger(1, TouchAction::Down, 0.2f, 0.4f);
  h.Step();
  Finger(1, TouchAction::Move, 0.3f, -0.9f);  // afterwards the finger may leave the band
  h.Step();
  h.Step();  // standing still is a drag too
  Finger(1, TouchAction::Up, 0.3f, -0.9f);
  h.Step(3);
  EXPECT_EQ(tool->events, (Events{"down", "drag", "drag", "up"}));
  ASSERT_EQ(tool->points.size(), 3u);
  EXPECT_NEAR(tool->points[0].x, 0.2f, 1e-4f);
  EXPECT_NEAR(tool->points[0].y, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(tool->points[0].z, 0.0f);  // depth 0, not the camera's
  EXPECT_NEAR(tool->points[1].y, -0.9f, 1e-4f);
  EXPECT_EQ(tool->m_touchId, -1);
}

TEST_F(Following, ATouchBeginningOutsideTheBandIsNeverFollowed) {
  Finger(1, TouchAction::Down, 0, -0.6f);
  h.Step();
  Finger(1, TouchAction::Move, 0, 0.2f);  // into the band: still not picked up
  h.Step();
  Finger(1, TouchAction::Up, 0, 0.2f);
  h.Step(2);
  EXPECT_TRUE(tool->events.empty());
}

TEST_F(Following, ASecondFingerIsIgnoredAndTheFirstEndsTheStroke) {
  Finger(3, TouchAction::Down, 0, 0);
  h.Step();
  Finger(5, TouchAction::Down, 0.5f, 0.5f);
  h.Step();
  Finger(5, TouchAction::Move, 0.6f, 0.5f);
  h.Step();
  Finger(3, TouchAction::Up, 0, 0);  // the other finger stays down
  h.Step();
  Finger(5, TouchAction::Move, 0.7f, 0.5f);
  h.Step(2);
  Finger(5, TouchAction::Up, 0.7f, 0.5f);
  h.Step(2);
  EXPECT_EQ(tool->events, (Events{"down", "drag", "drag", "up"}));
  for (const Vec3& p : tool->points) EXPECT_NEAR(p.x, 0.0f, 1e-4f) << "only finger 3 drives";
}

TEST_F(Following, EveryWayAStrokeIsCutShortStillEndsItOnce) {
  struct Case {
    const char* name;
    std::function<void(RecordingInstrument&)> cut;
  };
  const Case cases[] = {
      {"lifted outside the window",
       [](RecordingInstrument&) {
         Input::InjectTouch(1, TouchAction::Up, {-40, 300});
       }},
      {"focus lost", [](RecordingInstrument&) { Input::InjectFocus(false); }},
      {"cancelled",
       [](RecordingInstrument&) {
         Input::InjectTouch(1, TouchAction::Cancel, {0, 0});
       }},
      {"the instrument switched off", [](RecordingInstrument& t) { t.f_Activ(false); }},
      {"the instrument chosen again", [](RecordingInstrument& t) { t.f_Activ(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tool->events.clear();
    tool->f_Activ(true);
    Input::InjectFocus(true);
    Finger(1, TouchAction::Down, 0, 0);
    h.Step(2);
    c.cut(*tool);
    h.Step(3);
    EXPECT_EQ(tool->events, (Events{"down", "drag", "up"}));
    EXPECT_EQ(tool->m_touchId, -1);
    Input::InjectTouch(1, TouchAction::Up, {0, 0});  // whatever is still down goes
    h.Step(2);
  }
}

TEST_F(Following, NothingHappensWhileTouchHandlingIsOff) {
  touch->m_clik = false;
  Finger(1, TouchAction::Down, 0, 0);
  h.Step();
  Finger(1, TouchAction::Move, 0.1f, 0);
  h.Step();
  EXPECT_TRUE(tool->events.empty());
  touch->m_clik = true;  // the fade is over; that finger began while touch was off
  Finger(1, TouchAction::Move, 0.2f, 0);
  h.Step();
  Finger(1, TouchAction::Up, 0.2f, 0);
  h.Step(2);
  EXPECT_TRUE(tool->events.empty());
}

TEST_F(Following, AStrokeWhoseEndFallsInAFadeEndsWhenTouchComesBack) {
  Finger(1, TouchAction::Down, 0, 0);
  h.Step();
  touch->m_clik = false;
  Finger(1, TouchAction::Up, 0, 0);
  h.Step(3);
  EXPECT_EQ(tool->events, (Events{"down"}));
  touch->m_clik = true;
  h.Step();
  EXPECT_EQ(tool->events, (Events{"down", "up"}));
}

TEST_F(Following, AHiddenInstrumentFollowsNothing) {
  tool->f_Activ(false);
  EXPECT_FALSE(tool->gameObject().activeSelf());
  Finger(1, TouchAction::Down, 0, 0);
  h.Step(2);
  EXPECT_TRUE(tool->events.empty());
}

}  // namespace
