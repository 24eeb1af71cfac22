// `--settled` ends a run once the screen has settled: the picture of a first start shows the gift
// window wholly open, every tile popped in, not a frame of its opening.
#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/core/time.h"
#include "game/shell/screen_settled.h"
#include "support/temp_dir.h"

namespace {

TEST(SettledRun, StopsOnceTheGiftWindowHasOpenedWhole) {
  testing_support::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  o.dataDir = dir.Path().string();
  o.settled = true;
  o.screenshot = (dir.Path() / "settled.png").string();
  auto engine = MakeEngine(o);
  RegisterAppScenes(*engine);
  engine->scenes().Load(kPreloaderScene);
  ASSERT_EQ(RunFrames(*engine, o), 0);
  EXPECT_TRUE(f_ScreenSettled(engine->scene()));
  EXPECT_FALSE(engine->scene().AnyRoutineRunning("IEActiv"));  // the tiles' pop-ins are over too
  EXPECT_LT(engine::Time::state().unscaledTime, 30.0);         // well before the cap
  EXPECT_TRUE(std::filesystem::exists(o.screenshot));
}

}  // namespace
