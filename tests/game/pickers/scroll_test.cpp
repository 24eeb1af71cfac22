// The scroll widgets driven like a player: injected fingers through the touch controller, exact frame
// times, a headless render for the mask. Rows and columns share the same cases, mapped onto their axis.
#include "game/pickers/scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "game/pickers/react_click_scroll.h"
#include "game/pickers/scroll_axis_mover.h"
#include "game/pickers/scroll_drag_items.h"
#include "game/pickers/scroll_size_filter.h"
#include "game/shell/button_menu.h"
#include "game/shell/touch_controller.h"
#include "support/headless.h"
#include "support/log_capture.h"

using namespace engine;
using testing_support::Headless;

namespace {

class TestButton : public C_ScrollButton {
 public:
  int clicks = 0;
  void f_Clik() override { ++clicks; }
};

constexpr float kButton = 0.4f;  // buttons are 0.4 square, 0.1 apart: one every 0.5
constexpr float kGap = 0.1f;
constexpr float kStep = 0.5f;

enum class Kind { Row, Column, DragItems };
void PrintTo(Kind k, std::ostream* os) {
  *os << (k == Kind::Row ? "row" : k == Kind::Column ? "column" : "pull-out row");
}

struct Strip {
  C_Scroll* scroll = nullptr;
  C_ScrollMuve* mover = nullptr;
  C_ScrollSizeFilter* filter = nullptr;
  Transform* content = nullptr;
  std::vector<TestButton*> buttons;
  int axis = 0;

  float at() const { return content->localPosition()[axis]; }
  int clicks() const {
    int n = 0;
    for (auto* b : buttons) n += b->clicks;
    return n;
  }
};

class ScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().EmplaceSystem<Input>();
    touch = &h.scene().CreateObject("Touch").AddComponent<C_TouchController>();
    touch->m_clik = true;
  }

  TestButton& AddButton(Transform& parent, int i, Vec2 size = {kButton, kButton}) {
    GameObject& go = h.scene().CreateObject("Button" + std::to_string(i), &parent);
    go.SetTag(C_ScrollButton::kTag);
    go.AddComponent<BoxCollider3D>().SetSize({size.x, size.y, 0.1f});
    auto& sr = go.AddComponent<SpriteRenderer>(Headless::SolidSprite({255, 0, 0, 255}));
    sr.SetDrawMode(SpriteDrawMode::Sliced);
    sr.SetSize(size);
    return go.AddComponent<TestButton>();
  }

  // A strip at the origin. A row shows x in [-1.5, 1.5] and rests at its upper border 0; its lower border
  // comes from the layout (-0.5 × (count - 1)). A column shows y in [-0.9, 0.9], rests at its lower
  // border 0 (the layout's) and its upper border is set here to the same reach, 0.5 × (count - 1).
  Strip Build(Kind kind, int count, float speed) {
    Strip s;
    s.axis = kind == Kind::Column ? 1 : 0;
    GameObject& go = h.scene().CreateObject("Strip");
    go.SetTag("Input");
    auto& box = go.AddComponent<BoxCollider3D>();
    box.SetSize(s.axis == 0 ? Vec3(3, 0.6f, 0.1f) : Vec3(0.6f, 1.8f, 0.1f));
    box.SetCenter({0, 0, -1});  // in front of the buttons, so the touch controller finds the strip
    auto& mask = go.AddComponent<SpriteMask>();
    mask.SetRect({box.size().x, box.size().y});
    GameObject& content = h.scene().CreateObject("Content", &go.transform());
    s.content = &content.transform();
    if (s.axis == 0) {
      s.filter = &content.AddComponent<C_ScrollSizeFilterHorizontal>();
    } else {
      s.filter = &content.AddComponent<C_ScrollSizeFilterVertical>();
    }
    s.filter->m_offset = kGap;
    for (int i = 0; i < count; ++i) s.buttons.push_back(&AddButton(content.transform(), i));
    if (kind == Kind::Row) s.mover = &go.AddComponent<C_ScrollHorizontalMuve>();
    if (kind == Kind::Column) s.mover = &go.AddComponent<C_ScrollVerticalMuve>();
    if (kind == Kind::DragItems) s.mover = &go.AddComponent<C_ScrollDragItems>();
    s.mover->mt_trans = s.content;
    s.mover->m_speed = speed;
    s.mover->m_distanceBorder = 0.5f;
    if (s.axis == 1) s.mover->m_minMaxPos.y = kStep * static_cast<float>(std::max(count - 1, 0));
    s.scroll = &go.AddComponent<C_Scroll>();
    s.scroll->ms_mask = &mask;
    s.scroll->c_scrollMuve = s.mover;
    s.scroll->c_siseFilter = s.filter;
    h.Step();
    s.scroll->f_ResetWork();
    return s;
  }

  // The world point `along` the strip's axis and `across` it.
  static Vec2 On(const Strip& s, float along, float across = 0) {
    return s.axis == 0 ? Vec2(along, across) : Vec2(across, along);
  }
  Vec2 Screen(Vec2 world) const {
    Vec3 p = Camera::main()->WorldToScreen({world.x, world.y, 0});
    return {p.x, p.y};
  }
  // Each finger event is seen in the next frame, which is run at once.
  void Down(Vec2 world, int finger = 0) {
    Input::InjectTouch(finger, TouchAction::Down, Screen(world));
    h.Step();
  }
  void Move(Vec2 world, int finger = 0) {
    Input::InjectTouch(finger, TouchAction::Move, Screen(world));
    h.Step();
  }
  void Up(Vec2 world, int finger = 0) {
    Input::InjectTouch(finger, TouchAction::Up, Screen(world));
    h.Step();
  }
  void Tap(Vec2 world) {
    Down(world);
    Up(world);
  }

  Headless h{400, 200};  // 100 pixels per scene unit: x in [-2, 2], y in [-1, 1]
  C_TouchController* touch = nullptr;
};

// --- layout ---------------------------------------------------------------------------------------------

TEST_F(ScrollTest, SizeFiltersLayOutTheActiveButtonsAndReturnTheirBorders) {
  struct Case {
    const char* name;
    int kind;  // 0 row, 1 two rows, 2 column
    std::vector<float> sizes;
    std::vector<Vec2> expected;
    Vec2 borders;
  };
  // Sizes: collider widths for rows, sprite heights for the column. The filter sits at local 0.25 on its
  // axis; two rows are 0.3 above and below the middle.
  const std::vector<Case> cases = {
      {"row", 0, {0.4f, 0.2f, 0.6f}, {{0, 0}, {0.4f, 0}, {0.9f, 0}}, {-0.9f - 0.25f, 0.25f}},
      {"two rows",
       1,
       {0.4f, 0.4f, 0.2f, 0.2f, 0.6f},
       {{0, 0.3f}, {0, -0.3f}, {0.4f, 0.3f}, {0.4f, -0.3f}, {0.9f, 0.3f}},
       {-0.4f, -0.3f}},
      {"two rows, too few to scroll", 1, {0.4f, 0.4f}, {{0, 0.3f}, {0, -0.3f}}, {0, 0}},
      {"column", 2, {0.4f, 0.2f, 0.2f}, {{0, 0}, {0, -0.4f}, {0, -0.7f}}, {0.25f, 0.7f - 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& go = h.scene().CreateObject(c.name);
    C_ScrollSizeFilter* filter = nullptr;
    if (c.kind == 0) filter = &go.AddComponent<C_ScrollSizeFilterHorizontal>();
    if (c.kind == 1) {
      auto& f = go.AddComponent<C_ScrollSizeFilterHorizontalDuble>();
      f.m_horizontOffset = 0.3f;
      filter = &f;
    }
    if (c.kind == 2) filter = &go.AddComponent<C_ScrollSizeFilterVertical>();
    filter->m_offset = kGap;
    go.transform().SetLocalPosition(c.kind == 2 ? Vec3(0, 0.25f, 0) : Vec3(0.25f, 0, 0));
    std::vector<TestButton*> buttons;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      Vec2 size = c.kind == 2 ? Vec2(0.3f, c.sizes[i]) : Vec2(c.sizes[i], 0.3f);
      buttons.push_back(&AddButton(go.transform(), static_cast<int>(i), size));
      buttons.back()->transform().SetLocalPosition({5, 5, 5});
    }
    Vec2 borders = filter->f_Init();
    EXPECT_NEAR(borders.x, c.borders.x, 1e-5f);
    EXPECT_NEAR(borders.y, c.borders.y, 1e-5f);
    for (size_t i = 0; i < buttons.size(); ++i) {
      Vec3 p = buttons[i]->transform().localPosition();
      EXPECT_NEAR(p.x, c.expected[i].x, 1e-5f) << "button " << i;
      EXPECT_NEAR(p.y, c.expected[i].y, 1e-5f) << "button " << i;
      EXPECT_EQ(p.z, 0) << "button " << i;
    }
    EXPECT_FLOAT_EQ(filter->f_InitMaxPos(), c.borders.x);
  }
}

TEST_F(ScrollTest, HiddenButtonsDropOutOfTheLayoutAndNoButtonsMeanBorderZero) {
  Strip s = Build(Kind::Row, 4, 60);
  s.buttons[1]->gameObject().SetActive(false);
  s.scroll->f_ResetWork();
  EXPECT_FLOAT_EQ(s.buttons[2]->transform().localPosition().x, kStep);
  EXPECT_FLOAT_EQ(s.buttons[3]->transform().localPosition().x, 2 * kStep);
  EXPECT_FLOAT_EQ(s.mover->m_minMaxPos.x, -2 * kStep);
  auto* row = static_cast<C_ScrollSizeFilterHorizontal*>(s.filter);
  EXPECT_TRUE(row->f_CheckButton(2));
  EXPECT_FALSE(row->f_CheckButton(3));  // three shown buttons
  EXPECT_FALSE(row->f_CheckButton(-1));

  for (auto* b : s.buttons) b->gameObject().SetActive(false);
  s.scroll->f_Reset();
  EXPECT_EQ(s.mover->m_minMaxPos, Vec2(0, 0));  // lower from the layout, upper kept

  // Without a filter the borders are the scene's and resets change nothing.
  s.mover->f_SetBorder(Vec2(-3, 0.5f));
  s.scroll->c_siseFilter = nullptr;
  s.scroll->f_Reset();
  s.scroll->f_ResetWork();
  EXPECT_EQ(s.mover->m_minMaxPos, Vec2(-3, 0.5f));
}

TEST_F(ScrollTest, AButtonWithoutAColliderCountsAsZeroWideWithALogLine) {
  testing_support::LogCapture log;
  GameObject& go = h.scene().CreateObject("Row");
  auto& row = go.AddComponent<C_ScrollSizeFilterHorizontal>();
  row.m_offset = kGap;
  AddButton(go.transform(), 0);
  GameObject& bare = h.scene().CreateObject("Bare", &go.transform());
  bare.AddComponent<TestButton>();
  TestButton& last = AddButton(go.transform(), 2);
  row.f_Init();
  EXPECT_NEAR(last.transform().localPosition().x, 2 * kGap + kButton, 1e-6f);
  EXPECT_EQ(log.Count("no box collider"), 1);
}

// --- taps and drags -------------------------------------------------------------------------------------

TEST_F(ScrollTest, APressThatBarelyMovesTapsTheButtonUnderTheFinger) {
  Strip s = Build(Kind::Row, 10, 60);
  Tap({1.0f, 0});
  EXPECT_EQ(s.buttons[2]->clicks, 1);
  EXPECT_EQ(s.clicks(), 1);
  // A finger that trembles by 0.04 is still a tap.
  Down({0.5f, 0.1f});
  Move({0.54f, 0.1f});
  Up({0.54f, 0.1f});
  EXPECT_EQ(s.buttons[1]->clicks, 1);
  // A tap between two buttons picks nothing.
  Tap({0.75f, 0});
  EXPECT_EQ(s.clicks(), 2);
}

TEST_F(ScrollTest, ADragIsNotATapAndDoesNotPressTheButtonItEndsOn) {
  struct Case {
    const char* name;
    Kind kind;
    std::vector<float> path;  // along the axis: the press, then the moves
  };
  const Case cases[] = {
      {"row, onto the next button", Kind::Row, {0.9f, 0.7f, 0.5f}},
      {"row, just past the tap distance", Kind::Row, {1.0f, 1.06f}},
      {"column, there and back", Kind::Column, {-0.5f, -0.3f, -0.5f}},
      {"pull-out row, sideways and back", Kind::DragItems, {1.0f, 0.6f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strip s = Build(c.kind, 10, 60);
    Vec2 press = On(s, c.path.front());
    Down(press);
    for (size_t i = 1; i < c.path.size(); ++i) Move(On(s, c.path[i]));
    Up(On(s, c.path.back()));
    h.Step(60);
    EXPECT_EQ(s.clicks(), 0);
    h.scene().Destroy(s.scroll->gameObject());
    h.Step();
  }
}

TEST_F(ScrollTest, AFingerThatSlidesOffTheStripBeforeTheContentMovesTapsNothingOutside) {
  Strip s = Build(Kind::Row, 10, 1);  // a sluggish strip: the content has moved under 0.05 on release
  // Button 4 lies at x 2.0, outside the strip (it ends at 1.5) and hidden by its mask.
  Down({1.0f, 0});
  Move({1.9f, 0});
  Up({1.9f, 0});
  EXPECT_EQ(s.clicks(), 0);
  // The same slip released inside the strip is a tap on the button there.
  Down({1.0f, 0});
  Move({1.4f, 0});
  Up({1.4f, 0});
  EXPECT_EQ(s.buttons[3]->clicks, 1);
  EXPECT_EQ(s.clicks(), 1);
}

// --- fling, borders, spring -----------------------------------------------------------------------------

class ScrollAxisTest : public ScrollTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // The direction along the axis that brings later buttons into view: left for a row, up for a column.
  float inward() const { return GetParam() == Kind::Column ? 1.0f : -1.0f; }
};

TEST_P(ScrollAxisTest, AFlingGlidesOnSlowingDownAtExactFrameTimes) {
  Strip s = Build(GetParam(), 10, 60);  // the content follows the finger exactly
  float d = inward();
  Down(On(s, 0));
  Move(On(s, 0.1f * d));
  Move(On(s, 0.2f * d));
  Move(On(s, 0.25f * d));
  EXPECT_NEAR(s.at(), 0.25f * d, 1e-4f);
  // The last step (0.05) gives a speed factor of 0.5 towards 1 unit beyond the release point; each frame
  // the factor loses 0.5 × dt and the content covers that fraction of the remaining way.
  Up(On(s, 0.25f * d));
  EXPECT_TRUE(s.mover->m_inertia);
  EXPECT_NEAR(s.at(), (0.25f + 0.491667f) * d, 1e-4f);
  h.Step();
  EXPECT_NEAR(s.at(), (1.25f - 0.508333f * 0.516667f) * d, 1e-4f);
  float last = s.at(), lastStep = 1;
  for (int i = 0; i < 30; ++i) {
    h.Step();
    float step = std::abs(s.at() - last);
    EXPECT_LE(step, lastStep + 1e-6f);
    last = s.at();
    lastStep = step;
  }
  h.Step(60);
  EXPECT_NEAR(s.at(), 1.25f * d, 1e-4f);
  EXPECT_FALSE(s.mover->m_inertia);
  EXPECT_EQ(s.clicks(), 0);
}

TEST_P(ScrollAxisTest, AGlideStopsAtEitherBorderAndNeverRunsPastIt) {
  Strip s = Build(GetParam(), 10, 60);
  float far = 4.5f * inward();  // the far border; the near one is 0
  for (float toward : {0.0f, far}) {
    SCOPED_TRACE(toward);
    float start = toward == 0 ? 0.4f * inward() : far - 0.4f * inward();
    float dir = toward == 0 ? -inward() : inward();
    s.mover->f_SetLocalPos(s.axis == 0 ? Vec3(start, 0, 0) : Vec3(0, start, -0.1f));
    h.Step();
    Down(On(s, 0));
    Move(On(s, 0.05f * dir));
    Move(On(s, 0.1f * dir));
    Up(On(s, 0.1f * dir));
    float lo = std::min(0.0f, far), hi = std::max(0.0f, far);
    for (int i = 0; i < 120; ++i) {
      EXPECT_GE(s.at(), lo);
      EXPECT_LE(s.at(), hi);
      h.Step();
    }
    EXPECT_EQ(s.at(), toward);
    EXPECT_FALSE(s.mover->m_inertia);
    EXPECT_FALSE(s.mover->m_returnBorder);
  }
}

TEST_P(ScrollAxisTest, PulledBeyondABorderItResistsAndSpringsBackWithoutGliding) {
  Strip s = Build(GetParam(), 10, 6);  // follow fraction 0.1 per frame
  float out = -inward();               // beyond the resting border
  Down(On(s, 0));
  Move(On(s, 0.5f * out));
  EXPECT_NEAR(s.at(), 0.05f * out, 1e-5f);  // still on the border: full speed
  h.Step();                                 // the finger rests: 0.05 beyond, elastic factor 0.9
  EXPECT_NEAR(s.at(), 0.0905f * out, 1e-5f);
  Up(On(s, 0.5f * out));
  EXPECT_FALSE(s.mover->m_inertia);  // released beyond a border: no glide
  EXPECT_NEAR(s.at(), 0.0905f * 0.9f * out, 1e-5f);
  h.Step();
  EXPECT_NEAR(s.at(), 0.0905f * 0.81f * out, 1e-5f);
  h.Step(120);
  EXPECT_EQ(s.at(), 0);  // lands exactly and rests
  EXPECT_FALSE(s.mover->m_returnBorder);

  // Far beyond the elastic distance the content still follows at a tenth; pulled back in, at full speed.
  s.mover->f_SetLocalPos(s.axis == 0 ? Vec3(0.6f * out, 0, 0) : Vec3(0, 0.6f * out, -0.1f));
  Down(On(s, 0));
  Move(On(s, 1.0f * out));
  EXPECT_NEAR(s.at(), 0.61f * out, 1e-5f);
  Move(On(s, -0.3f * out));
  EXPECT_NEAR(s.at(), (0.61f - 0.1f * 0.31f) * out, 1e-5f);
  Up(On(s, -0.3f * out));
  h.Step(120);
  EXPECT_EQ(s.at(), 0);
  EXPECT_EQ(s.clicks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scroll, ScrollAxisTest, ::testing::Values(Kind::Row, Kind::Column),
                         [](const auto& info) { return info.param == Kind::Row ? "Row" : "Column"; });

TEST_F(ScrollTest, AColumnOpensAtItsFirstButtonAndTapsLikeARow) {
  Strip s = Build(Kind::Column, 6, 60);
  EXPECT_EQ(s.content->localPosition(), Vec3(0, 0, -0.1f));
  EXPECT_FLOAT_EQ(s.buttons[2]->transform().localPosition().y, -2 * kStep);
  Tap({0, -0.5f});
  EXPECT_EQ(s.buttons[1]->clicks, 1);
  EXPECT_EQ(s.clicks(), 1);
}

// --- bad input ------------------------------------------------------------------------------------------

TEST_F(ScrollTest, AFingerLostMidDragReleasesTheStripWithoutATap) {
  struct Case {
    const char* name;
    std::function<void()> lose;
  };
  const Case cases[] = {
      {"cancelled",
       [] {
         Input::InjectTouch(0, TouchAction::Cancel, {0, 0});
       }},
      {"window lost focus", [] { Input::InjectFocus(false); }},
      {"input switched off", [this] { touch->f_DoneTouch(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strip s = Build(Kind::Row, 10, 60);
    Down({1.0f, 0});
    Move({1.8f, 0});  // dragged 0.8 beyond the resting border
    EXPECT_TRUE(s.scroll->m_muve);
    c.lose();
    h.Step(3);
    EXPECT_FALSE(s.scroll->m_muve);
    EXPECT_EQ(s.at(), 0);  // sprung back
    EXPECT_EQ(s.clicks(), 0);
    Input::InjectTouch(0, TouchAction::Up, Screen({1.8f, 0}));
    Input::InjectFocus(true);
    touch->f_DoneTouch(true);
    h.Step(2);
    Tap({1.0f, 0});  // the strip takes the next press as if nothing happened
    EXPECT_EQ(s.buttons[2]->clicks, 1);
    h.scene().Destroy(s.scroll->gameObject());
    h.Step();
  }
}

TEST_F(ScrollTest, ASecondFingerIsIgnoredWhileTheFirstDrags) {
  Strip s = Build(Kind::Row, 10, 60);
  Down({0, 0}, 0);
  Move({-0.2f, 0}, 0);
  Down({1.0f, 0}, 1);  // on button 2
  Move({0.5f, 0}, 1);
  Up({0.5f, 0}, 1);
  EXPECT_NEAR(s.at(), -0.2f, 1e-4f);
  Move({-0.4f, 0}, 0);
  EXPECT_NEAR(s.at(), -0.4f, 1e-4f);
  Up({-0.4f, 0}, 0);
  h.Step(120);
  EXPECT_EQ(s.clicks(), 0);
  EXPECT_FALSE(s.scroll->m_muve);
}

TEST_F(ScrollTest, AStripWithNoContentOrShortContentRestsAtItsStart) {
  testing_support::LogCapture log;
  // No buttons: both borders 0, a drag either way springs back, a tap picks nothing.
  Strip empty = Build(Kind::Row, 0, 60);
  EXPECT_EQ(empty.mover->m_minMaxPos, Vec2(0, 0));
  for (float to : {0.3f, -0.3f}) {
    Down({0, 0});
    Move({to, 0});
    Up({to, 0});
    h.Step(10);
    EXPECT_EQ(empty.at(), 0);
  }
  Tap({0, 0});
  h.scene().Destroy(empty.scroll->gameObject());
  h.Step();

  // Two buttons behind a filter placed left of the strip's origin: the layout's lower border (0.5) lies
  // above the upper one (0). The content rests at 0 and stays there instead of bouncing between them.
  Strip shortRow = Build(Kind::Row, 2, 6);
  shortRow.content->SetLocalPosition({-1, 0, 0});
  shortRow.scroll->f_ResetWork();
  EXPECT_FLOAT_EQ(shortRow.mover->m_minMaxPos.x, 0.5f);
  h.Step(240);
  EXPECT_EQ(shortRow.at(), 0);
  h.Step();
  EXPECT_EQ(shortRow.at(), 0);
  EXPECT_FALSE(shortRow.mover->m_returnBorder);
  h.scene().Destroy(shortRow.scroll->gameObject());
  h.Step();

  // A strip with no mover and a mover with unusable settings: logged, nothing moves or breaks.
  GameObject& bare = h.scene().CreateObject("Bare");
  bare.SetTag("Input");
  bare.AddComponent<BoxCollider3D>().SetSize({3, 0.6f, 0.1f});
  C_Scroll& lone = bare.AddComponent<C_Scroll>();
  h.Step();
  Down({0, 0});
  Move({0.5f, 0});
  Up({0.5f, 0});
  lone.f_Reset();
  EXPECT_EQ(log.Count("no mover"), 1);
  auto& mover = bare.AddComponent<C_ScrollHorizontalMuve>();
  mover.m_speed = 0;
  mover.m_distanceBorder = -1;
  mover.f_Init();
  EXPECT_GT(mover.m_speed, 0);
  EXPECT_GT(mover.m_distanceBorder, 0);
  EXPECT_EQ(log.Count("is not a positive number"), 2);
}

TEST_F(ScrollTest, ATapAfterAFlingStopsTheGlideInsteadOfRelaunchingIt) {
  Strip s = Build(Kind::Row, 10, 60);
  Down({0, 0});
  Move({-0.01f, 0});
  Up({-0.01f, 0});  // a slow glide (factor 0.1) towards -1.01
  h.Step(5);
  ASSERT_TRUE(s.mover->m_inertia);
  float stopped = s.at();
  Tap({0.5f, 0});
  EXPECT_FALSE(s.mover->m_inertia);
  h.Step(30);
  EXPECT_EQ(s.at(), stopped);
}

// --- pulling buttons out --------------------------------------------------------------------------------

TEST_F(ScrollTest, PullingAButtonOutClicksItOnceAndIsNotATap) {
  Strip s = Build(Kind::DragItems, 10, 60);
  Down({1.0f, 0});
  Move({1.0f, 0.05f});
  EXPECT_EQ(s.buttons[2]->clicks, 0);
  Move({1.0f, 0.15f});
  EXPECT_EQ(s.buttons[2]->clicks, 1);
  Move({1.0f, 0.3f});
  Up({1.0f, 0.3f});
  EXPECT_EQ(s.clicks(), 1);

  // A press low on a button that stays put is a tap, not a pull.
  Down({1.0f, -0.15f});
  h.Step(3);
  EXPECT_EQ(s.buttons[2]->clicks, 1);
  Up({1.0f, -0.15f});
  EXPECT_EQ(s.buttons[2]->clicks, 2);
  EXPECT_EQ(s.clicks(), 2);
}

// --- mask and menu --------------------------------------------------------------------------------------

TEST_F(ScrollTest, TheMaskHidesTheButtonsOutsideTheStrip) {
  Strip s = Build(Kind::Row, 10, 60);
  auto pixelAt = [&](Vec2 world) {
    Vec2 p = Screen(world);
    return h.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const Rgba8 red{255, 0, 0, 255}, black{0, 0, 0, 255};
  h.Step();
  EXPECT_TRUE(testing_support::Near(pixelAt({1.9f, 0}), red));  // button 4, outside the strip
  s.scroll->f_SetMaskActiv(true);
  h.Step();
  EXPECT_TRUE(testing_support::Near(pixelAt({1.9f, 0}), black));
  EXPECT_TRUE(testing_support::Near(pixelAt({1.0f, 0}), red));  // button 2, inside
  s.scroll->f_SetMaskActiv(false);
  h.Step();
  EXPECT_TRUE(testing_support::Near(pixelAt({1.9f, 0}), red));
  EXPECT_FALSE(s.scroll->ms_mask->enabled());
}

TEST_F(ScrollTest, APressOnTheStripFoldsTheMenuIn) {
  Strip s = Build(Kind::Row, 10, 60);
  auto& menu = h.scene().CreateObject("Menu").AddComponent<C_ButtonMenu>();
  menu.m_activ = true;
  s.scroll->gameObject().AddComponent<C_ReactClikScroll>().c_button = &menu;
  Tap({0, 0.8f});  // above the strip
  EXPECT_TRUE(menu.m_activ);
  touch->m_clik = false;  // the fold reacts to the pointer even while game input is off
  Tap({0, 0});
  EXPECT_FALSE(menu.m_activ);
}

}  // namespace
