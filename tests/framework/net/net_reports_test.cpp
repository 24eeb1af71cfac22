// Reports against the devserver on an exact clock: the queue of at most 233 with one report in flight,
// the 8.9-second retry until a report gets through, session reports every period holding the queue back,
// and the install report marking the first start only when it arrives.
#include <gtest/gtest.h>

#include "framework/core/db_local.h"
#include "framework/core/thread_timer.h"
#include "framework/net/net_world.h"
#include "support/log_capture.h"

using devserver::Fault;
using devserver::Route;
using Zelk::SDK::Ads::dbLocal;
using Zelk::SDK::Ads::ThreadTimer;
using Zelk::SDK::Net::NetBase;

namespace {

std::vector<std::string> RuleIds(const std::vector<devserver::Record>& records) {
  std::vector<std::string> ids;
  for (const auto& r : records) ids.push_back(r.Field("RuleId"));
  return ids;
}

TEST(NetReports, TheQueueHoldsAtMost233AndRetriesItsHeadEvery8Point9Seconds) {
  net_test::NetWorld w;
  w.server().SetFault(Route::AdEvent, Fault::Status500);
  testing_support::LogCapture log;
  for (int i = 0; i < 240; ++i) w.net().SendEventClick(3, 0, 2, i, "");
  EXPECT_EQ(w.net().queueSize(), NetBase::kQueueMax);
  EXPECT_EQ(log.Count("dropped"), 240 - 233);

  // A full queue takes no crash report either; its texts are not even built.
  w.net().CrashError("Test", "Full", "1", "never sent");
  EXPECT_EQ(w.net().queueSize(), NetBase::kQueueMax);

  // One report in flight; after its failure nothing is sent before 8.9 s have passed. The first failure
  // is a warning naming the request, the same failure again a debug line; the retry's wait starts when
  // the failure is seen.
  const engine::LogLevel level = engine::GetLogLevel();
  engine::SetLogLevel(engine::LogLevel::Debug);
  auto failures = [&] {
    int n = 0;
    for (const std::string& line : log.lines())
      n += line.find("_EVENT_CLICK") != std::string::npos && line.find("failed") != std::string::npos;
    return n;
  };
  auto failuresSeen = [&](int n) { return w.Pump([&] { return failures() >= n; }); };
  ASSERT_TRUE(failuresSeen(1));
  w.Advance(8.75);
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::AdEvent), 1u);
  w.Advance(0.25);
  ASSERT_TRUE(w.PumpUntilRecords(Route::AdEvent, 2));

  // The server comes back: the head gets through at its next retry and the rest follow at once, in order.
  ASSERT_TRUE(failuresSeen(2));
  EXPECT_EQ(log.Count("_EVENT_CLICK to"), 1) << "the same failure again is not warned again";
  engine::SetLogLevel(level);
  w.server().ClearFaults();
  w.Advance(9);
  constexpr int kFollowers = 6;
  ASSERT_TRUE(w.PumpUntilRecords(Route::AdEvent, 2 + kFollowers));
  const std::vector<std::string> ids = RuleIds(w.server().Records(Route::AdEvent));
  EXPECT_EQ(ids[0], "0");
  EXPECT_EQ(ids[1], "0") << "a failed head stays at the head";
  for (int i = 0; i < kFollowers; ++i) EXPECT_EQ(ids[2 + i], std::to_string(i));
  EXPECT_LE(w.net().queueSize(), NetBase::kQueueMax - kFollowers + 1);
  EXPECT_EQ(w.server().Count(Route::Crash), 0u);
}

class NetSessions : public ::testing::Test {
 protected:
  void SetUp() override {
    ThreadTimer::Create(w.ads());
    ThreadTimer::mc_this->mDL_onSessionTime = [](int s) {
      if (Zelk::SDK::Net::NetRequest::mi_this) Zelk::SDK::Net::NetRequest::mi_this->SendSessionTime(s);
    };
  }
  void TearDown() override { ThreadTimer::Reset(); }

  net_test::NetWorld w;
};

TEST_F(NetSessions, ASessionReportGoesOutEveryPeriodOfActiveTime) {
  w.Advance(12.75);
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::Session), 0u);
  w.Advance(0.25);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Session, 1));
  w.Advance(12.75);
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::Session), 1u);
  w.Advance(0.25);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Session, 2));
  const auto sessions = w.server().Records(Route::Session);
  EXPECT_EQ(sessions[0].Field("TimerSec"), "13");
  EXPECT_EQ(sessions[1].Field("TimerSec"), "26");
}

TEST_F(NetSessions, ARunningSessionReportHoldsTheQueueAndAFailedOneIsNotRetried) {
  w.server().SetFault(Route::Session, Fault::Hang, 1);
  w.Advance(13);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Session, 1));
  w.net().SendEventShowing(3, 1, 2, 201, "");
  w.Settle(std::chrono::milliseconds(300));
  EXPECT_EQ(w.server().Count(Route::AdEvent), 0u) << "no queued report while the session report runs";

  // The hanging session report times out: it is not sent again, and the queue waits for the next one.
  ASSERT_TRUE(w.Pump([&] { return !w.net().sessionRunning(); }));
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::Session), 1u);
  EXPECT_EQ(w.server().Count(Route::AdEvent), 0u);

  w.Advance(13);
  ASSERT_TRUE(w.PumpUntilRecords(Route::AdEvent, 1));
  EXPECT_EQ(w.server().Records(Route::Session).back().Field("TimerSec"), "26");
  EXPECT_EQ(w.server().Count(Route::Session), 2u);
}

TEST(NetReports, TheInstallReportMarksTheFirstStartOnlyWhenItArrives) {
  net_test::NetWorld w;
  ASSERT_TRUE(dbLocal::mi_this->firstStart());
  w.server().SetFault(Route::Install, Fault::Status500, 1);
  w.net().OnInstallRefferer("utm_source=store");
  ASSERT_TRUE(w.PumpUntilRecords(Route::Install, 1));
  w.Settle();
  EXPECT_TRUE(dbLocal::mi_this->firstStart()) << "a failed install report is repeated at the next start";
  EXPECT_EQ(w.server().Count(Route::Install), 1u) << "and not retried in this one";

  w.net().OnInstallRefferer("utm_source=store");
  ASSERT_TRUE(w.Pump([&] { return !dbLocal::mi_this->firstStart(); }));
}

TEST(NetReports, IdsAndTokensNeverReachTheLog) {
  net_test::NetWorldOptions options;
  options.timeoutMs = 300;
  net_test::NetWorld w(options);
  testing_support::LogCapture log;
  w.server().SetFault(Route::Init, Fault::Hang);
  w.server().SetFault(Route::Mirror, Fault::Html);
  w.server().SetFault(Route::AdEvent, Fault::Status500);
  bool done = false;
  w.net().DuvorevInit([&](const std::string&, int) { done = true; }, -2, "0", true);
  w.net().SendEventClick(3, 0, 2, 1, "");
  w.net().SendSessionTime(13);
  w.net().CrashError("Test", "Secrets", "1", "boom");
  ASSERT_TRUE(w.Pump([&] { return done; }));
  w.Settle();
  ASSERT_FALSE(log.lines().empty());
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find(net_test::kToken), std::string::npos) << line;
    EXPECT_EQ(line.find(net_test::kClientId), std::string::npos) << line;
  }
}

}  // namespace
