#include "engine/platform/storage_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/platform/atomic_file.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

TEST(StorageSystem, ChangedKeysReachTheDiskWithinAFewFramesAndSurviveARestart) {
  testing_support::TempDir dir;
  {
    Engine engine(std::make_unique<ManualClock>());
    auto& storage = engine.EmplaceSystem<StorageSystem>(dir.Path());
    engine.Step(1.0 / 60);
    storage.prefs().SetInt("Help", 2);
    engine.Step(1.0 / 60);
    storage.prefs().SetString("Giv_version1", "12/23/2026 07:40:00");
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);  // half a second: the throttle has let it through
    EXPECT_FALSE(storage.prefs().Dirty());
    ASSERT_TRUE(storage.writer().Flush());  // the handed-over bytes, not a new save
    // A second store on the same file sees both keys without the first one shutting down.
    KeyValueStore peek(dir.Path() / StorageSystem::kPrefsFile);
    EXPECT_EQ(peek.GetInt("Help"), 2);
    EXPECT_EQ(peek.GetString("Giv_version1"), "12/23/2026 07:40:00");
    storage.prefs().SetInt("Help", 3);  // unsaved at shutdown: the destructor writes it
  }
  Engine engine(std::make_unique<ManualClock>());
  auto& storage = engine.EmplaceSystem<StorageSystem>(dir.Path());
  EXPECT_EQ(storage.prefs().GetInt("Help"), 3);
}

// A write past the file-size limit (`ulimit -f`) fails like a full disk: the bytes stay pending and the
// process lives. Run in a child so the limit and the signal's disposition stay there.
TEST(StorageSystem, AWritePastTheFileSizeLimitFailsInsteadOfKillingTheProcess) {
  testing_support::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit small{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &small);
    int code = 0;
    {
      StorageSystem storage(dir.Path());
      storage.files().WriteFile("Section_1.json", std::string(20000, 'x'));
      if (storage.Flush()) code = 1;                                       // it cannot have been written
      if (!storage.files().ReadFile("Section_1.json", 1 << 20)) code = 2;  // still pending, still readable
      storage.writer().Forget(dir.Path() / "Section_1.json");
    }
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Section_1.json"));
}

// A disk slow enough that a file written in a frame is not on it by the frame's end unless the storage
// waits for it.
bool SlowWrite(const std::filesystem::path& path, std::string_view bytes) {
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  return WriteFileAtomic(path, bytes);
}

struct FlushCase {
  const char* name;
  void (*trigger)(Engine&);
};

class StorageFlush : public testing::TestWithParam<FlushCase> {};

TEST_P(StorageFlush, EverythingPendingIsOnDiskAtTheEndOfTheFrame) {
  testing_support::TempDir dir;
  Engine engine(std::make_unique<ManualClock>());
  engine.EmplaceSystem<Input>();
  auto& storage = engine.EmplaceSystem<StorageSystem>(dir.Path(), SlowWrite);
  engine.Step(1.0 / 60);
  storage.files().WriteFile("Section_1.json", std::string_view("{\"m_used\":true}"));
  storage.prefs().SetInt("Help", 1);  // within the throttle: only a flush saves it this frame
  GetParam().trigger(engine);
  engine.Step(1.0 / 60);
  EXPECT_EQ(ReadWholeFile(dir / "Section_1.json", testing_support::kAnySize).bytes, "{\"m_used\":true}");
  EXPECT_EQ(KeyValueStore(dir / StorageSystem::kPrefsFile).GetInt("Help"), 1);
}

INSTANTIATE_TEST_SUITE_P(Triggers, StorageFlush,
                         testing::Values(FlushCase{"FocusLoss", [](Engine&) { Input::InjectFocus(false); }},
                                         FlushCase{"Quit", [](Engine& e) { e.RequestQuit(); }}),
                         [](const testing::TestParamInfo<FlushCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(StorageSystem, AFileWrittenJustBeforeShutdownIsOnDiskAfterIt) {
  testing_support::TempDir dir;
  {
    Engine engine(std::make_unique<ManualClock>());
    auto& storage = engine.EmplaceSystem<StorageSystem>(dir.Path(), SlowWrite);
    storage.files().WriteFile("GiftInfo.json", std::string_view("gifts"));
  }
  EXPECT_EQ(ReadWholeFile(dir / "GiftInfo.json", testing_support::kAnySize).bytes, "gifts");
}

}  // namespace
