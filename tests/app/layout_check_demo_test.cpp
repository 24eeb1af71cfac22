// The layout check over the whole demo upright on a tall phone (19.5:9); the demo test plays it wide
// (16:9) and tools/layout_check.sh plays the full set of shapes.
#include <gtest/gtest.h>

#include "app/demo.h"
#include "app/engine_setup.h"
#include "app/scenes.h"
#include "known_layout_faults.h"
#include "support/temp_dir.h"

namespace {

TEST(LayoutCheckDemo, UprightOnATallPhoneEveryStepKeepsTheRulesButTheListedFaults) {
  testing_support::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.width = 180;  // small pictures keep the run short
  o.height = 390;
  o.dataDir = (dir.Path() / "data").string();
  o.demo = true;
  o.layoutCheckDir = testing_support::LayoutFaultPictures(o.width, o.height);
  auto engine = MakeEngine(o);
  RegisterAppScenes(*engine);
  engine->scenes().Load(kPreloaderScene);
  RunFrames(*engine, o);
  DemoSystem* demo = engine->GetSystem<DemoSystem>();
  ASSERT_TRUE(demo && demo->done());
  testing_support::ExpectOnlyKnownLayoutFaults(*demo, o.width, o.height, o.layoutCheckDir);
}

}  // namespace
