// The framework's black cover: one fade at a time, the callbacks at full black and at clear, and the
// cover drawn in front of the scene.
#include "framework/ui/fader.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "framework/ui/layouts.h"
#include "overlay_env.h"
#include "support/temp_dir.h"

namespace {

using Zelk::SDK::UI::Fader;

class FaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    env->headless().AddQuad("white", {1, 1, 1, 1}, {10, 10});
    fader = overlay->root().fader();
  }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  Fader* fader = nullptr;
};

TEST_F(FaderTest, FadesToBlackThenBackAndDropsARequestWhileBusy) {
  std::vector<std::string> seen;
  env->Step();
  EXPECT_EQ(env->headless().Pixel(160, 120).r, 255);  // transparent and inactive at first
  fader->StartingTo100([&] { seen.push_back("50"); }, [&] { seen.push_back("100"); });
  fader->StartingTo50([&] { seen.push_back("dropped"); });  // busy: ignored with its callback
  EXPECT_FALSE(fader->CheckFader());
  env->Step(44);  // 1 / 1.34 s is about 45 frames
  EXPECT_TRUE(seen.empty());
  env->Step(2);
  EXPECT_EQ(seen, std::vector<std::string>{"50"});
  EXPECT_TRUE(fader->isFaderBlack());
  EXPECT_LE(env->headless().Pixel(160, 120).r, 10);  // the cover hides the scene (and starts to lift)
  env->Step(47);
  EXPECT_EQ(seen, (std::vector<std::string>{"50", "100"}));
  EXPECT_TRUE(fader->CheckFader());
  EXPECT_FALSE(fader->gameObject().activeSelf());
  EXPECT_EQ(env->headless().Pixel(160, 120).r, 255);
}

TEST_F(FaderTest, BlackToTransparentCallsAtOnceWhenClearAndFadesWhenBlack) {
  int calls = 0;
  fader->BlackToTransparent([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  fader->StartingTo50([] {});
  env->Step(50);
  fader->BlackToTransparent([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  env->Step(50);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(fader->isFaderBlack());
}

// Each kind of start, from clear: what is called, and how the cover is left, once it has run out.
struct FadeCase {
  const char* name;
  void (*start)(Fader&, std::vector<std::string>&);
  std::vector<std::string> calls;
  bool black, active;
  float alpha;
};

class FaderRuns : public FaderTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FaderRuns, EachStartEndsInItsState) {
  const FadeCase& c = GetParam();
  std::vector<std::string> seen;
  c.start(*fader, seen);
  EXPECT_TRUE(fader->gameObject().activeSelf());  // every start raises the cover and its blocker
  env->Step(100);
  EXPECT_EQ(seen, c.calls);
  EXPECT_TRUE(fader->CheckFader());
  EXPECT_EQ(fader->isFaderBlack(), c.black);
  EXPECT_EQ(fader->gameObject().activeSelf(), c.active);
  EXPECT_EQ(fader->alpha(), c.alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaderRuns,
    testing::Values(FadeCase{"To50",
                             [](Fader& f, auto& seen) { f.StartingTo50([&] { seen.push_back("50"); }); },
                             {"50"},
                             true,
                             true,
                             1},
                    FadeCase{"From50",
                             [](Fader& f, auto& seen) { f.StartingFrom50([&] { seen.push_back("100"); }); },
                             {"100"},
                             false,
                             false,
                             0},
                    FadeCase{"To100",
                             [](Fader& f, auto& seen) {
                               f.StartingTo100([&] { seen.push_back("50"); }, [&] { seen.push_back("100"); });
                             },
                             {"50", "100"},
                             false,
                             false,
                             0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaderTest, TheAlphaFollowsTheCurveAndSetBackZeroDropsTheRun) {
  fader->mac_color = engine::AnimationCurve::Line(0, 0, 0.5f, 1);  // black at half time
  bool called = false;
  fader->StartingTo50([&] { called = true; });
  env->Step(23);  // t about 0.51
  EXPECT_EQ(fader->alpha(), 1);
  EXPECT_FALSE(called);  // the run still lasts until its time reaches 1
  fader->SetBackZero();
  env->Step(60);
  EXPECT_FALSE(called);
  EXPECT_TRUE(fader->CheckFader());
  EXPECT_FALSE(fader->isFaderBlack());
  EXPECT_FALSE(fader->gameObject().activeSelf());
  EXPECT_EQ(fader->alpha(), 0);
}

}  // namespace
