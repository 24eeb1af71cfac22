// The desktop plugin's main object behind the real bridge: answers come from the plugin thread through
// the dispatcher on exact frames and in order, after the configured delay or never; the client id is
// made once, kept across runs and never logged in full.
#include "framework/core/desktop_plugin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/client.h"
#include "framework/core/client_id_file.h"
#include "framework/core/desktop_system_info.h"
#include "framework_env.h"
#include "recorders.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using framework_test::CenterRecorder;
using framework_test::EnvOptions;
using framework_test::FrameworkEnv;
using Zelk::SDK::Platforms::Client;
using Zelk::SDK::Platforms::DesktopPluginSettings;
using Strings = std::vector<std::string>;

namespace {

EnvOptions WithDelay(double answerDelay) {
  EnvOptions o;
  o.settings.answerDelay = answerDelay;
  return o;
}

// Notes, in each frame's Update, what the framework has heard so far and what waits in the dispatcher.
struct Probe : engine::Component {
  // Both pointers must be set before the first frame, because Update uses them unchecked.
  const CenterRecorder* center = nullptr;
  const engine::MainThreadDispatcher* dispatcher = nullptr;
  std::vector<std::pair<std::size_t, std::size_t>> seen;  // (answers heard, actions queued)
  void Update() override { seen.emplace_back(center->calls.size(), dispatcher->Pending()); }
};

// The environments are created inside the tests, so they and the bridge are gone before this
// recorder is destroyed.
struct DesktopPluginTest : ::testing::Test {
  testing_support::TempDir dir;
  CenterRecorder center;

  // The id of the first client id answer.
  static std::string IdOf(const std::string& answer) {
    // The answer is recorded as words separated by blanks: "clientId", the type, then the id. A
    // shorter answer leaves the id empty.
    std::istringstream words(answer);
    std::string kind, type, id;
    words >> kind >> type >> id;
    return id;
  }
};

TEST_F(DesktopPluginTest, AnswersComeThroughTheDispatcherNextFrameInOrder) {
  FrameworkEnv env(dir.Path(), WithDelay(0));
  auto& probe = env.engine().scene().CreateObject("probe").AddComponent<Probe>();
  probe.center = &center;
  probe.dispatcher = &env.dispatcher();
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.GetClientID();
  client.GetInstallRefferer(0);
  client.ChangeOrientation(1);
  // The delay is 0, yet the answers still have to wait for a frame. A caller may therefore finish
  // its own set-up after asking.
  EXPECT_TRUE(center.calls.empty());  // nothing is answered inside the call

  env.Step();
  ASSERT_EQ(center.calls.size(), 3u);
  // During the frame the three answers were queued in the dispatcher, not yet delivered.
  EXPECT_EQ(probe.seen.front(), std::make_pair(std::size_t{0}, std::size_t{3}));
  // The expected text takes the id from the answer itself, since it is newly made in each run; the
  // other words are fixed or read from the system.
  EXPECT_EQ(center.calls[0],
            "clientId 1 " + IdOf(center.calls[0]) + " " + Zelk::SDK::Platforms::DesktopOsVersion() + " 1");
  EXPECT_EQ(center.calls[1], "referrer utm_source=desktop&utm_medium=organic");
  EXPECT_EQ(center.calls[2], "orientation 1");
  // The answers start on the plugin thread, but the framework must hear them on the thread that
  // runs the frames, so its callbacks need no locking against frame code.
  for (std::thread::id t : center.threads) EXPECT_EQ(t, std::this_thread::get_id());
}

TEST_F(DesktopPluginTest, AnswersWaitForTheirDelay) {
  struct Case {
    double delay, frame;
    int answeredInFrame;
  } cases[] = {{0, 1.0 / 60, 1}, {2, 0.5, 4}, {2, 1.0 / 60, 120}};
  // Expected frames are delay divided by frame length: 2 / 0.5 = 4 and 2 * 60 = 120. A delay of 0
  // still costs one frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    testing_support::TempDir data;
    FrameworkEnv env(data.Path(), WithDelay(c.delay));
    CenterRecorder heard;
    Client client(&heard, false, Zelk::EContentRating::_CHILDREN);
    client.GetClientID();
    int frame = 0;
    // The cap of 1000 frames turns a lost answer into a failed comparison instead of an endless
    // loop.
    while (heard.calls.empty() && frame < 1000) {
      env.Step(1, c.frame);
      ++frame;
    }
    EXPECT_EQ(frame, c.answeredInFrame);
  }
}

TEST_F(DesktopPluginTest, AShorterDelayOvertakes) {
  FrameworkEnv env(dir.Path(), WithDelay(2));
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.ChangeOrientation(1);
  // The delay is read when a call is made, so the question already asked keeps its 2 s. The two
  // that follow are due after 0.5 s and stay in call order between themselves.
  env.plugin().settings().answerDelay = 0.5;
  client.ChangeOrientation(3);
  client.GetInstallRefferer(2);
  // Four frames of 0.5 s just reach the 2 s of the first question.
  env.Step(4, 0.5);
  EXPECT_EQ(center.calls,
            (Strings{"orientation 3", "referrer utm_source=desktop&utm_medium=organic", "orientation 1"}));
}

TEST_F(DesktopPluginTest, NeverAnswerTakesCallsAndAnswersNothing) {
  EnvOptions o;
  o.settings.neverAnswer = true;
  FrameworkEnv env(dir.Path(), o);
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.GetClientID();
  client.ChangeOrientation(3);
  // 600 frames are 10 s, so a merely slow answer would have arrived.
  env.Step(600);
  EXPECT_TRUE(center.calls.empty());

  env.plugin().settings().neverAnswer = false;
  client.ChangeOrientation(3);
  env.Step(7);
  // The calls that were swallowed are not answered late; the new one is.
  EXPECT_EQ(center.calls, (Strings{"orientation 3"}));
}

TEST_F(DesktopPluginTest, ClientIdIsMadeOnceKeptAcrossRunsAndNeverLoggedInFull) {
  testing_support::LogCapture log(false);
  std::string first;
  {
    // The block ends this first run completely, so the second run can get the id only from the
    // data folder.
    FrameworkEnv env(dir.Path());
    Client client(&center, false, Zelk::EContentRating::_CHILDREN);
    client.GetClientID();
    // Asking twice in one run must give two answers with the same id, not a second id.
    client.GetClientID();
    env.Step(10);
    ASSERT_EQ(center.calls.size(), 2u);
    first = IdOf(center.calls[0]);
    EXPECT_TRUE(Zelk::SDK::Platforms::IsUuid(first)) << first;
    // A UUID is written in groups of 8-4-4-4-12. Index 14 is the first character of the third
    // group (8 + 1 + 4 + 1), which holds the version.
    EXPECT_EQ(first[14], '4');  // version 4
    EXPECT_EQ(IdOf(center.calls[1]), first);
  }
  std::ifstream file(dir / Zelk::SDK::Platforms::kClientIdFile);
  std::string stored;
  std::getline(file, stored);
  EXPECT_EQ(stored, first);

  CenterRecorder again;
  {
    FrameworkEnv env(dir.Path());  // a restart on the same data folder
    Client client(&again, false, Zelk::EContentRating::_CHILDREN);
    client.GetClientID();
    env.Step(10);
  }
  ASSERT_EQ(again.calls.size(), 1u);
  EXPECT_EQ(IdOf(again.calls[0]), first);

  // The counts cover both runs together: one id made in the first, one read in the second. The
  // repeated question in the first run adds neither line.
  EXPECT_EQ(log.Count("client id " + first.substr(0, 4) + "... made", engine::LogLevel::Info), 1);
  EXPECT_EQ(log.Count("client id " + first.substr(0, 4) + "... read", engine::LogLevel::Info), 1);
  for (const std::string& line : log.lines()) {
    // The log may show four characters of the id. Looking for the first eight, the whole first
    // group, finds a longer piece without tripping over the permitted one.
    EXPECT_EQ(line.find(first.substr(0, 8)), std::string::npos) << line;
  }
}

TEST_F(DesktopPluginTest, AnUnreadableIdFileIsSetAsideAndReplaced) {
  { std::ofstream(dir / Zelk::SDK::Platforms::kClientIdFile) << "not an id\n"; }
  testing_support::LogCapture log;
  // The bad file is written before the environment starts, as a run would find it on disk.
  FrameworkEnv env(dir.Path());
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.GetClientID();
  env.Step(10);
  ASSERT_EQ(center.calls.size(), 1u);
  EXPECT_TRUE(Zelk::SDK::Platforms::IsUuid(IdOf(center.calls[0])));
  // The old content is kept under another name rather than overwritten, so it can still be looked
  // at.
  EXPECT_TRUE(std::filesystem::exists(dir / (std::string(Zelk::SDK::Platforms::kClientIdFile) + ".bad")));
  EXPECT_EQ(log.Count("holds no id"), 1);
}

TEST_F(DesktopPluginTest, NothingIsAnsweredAfterAppQuit) {
  FrameworkEnv env(dir.Path(), WithDelay(0));
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.GetClientID();
  // No frame has run since the question, so its answer is still on the way. Quitting has to drop
  // it, even though frames go on afterwards.
  client.AppQuit();  // before the answer was delivered
  env.Step(3);
  EXPECT_TRUE(center.calls.empty());
}

TEST_F(DesktopPluginTest, BannerHeightIsItsShareOfTheScreen) {
  FrameworkEnv env(dir.Path());
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  EXPECT_EQ(client.BannerGetHeight(), 24.0f);  // 10 % of 240 pixels
  // The height is worked out from the current screen on each call; the same client follows the
  // resize: 10 % of 720 is 72.
  env.device().SetScreenSize(1280, 720);
  EXPECT_EQ(client.BannerGetHeight(), 72.0f);
}

}  // namespace
