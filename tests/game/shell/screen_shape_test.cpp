// The scene data's portrait entries and the follower that lays parts out again after a turn.
#include "game/shell/screen_shape.h"

#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/log_capture.h"

namespace {

using nlohmann::json;

TEST(ForShape, APortraitEntryOverridesOnlyWhatItNamesOnAnUprightScreen) {
  const json section = json::parse(R"({"at": [-1.2, 0.9], "width": 1.25, "look": {"y": 0.5, "scale": 1},
                                       "buttons": [{"at": [1, 1]}, {"at": [1, 0]}],
                                       "portrait": {"at": [0, 0.9], "look": {"y": 0.1}, "buttons": [{"at": [0, -0.6]}]}})");
  struct Case {
    bool portrait;
    json expected;
  } cases[] = {
      {false, json::parse(R"({"at": [-1.2, 0.9], "width": 1.25, "look": {"y": 0.5, "scale": 1},
                              "buttons": [{"at": [1, 1]}, {"at": [1, 0]}]})")},
      // Objects merge key by key; a list is replaced whole.
      {true, json::parse(R"({"at": [0, 0.9], "width": 1.25, "look": {"y": 0.1, "scale": 1},
                             "buttons": [{"at": [0, -0.6]}]})")},
  };
  for (const Case& c : cases) EXPECT_EQ(f_ForShape(section, c.portrait), c.expected) << c.portrait;
}

TEST(ForShape, AWrongPortraitEntryIsLoggedAndTheLandscapeValuesServe) {
  testing_support::LogCapture log;
  EXPECT_EQ(f_ForShape(json::parse(R"({"at": [1, 2], "portrait": [0, 0]})"), true),
            json::parse(R"({"at": [1, 2]})"));
  EXPECT_EQ(log.Count("'portrait' entry is not an object"), 1);
  // A section that is not an object at all comes back as an empty object, so a caller can still
  // look up keys in it.
  EXPECT_EQ(f_ForShape(json::array(), true), json::object());
}

TEST(ScreenFollower, LaysOutAtOnceAndAgainOnlyWhenTheScreenChangesWhileItsOwnerLives) {
  testing_support::Headless h(400, 200);
  auto* owner = &h.AddQuad("panel", engine::Color(1, 1, 1), {0.1f, 0.1f});
  std::vector<S_ScreenShape> seen;
  C_ScreenFollower::f_Follow(*owner, [&](const S_ScreenShape& s) { seen.push_back(s); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].portrait);
  // The half height is 1 unit, so the half width equals the aspect: 400 / 200 = 2 here, and 200 /
  // 400 = 0.5 after the turn.
  EXPECT_NEAR(seen[0].halfWidth, 2, 1e-4f);

  h.Step(3);
  EXPECT_EQ(seen.size(), 1u) << "no change, no layout";
  // The resize alone calls nothing; the follower notices the new shape during the next frame.
  h.render().Resize(200, 400);
  h.Step();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[1].portrait);
  EXPECT_NEAR(seen[1].halfWidth, 0.5f, 1e-4f);

  h.scene().Destroy(owner->gameObject());
  // This frame lets the destruction finish before the screen turns. The turn back to landscape is
  // a real change, so a follower that was still alive would add a third entry.
  h.Step();
  h.render().Resize(400, 200);
  h.Step(2);
  EXPECT_EQ(seen.size(), 2u) << "a destroyed part is not laid out";
}

}  // namespace
