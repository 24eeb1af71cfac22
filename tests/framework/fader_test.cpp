// The framework's black cover: one fade at a time, the callbacks at full black and at clear, and the
// cover drawn in front of the scene.
#include "framework/ui/fader.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "framework/ui/layouts.h"
#include "framework_env.h"
#include "support/temp_dir.h"

namespace {

using Zelk::SDK::UI::Fader;

class FaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    framework_test::EnvOptions options;
    options.render = true;
    options.plugin = false;
    env = std::make_unique<framework_test::FrameworkEnv>(dir.Path(), options);
    env->headless().AddQuad("white", {1, 1, 1, 1}, {10, 10});
    auto& root = env->engine().scene().CreateObject("Layouts").AddComponent<Zelk::SDK::UI::Layouts>();
    root.Layouts_Init();
    fader = root.fader();
  }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::FrameworkEnv> env;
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

}  // namespace
