// The developer test panel over a recording stand-in of the framework: the grid it builds, its labels,
// presses that reach the facade, and a rotation relayed once.
#include "framework/ui/test_panel.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layouts.h"
#include "overlay_env.h"
#include "support/fake_zelk.h"
#include "support/temp_dir.h"

namespace {

using Name = Zelk::SDK::UI::UIZelk::EButtonName;
using Zelk::SDK::UI::UIButton;
using Zelk::SDK::UI::UIZelk;

class TestPanel : public testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    zelk.language = 14;
    zelk.faderAtOnce = false;
    panel = &overlay->scene().CreateObject("UIZelk").AddComponent<UIZelk>();
    env->Step();
    // The facade exists: the panel first asks the framework fader to clear, then builds.
    ASSERT_EQ(zelk.Count("BlackToTransparent"), 1);
    zelk.pendingFader();
    env->Step();
  }
  UIButton* Find(Name name) const {
    for (UIButton* b : panel->ml_buttonUI)
      if (b->me_buttonName == name) return b;
    return nullptr;
  }
  void Press(Name name) {
    const engine::Vec3 s = env->headless().camera().WorldToScreen(Find(name)->transform().position());
    env->Tap({s.x, s.y});
    env->Step(12);  // one frame, then the 0.13 s squeeze
  }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  UIZelk* panel = nullptr;
};

TEST_F(TestPanel, BuildsTwentyButtonsColumnByColumnAndLabelsThem) {
  ASSERT_EQ(panel->ml_buttonUI.size(), 20u);
  // Column 0 ends with an empty cell; the third column holds three buttons and then empty cells.
  std::vector<std::pair<int, int>> cells;
  for (UIButton* b : panel->ml_buttonUI) cells.emplace_back(b->m_col, b->m_row);
  EXPECT_EQ(cells[9], std::make_pair(0, 0));
  EXPECT_EQ(cells[14], std::make_pair(0, 6));  // _RewardIsReady, after the gap at row 5
  EXPECT_EQ(cells.back(), std::make_pair(1, 2));
  EXPECT_EQ(panel->ml_buttonUI.back()->me_buttonName, Name::_AppQuit);
  EXPECT_EQ(Find(Name::_RateApp)->mh_text->text(), "RateApp");
  // The eighth button (_Setting) shows the framework's language.
  EXPECT_EQ(panel->ml_buttonUI[7]->me_buttonName, Name::_Setting);
  EXPECT_EQ(panel->ml_buttonUI[7]->mh_text->text(), "Setting (14)");
  EXPECT_EQ(UIZelk::NextGravity(Zelk::EGravity::BOTTOM_RIGHT), Zelk::EGravity::TOP_LEFT);
  EXPECT_EQ(UIZelk::NextOrientation(2), 4);
  EXPECT_EQ(UIZelk::NextOrientation(5), 2);
}

TEST_F(TestPanel, PressesReachTheFacadeOneAtATime) {
  Press(Name::_OpenSite);
  Press(Name::_BannerFonSet);
  Press(Name::_BannerFonSet);
  EXPECT_EQ(zelk.Count("OpenSite"), 1);
  EXPECT_EQ(zelk.Count("BannerSetFon 1"), 1);
  EXPECT_EQ(zelk.Count("BannerSetFon 0"), 1);

  // The quit question hides the grid; any answer but _YES brings it back, _YES quits.
  Press(Name::_AppQuitTry);
  ASSERT_TRUE(zelk.pendingQuitAnswer);
  EXPECT_FALSE(panel->m_isShowUI);
  zelk.pendingQuitAnswer(Zelk::EButtonResponse::_LAITER);
  EXPECT_TRUE(panel->m_isShowUI);
  EXPECT_TRUE(Find(Name::_AppQuitTry)->gameObject().activeSelf());
  Press(Name::_AppQuitTry);
  zelk.pendingQuitAnswer(Zelk::EButtonResponse::_YES);
  EXPECT_EQ(zelk.Count("AppQuit"), 1);
}

TEST_F(TestPanel, RotatingRelaysTheOrientationOnceAndRelaysTheGrid) {
  const float wide = Find(Name::_RateApp)->transform().localScale().x;
  env->headless().render().Resize(240, 320);
  env->Step(5);
  EXPECT_EQ(zelk.Count("ChangeOrientation 1"), 1);
  EXPECT_EQ(zelk.Count("ChangeOrientation 3"), 0);
  EXPECT_LT(Find(Name::_RateApp)->transform().localScale().x, wide);
  // Tall: labels at the small size.
  EXPECT_FLOAT_EQ(Find(Name::_RateApp)->mh_text->fontSize(), 28.0f / 500);
}

}  // namespace
