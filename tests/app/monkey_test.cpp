// A short monkey run of the real program's scene: random taps, drags, several fingers, the back key,
// resizes and focus loss never crash it, it ends, and the saved keys still read back afterwards.
#include "app/monkey.h"

#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/local_framework.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/storage_system.h"
#include "game/shell/shell_scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

int RunMonkey(const std::string& dataDir, uint64_t seed, int64_t events, int64_t* started) {
  AppOptions o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  o.dataDir = dataDir;
  o.monkeyEvents = events;
  o.seed = seed;
  o.seedGiven = true;
  auto engine = MakeEngine(o);
  auto framework = InstallLocalFramework(engine->scene());
  BuildShellScene(engine->scene());
  int code = RunFrames(*engine, o);
  *started = engine->GetSystem<MonkeySystem>()->eventsStarted();
  framework.reset();
  return code;
}

TEST(Monkey, RandomEventsNeverBreakTheGameAndTheSavesStayReadable) {
  testing_support::TempDir dir;
  testing_support::LogCapture quiet;
  for (uint64_t seed : {1u, 2u}) {
    int64_t started = 0;
    EXPECT_EQ(RunMonkey(dir.Path().string(), seed, 300, &started), 0) << seed;
    EXPECT_EQ(started, 300) << seed;
  }
  engine::KeyValueStore prefs(dir.Path() / engine::StorageSystem::kPrefsFile);
  EXPECT_TRUE(prefs.Has("mk_musicZelkSetting"));
  EXPECT_EQ(quiet.Count("set aside", engine::LogLevel::Warning), 0);
}

}  // namespace
