// The program killed hard (SIGKILL) at moments across a demo run, again and again on one data folder: a
// few at random moments of its start, one while the first look is being saved and one while the photo is
// being saved. After every kill the next start goes into the salon (where every look is read) and ends
// cleanly, and the folder passes the save check: every save whole (photos read by their content), none
// set aside, no temporary of the cut write left once the game has started again.
//
// SALON_KILLS (default 2) sets the number of random early kills; tools/kill_test.sh runs many more, at
// random moments over the whole demo.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "salon_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kDemoSize = "320x180";

pid_t StartDemo(const fs::path& data) {
  return salon_process::Start(
      {SALON_BINARY, "--headless", "--size", kDemoSize, "--demo", "--data-dir", data.string()});
}

// Names in the folder starting with `prefix`, temporaries (".<prefix>...tmp") included.
std::set<std::string> NamesOf(const fs::path& dir, const std::string& prefix) {
  std::set<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix) || name.starts_with("." + prefix)) names.insert(name);
  }
  return names;
}

// Runs the demo and kills it as soon as a file starting with `prefix` (or its temporary) appears that was
// not there before: the moment that save is being written. False when none appears in `limit`.
bool KillAtSave(const fs::path& data, const std::string& prefix, std::chrono::seconds limit,
                std::string& seen) {
  const std::set<std::string> before = NamesOf(data, prefix);
  const pid_t pid = StartDemo(data);
  const Clock::time_point end = Clock::now() + limit;
  bool found = false;
  while (!found && Clock::now() < end && waitpid(pid, nullptr, WNOHANG) == 0) {
    for (const std::string& name : NamesOf(data, prefix)) {
      if (before.count(name)) continue;
      seen = name;
      found = true;
    }
    if (!found) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(pid, SIGKILL);
  salon_process::Wait(pid);
  return found;
}

// The next start: into the salon (its looks read), then a clean end; then the folder passes the check.
void ExpectRestartAndWholeSaves(const fs::path& data, const std::string& moment) {
  SCOPED_TRACE(moment);
  std::printf("kill test: %s\n", moment.c_str());
  const int status = salon_process::Wait(salon_process::Start(
      {SALON_BINARY, "--headless", "--size", kDemoSize, "--frames", "300", "--data-dir", data.string()}));
  EXPECT_TRUE(salon_process::ExitedCleanly(status)) << "wait status " << status;
  const std::string check =
      std::string("python3 ") + SALON_SOURCE_DIR + "/tools/check_saves.py " + data.string();
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

TEST(KillTest, SavesSurviveHardKillsAcrossTheDemo) {
  const int kills = std::getenv("SALON_KILLS") ? std::atoi(std::getenv("SALON_KILLS")) : 2;
  // Random moments fall in the first 2.5 s here (the start and the first screens); the long run spreads
  // them over the whole demo.
  const int latest =
      std::getenv("SALON_KILL_LATEST_MS") ? std::atoi(std::getenv("SALON_KILL_LATEST_MS")) : 2500;
  testing_support::TempDir dir;
  // The demo plays its script from a fresh install (on a folder that has had its first start, the day's
  // gift window waits over the start and the script goes nowhere), so the look save (about 13 s in) and
  // the photo (about 35 s in) are reached on folders of their own, alongside the random kills.
  const auto killAtSaveOnAFreshFolder = [&](const char* folder, const char* prefix, const char* what) {
    const fs::path fresh = dir / folder;
    std::string seen;
    EXPECT_TRUE(KillAtSave(fresh, prefix, std::chrono::seconds(150), seen)) << "no " << what << " was saved";
    ExpectRestartAndWholeSaves(fresh, std::string("killed at the ") + what + " save (" + seen + ")");
  };
  std::thread photo(killAtSaveOnAFreshFolder, "photo", "Image_", "photo");
  std::thread look(killAtSaveOnAFreshFolder, "look", "Section_", "look");
  const fs::path data = dir / "data";
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> ms(100, std::max(100, latest));
  for (int round = 0; round < kills; ++round) {
    const int at = ms(rng);
    const pid_t pid = StartDemo(data);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(at));
    kill(pid, SIGKILL);
    salon_process::Wait(pid);
    ExpectRestartAndWholeSaves(data, "killed " + std::to_string(at) + " ms in");
  }
  EXPECT_TRUE(fs::exists(data / "prefs.json"));
  look.join();
  photo.join();
}

}  // namespace
