// The program killed hard (SIGKILL) at random moments of a demo run, again and again on the same data
// folder: after every kill each save file is whole (it parses), and the next start loads every one of them
// without setting any aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "salon_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using salon_process::Start;
using salon_process::Wait;

void ExpectWholeSaves(const fs::path& dir, int round) {
  // A kill that lands before the program made its data folder (a slow, loaded machine) left nothing to check.
  if (!fs::exists(dir)) return;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".bad"), std::string::npos) << "round " << round << ": " << name << " was set aside";
    if (entry.path().extension() != ".json" || name.front() == '.') continue;  // temp files of cut writes
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(nlohmann::json::parse(text.str(), nullptr, false).is_discarded())
        << "round " << round << ": " << name << " is not whole";
  }
}

TEST(KillTest, SavesSurviveHardKillsAtRandomMoments) {
  const int kills = std::getenv("SALON_KILLS") ? std::atoi(std::getenv("SALON_KILLS")) : 10;
  testing_support::TempDir dir;
  const std::string data = (dir.Path() / "data").string();
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> ms(100, 2500);
  for (int round = 0; round < kills; ++round) {
    pid_t pid = Start({SALON_BINARY, "--headless", "--size", "320x180", "--demo", "--data-dir", data});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms(rng)));
    kill(pid, SIGKILL);
    Wait(pid);
    ExpectWholeSaves(data, round);
  }
  // The next start reads everything back and finishes cleanly.
  pid_t pid = Start({SALON_BINARY, "--headless", "--size", "320x180", "--frames", "10", "--data-dir", data});
  int status = Wait(pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ExpectWholeSaves(data, kills);
  EXPECT_TRUE(fs::exists(fs::path(data) / "prefs.json"));
}

}  // namespace
