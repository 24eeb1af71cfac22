// A short monkey run of the real program's scene: random taps, drags, several fingers, the back key,
// resizes and focus loss never crash it, it ends, and the saved keys still read back afterwards.
#include "app/monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/engine_setup.h"
#include "app/scenes.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/storage_system.h"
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
  RegisterAppScenes(*engine);
  engine->scenes().Load(kPreloaderScene);
  int code = RunFrames(*engine, o);
  *started = engine->GetSystem<MonkeySystem>()->eventsStarted();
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
  EXPECT_EQ(quiet.Count("an address would have been opened", engine::LogLevel::Warning), 0);
}

}  // namespace

// The monkey goes on through the game's own quit requests, but a termination signal ends the run, with
// the signal's exit code, so a time limit around a long run works.
TEST(Monkey, ATerminationSignalEndsTheRun) {
  testing_support::TempDir dir;
  testing_support::LogCapture quiet;
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::raise(SIGTERM);
  });
  int64_t started = 0;
  const int code = RunMonkey(dir.Path().string(), 3, 1000000, &started);
  stopper.join();
  EXPECT_EQ(code, 128 + SIGTERM);
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 1000000);
}
