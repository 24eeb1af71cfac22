// The usage timer on exact frames: one tick per second, session reports, pause, banner periods, stop.
#include "framework/core/thread_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "support/log_capture.h"

using Zelk::SDK::Ads::ThreadTimer;

namespace {

// An empty component: the timer needs a host to run its routine on, and the stop test starts a
// second routine on the same one.
struct Host : engine::Component {};

struct ThreadTimerTest : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::ManualClock>()};
  Host& host = engine.scene().CreateObject("ZelkCenter").AddComponent<Host>();
  std::vector<int> sessions;
  int bannerEnds = 0;

  ThreadTimer& Make() {
    ThreadTimer::Create(host);
    ThreadTimer& t = *ThreadTimer::mc_this;
    t.mDL_onSessionTime = [this](int s) { sessions.push_back(s); };
    t.mDL_onBannerTimerFinish = [this] { ++bannerEnds; };
    return t;
  }
  void Seconds(double s, double dt = 0.25) {
    // The 1e-9 margin keeps rounding in the running sum from adding a frame: Seconds(0.75) is
    // three steps of 0.25.
    for (double done = 0; done < s - 1e-9; done += dt) engine.Step(dt);
  }
  void TearDown() override { ThreadTimer::Reset(); }
};

TEST_F(ThreadTimerTest, TicksOncePerSecondOfFrameTime) {
  ThreadTimer& t = Make();
  Seconds(0.75);
  EXPECT_EQ(t.activeTimeSecond(), 0);
  Seconds(0.25);
  EXPECT_EQ(t.activeTimeSecond(), 1);
  Seconds(9);
  EXPECT_EQ(t.activeTimeSecond(), 10);
  // Fifty-nine frames come to about 0.983 s, so the count must stay at 10 until the sixtieth
  // completes the second.
  for (int i = 0; i < 59; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(t.activeTimeSecond(), 10);
  engine.Step(1.0 / 60);
  EXPECT_EQ(t.activeTimeSecond(), 11);
  engine.Step(3.5);  // a stalled frame counts every second in it
  EXPECT_EQ(t.activeTimeSecond(), 14);
}

TEST_F(ThreadTimerTest, CountsUnscaledTime) {
  ThreadTimer& t = Make();
  engine.time().timeScale = 0;
  Seconds(2);
  EXPECT_EQ(t.activeTimeSecond(), 2);
}

TEST_F(ThreadTimerTest, ReportsTheSessionEveryPeriod) {
  ThreadTimer& t = Make();
  // Reports fall at 13, 26 and 39; sessionTime keeps the last reported value, 39, although 40
  // seconds have run.
  Seconds(40, 0.5);
  EXPECT_EQ(sessions, (std::vector<int>{13, 26, 39}));
  EXPECT_EQ(t.sessionTime(), 39);

  testing_support::LogCapture log;
  t.SetSessionPeriod(4);
  EXPECT_EQ(t.sessionSendPeriod(), 10);
  EXPECT_EQ(log.Count("session period"), 1);
}

TEST_F(ThreadTimerTest, PauseStopsTheCount) {
  ThreadTimer& t = Make();
  Seconds(2);
  t.OnAppPause(true);
  Seconds(30);
  EXPECT_EQ(t.activeTimeSecond(), 2);
  EXPECT_TRUE(sessions.empty());
  t.OnAppPause(false);
  // Two seconds before the pause and 11 after it make 13, the first report; the 30 paused seconds
  // count for nothing.
  Seconds(11);
  EXPECT_EQ(t.activeTimeSecond(), 13);
  EXPECT_EQ(sessions, (std::vector<int>{13}));
}

TEST_F(ThreadTimerTest, BannerPeriodCountsVisibleSecondsOnly) {
  ThreadTimer& t = Make();
  EXPECT_TRUE(t.StartingTimerBanner(30));
  Seconds(10);
  EXPECT_EQ(t.bannerTime(), 20);
  t.BannerSetHide();
  Seconds(15);
  EXPECT_EQ(t.bannerTime(), 20);
  EXPECT_FALSE(t.StartingTimerBanner(30));  // shown again: the running period continues
  // 20 seconds were left when the banner came back, so 19 more leave one and the callback waits
  // for the next tick.
  Seconds(19);
  EXPECT_EQ(bannerEnds, 0);
  Seconds(1);
  EXPECT_EQ(bannerEnds, 1);
  EXPECT_EQ(t.bannerTime(), -1);
  EXPECT_FALSE(t.isBannerActive());
  EXPECT_FALSE(t.isBannerShow());

  EXPECT_TRUE(t.StartingTimerBanner(30));
  t.FinishTimerBanner();  // a click: the period ends at the next tick
  Seconds(1);
  EXPECT_EQ(bannerEnds, 2);
}

TEST_F(ThreadTimerTest, StopEndsTheTickAndTheHostsRoutines) {
  ThreadTimer& t = Make();
  // The host goes in as a parameter because the closure is a temporary that is gone once the call
  // returns, while a coroutine keeps its own copy of its parameters.
  host.StartRoutine("IEOther", [](Host*) -> engine::Routine {
    while (true) co_await engine::NextFrame();
  }(&host));
  Seconds(3);
  EXPECT_EQ(t.GetActiveTimeInSecond(0), 3);
  // The argument is added to the count and stays there: 3 becomes 5, the value still found after
  // Stop.
  EXPECT_EQ(t.GetActiveTimeInSecond(2), 5);
  t.Stop();
  EXPECT_FALSE(host.IsRoutineRunning("IEOther"));
  Seconds(5);
  EXPECT_EQ(t.activeTimeSecond(), 5);
}

TEST_F(ThreadTimerTest, CreateMakesOneTimer) {
  ThreadTimer& t = Make();
  ThreadTimer::Create(host);
  EXPECT_EQ(ThreadTimer::mc_this, &t);
  Seconds(1);
  EXPECT_EQ(t.activeTimeSecond(), 1);  // one routine: a second Create did not start another
}

}  // namespace
