// The layout check: the rules over plain boxes, and the walk that finds a game's controls in a scene.
#include "game/shell/layout_check.h"

#include <gtest/gtest.h>

#include "engine/physics/raycast.h"
#include "game/items/items_mover.h"
#include "game/shell/layout_exempt.h"
#include "game/shell/layout_scene.h"
#include "support/headless.h"

namespace {

using engine::RectF;

// A 16:9 screen seen from the origin: x from -16/9 to 16/9, y from -1 to 1.
constexpr RectF kScreen{-16.0f / 9, -1, 32.0f / 9, 2};

// The loop cuts the path at each slash, so "Frame/Colour_0" gives the names Frame and Colour_0.
// Once no slash is left, next becomes the path's length, and at then steps past the end and stops
// the loop. An allowance can match any of these names, a parent's included.
S_LayoutItem Control(std::string path, RectF box) {
  S_LayoutItem item;
  item.path = path;
  item.box = box;
  for (size_t at = 0, next; at <= path.size(); at = next + 1) {
    next = path.find('/', at);
    if (next == std::string::npos) next = path.size();
    item.names.push_back(path.substr(at, next - at));
  }
  return item;
}

// A worn piece that is not touchable still counts for the banner rule, but a button may lie over
// it.
S_LayoutItem Worn(std::string path, RectF box, bool touchable) {
  S_LayoutItem item = Control(std::move(path), box);
  item.worn = true;
  item.touchable = touchable;
  return item;
}

// The expectations compare the whole list, so an extra fault or a changed order fails a case just
// as a missing fault does.
std::vector<std::string> Texts(const S_LayoutScene& scene) {
  std::vector<std::string> out;
  for (const S_LayoutFault& f : f_CheckLayout(scene)) out.push_back(f.f_Text());
  return out;
}

TEST(LayoutCheck, EachRuleNamesTheObjectsAtFault) {
  struct Case {
    const char* what;
    std::vector<S_LayoutItem> items;
    std::vector<std::string> faults;
  };
  // This button ends at y 0.3, below the face box that starts at 0.35, and is wider than the 0.245
  // minimum, so alone it breaks no rule.
  const RectF button{0, 0, 0.3f, 0.3f};
  const std::vector<Case> cases = {
      {"two buttons side by side", {Control("UI/A", button), Control("UI/B", {0.4f, 0, 0.3f, 0.3f})}, {}},
      {"one moved over the other",
       {Control("UI/A", button), Control("UI/B", {0.2f, 0.1f, 0.3f, 0.3f})},
       {"overlap: UI/A / UI/B"}},
      {"touching edges only", {Control("UI/A", button), Control("UI/B", {0.3f, 0, 0.3f, 0.3f})}, {}},
      {"a button half off the right edge",
       {Control("UI/A", {1.6f, 0, 0.3f, 0.3f})},
       {"off screen: UI/A / the screen's edge"}},
      {"a station beside the one in view", {Control("Table/Station_3/A", {3, 0, 0.3f, 0.3f})}, {}},
      {"a button on her eyes",
       {Control("UI/A", {-0.1f, 0.3f, 0.3f, 0.3f})},
       {"over her face: UI/A / her face"}},
      {"a button in the banner strip",
       {Control("UI/A", {0, -1, 0.3f, 0.3f})},
       {"under the banner: UI/A / the banner"}},
      {"a worn piece in the banner strip, though not touchable here",
       {Worn("Her/Hat", {-1, -0.95f, 0.3f, 0.3f}, false)},
       {"under the banner: Her/Hat / the banner"}},
      {"a button too small to hit",
       {Control("UI/A", {0, 0, 0.3f, 0.1f})},
       {"too small: UI/A / 0.100 across, 0.245 wanted"}},
      {"a button over her hat",
       {Control("UI/A", button), Worn("Her/Hat", button, true)},
       {"overlap: UI/A / Her/Hat"}},
      {"glasses on her face, a hat over the glasses",
       {Worn("Her/Glasses", {-0.2f, 0.3f, 0.4f, 0.2f}, true),
        Worn("Her/Hat", {-0.3f, 0.4f, 0.6f, 0.4f}, true)},
       {}},
      {"a button over a hat she cannot pick up here",
       {Control("UI/A", button), Worn("Her/Hat", button, false)},
       {}},
      {"a colour on the palette that holds it",
       {Control("Frame", {-1, -0.5f, 1, 0.6f}), Control("Frame/Colour_0", {-0.9f, -0.4f, 0.3f, 0.3f})},
       {}},
  };
  for (const Case& c : cases) {
    // The face box spans x -0.2 to 0.2 and y 0.35 to 0.65. The button on her eyes spans -0.1 to
    // 0.2 and 0.3 to 0.6, so they share an area. The button at the right edge ends at x 1.9, past
    // the screen's 1.78.
    S_LayoutScene scene{kScreen, 0.2f, true, {-0.2f, 0.35f, 0.4f, 0.3f}, c.items};
    EXPECT_EQ(Texts(scene), c.faults) << c.what;
  }
}

TEST(LayoutCheck, AnIntendedOverlapIsAllowedByNameOnlyForWhatItNames) {
  S_LayoutItem frame = Control("Table/Frame_lipstick", {-0.3f, 0.2f, 0.6f, 0.6f});
  S_LayoutItem tab = Control("Tabs/Tab_0", {0, 0.3f, 0.3f, 0.3f});
  S_LayoutScene scene{kScreen, 0, true, {-0.2f, 0.35f, 0.4f, 0.3f}, {frame, tab}};
  EXPECT_EQ(Texts(scene).size(), 3u);  // over her face, the tab over her face, the frame under the tab
  scene.items[0].allowed = {kFaceName};
  // One side's allowance is enough: the tab names Table, the first part of the frame's path, while
  // the frame does not name the tab. The frame's leave to cover her face does not extend to the
  // tab, so that fault stays.
  scene.items[1].allowed = {"Table"};  // by a parent's name
  EXPECT_EQ(Texts(scene), std::vector<std::string>{"over her face: Tabs/Tab_0 / her face"});
}

TEST(LayoutCheck, TheSmallestTargetFollowsTheScreensShortSide) {
  // This is the 0.245 that the "too small" message prints; the upright screen below, 1.125 wide,
  // gives about 0.138.
  EXPECT_NEAR(f_MinTarget(kScreen), 2 * 44.1f / 360, 1e-3f);  // wide: the height is short
  EXPECT_NEAR(f_MinTarget({-0.5625f, -1, 1.125f, 2}), 1.125f * 44.1f / 360, 1e-3f);  // upright: the width
}

class Button : public C_Touch {};

// Two tappable buttons in a real scene; the walk finds them through their colliders.
struct TwoButtons : ::testing::Test {
  // Member order matters here: Make uses h and ui, so both must be initialised before a and b.
  testing_support::Headless h{320, 180};
  engine::GameObject& ui = h.scene().CreateObject("UI");
  engine::GameObject& a = Make("Button_a", {-1, 0});
  engine::GameObject& b = Make("Button_b", {1, 0});

  engine::GameObject& Make(const char* name, engine::Vec2 at) {
    engine::GameObject& go = h.scene().CreateObject(name, &ui.transform());
    go.SetTag("Input");
    go.transform().SetPosition({at.x, at.y, 0});
    go.AddComponent<engine::BoxCollider3D>().SetSize({0.4f, 0.4f, 0.1f});
    go.AddComponent<Button>();
    return go;
  }
  // A frame runs before the scene is gathered, so changes a test has just made are in place when
  // the walk reads it.
  std::vector<std::string> Faults() {
    h.Step();
    std::vector<std::string> out;
    for (const S_LayoutFault& f : f_CheckLayout(f_GatherLayout(h.scene()))) out.push_back(f.f_Text());
    return out;
  }
};

TEST_F(TwoButtons, AButtonMovedOverAnotherFailsTheCheck) {
  EXPECT_TRUE(Faults().empty());
  // The 0.4 wide box now spans x 0.65 to 1.05, while Button_b starts at 0.8.
  a.transform().SetPosition({0.85f, 0.1f, 0});
  EXPECT_EQ(Faults(), std::vector<std::string>{"overlap: UI/Button_a / UI/Button_b"});
  C_IntendedOverlap::f_Allow(b, {"Button_a"});
  EXPECT_TRUE(Faults().empty());
}

TEST_F(TwoButtons, OnlyWhatAFingerCanFindCounts) {
  // The same position is reported as an overlap in the test above, so an empty list here means the
  // walk left Button_a out.
  a.transform().SetPosition({0.85f, 0.1f, 0});
  a.GetComponent<engine::BoxCollider3D>()->SetEnabled(false);  // switched off: not a control now
  EXPECT_TRUE(Faults().empty());
  // The collider goes back on first, so that only the tag can explain the second empty list.
  a.GetComponent<engine::BoxCollider3D>()->SetEnabled(true);
  a.SetTag("Untagged");  // the touch controller does not take untagged objects
  EXPECT_TRUE(Faults().empty());
}

}  // namespace
