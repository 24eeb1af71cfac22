// The configuration request against the devserver: the realistic "/init" answer read and applied, the
// fall-back to the static mirror after each kind of failure, and answers that arrive but are unusable.
#include <gtest/gtest.h>

#include <optional>

#include "framework/core/db_local.h"
#include "framework/net/net_records.h"
#include "framework/net/net_world.h"
#include "support/log_capture.h"

using devserver::Fault;
using devserver::Route;
using Zelk::SDK::Ads::dbLocal;
using Zelk::SDK::Net::TDuvorev_Init;

namespace {

// Every answer the configuration request hands on, in order.
struct Answers {
  std::vector<std::pair<std::string, int>> got;
  Zelk::SDK::Net::DL_OnReceive Callback() {
    return [this](const std::string& json, int adType) { got.emplace_back(json, adType); };
  }
};

TEST(NetConfiguration, TheDevserversScenarioArrivesAndApplies) {
  net_test::NetWorld w;
  Answers answers;
  w.net().DuvorevInit(answers.Callback(), -2, "0,1,2", true);
  ASSERT_TRUE(w.Pump([&] { return !answers.got.empty(); }));
  EXPECT_EQ(answers.got[0].second, -2);
  EXPECT_EQ(nlohmann::json::parse(answers.got[0].first), w.server().InitAnswer());
  EXPECT_EQ(w.server().Count(Route::Mirror), 0u);

  ASSERT_TRUE(TDuvorev_Init::Parse(answers.got[0].first));
  EXPECT_EQ(dbLocal::mi_this->sessionPeriod(), 13);
  EXPECT_EQ(dbLocal::mi_this->domenUrlImage(), w.server().Url() + "/img/");
  EXPECT_EQ(dbLocal::mi_this->domenUrlClick(), w.server().Url() + "/click/");
  TDuvorev_Init init;
  ASSERT_TRUE(Zelk::SDK::Net::ReadRecord(answers.got[0].first, init));
  ASSERT_EQ(init.Q.size(), 3u);
  EXPECT_EQ(init.Q[1].R[0].B.size(), 2u) << "two own-ad creatives in the interstitial rule";

  w.Settle();
  EXPECT_EQ(answers.got.size(), 1u) << "one answer per request";
}

struct FailureCase {
  const char* label;
  Fault fault;
  const char* reason;  // part of the warning line
};

// Each failure of "/init" ends the request as failed and asks the mirror once; the mirror's answer is
// what the caller gets.
TEST(NetConfiguration, AFailedInitIsAskedOfTheMirror) {
  const std::vector<FailureCase> cases = {
      {"500", Fault::Status500, "HTTP status 500"},
      {"hang", Fault::Hang, "Timeout"},
      {"truncated gzip", Fault::Truncated, "BadGzip"},
      {"not gzip", Fault::NotGzip, "not gzip data"},
      {"html page", Fault::Html, "HTML page"},
      {"gzip bomb", Fault::GzipBomb, "TooLarge"},
      {"empty answer", Fault::Empty, "/init gave no answer"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    net_test::NetWorldOptions options;
    options.timeoutMs = 400;
    net_test::NetWorld w(options);
    w.server().SetFault(Route::Init, c.fault);
    testing_support::LogCapture log;
    Answers answers;
    w.net().DuvorevInit(answers.Callback(), -2, "0", true);
    ASSERT_TRUE(w.Pump([&] { return !answers.got.empty(); }));
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0].second, -2);
    EXPECT_EQ(nlohmann::json::parse(answers.got[0].first, nullptr, false), w.server().InitAnswer());
    EXPECT_GE(log.Count(c.reason), 1) << ::testing::PrintToString(log.lines());
    const auto mirror = w.server().Records(Route::Mirror);
    ASSERT_EQ(mirror.size(), 1u);
    EXPECT_EQ(mirror[0].method, "GET");
    EXPECT_EQ(mirror[0].path, std::string("/stat/init/0/") + net_test::kAccount);
    EXPECT_EQ(mirror[0].query, "") << "the mirror gets no authentication suffix";
    EXPECT_EQ(mirror[0].acceptEncoding, "gzip");
  }
}

// The mirror sends its stored gzip file without a Content-Encoding label: the body itself is decoded, and
// each way that can fail ends the configuration request with one empty answer.
TEST(NetConfiguration, WithInitAndMirrorBothFailingTheCallerGetsOneEmptyAnswer) {
  const std::vector<FailureCase> cases = {
      {"500", Fault::Status500, "HTTP status 500"},
      {"truncated gzip file", Fault::Truncated, "cut short or corrupt"},
      {"plain text", Fault::NotGzip, "not gzip data"},
      {"gzip bomb", Fault::GzipBomb, "decodes to more than"},
      {"html page", Fault::Html, "HTML page"},
      {"connection refused", Fault::None, "CouldNotConnect"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    net_test::NetWorldOptions options;
    options.startServer = c.fault != Fault::None;
    net_test::NetWorld w(options);
    w.server().SetFault(Route::Init, Fault::Status500);
    w.server().SetFault(Route::Mirror, c.fault);
    testing_support::LogCapture log;
    Answers answers;
    w.net().DuvorevInit(answers.Callback(), -2, "0", true);
    ASSERT_TRUE(w.Pump([&] { return !answers.got.empty(); }));
    w.Settle();
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0].first, "");
    EXPECT_GE(log.Count(c.reason), 1) << ::testing::PrintToString(log.lines());
    if (options.startServer) {
      EXPECT_EQ(w.server().Count(Route::Init), 1u);
      EXPECT_EQ(w.server().Count(Route::Mirror), 1u) << "the mirror is asked once, not again and again";
    }
  }
}

// Answers that arrive whole but are not what was asked for: handed on as they are (no mirror), and the
// reader turns them down or keeps its defaults without harm.
TEST(NetConfiguration, UnusableAnswersAreHandedOnAndReadWithoutHarm) {
  struct Case {
    const char* label;
    Fault fault;
    bool parses;
  };
  for (const Case& c :
       {Case{"garbage", Fault::Garbage, false}, Case{"wrong shape", Fault::WrongShape, true}}) {
    SCOPED_TRACE(c.label);
    net_test::NetWorld w;
    w.server().SetFault(Route::Init, c.fault);
    Answers answers;
    w.net().DuvorevInit(answers.Callback(), -2, "0", true);
    ASSERT_TRUE(w.Pump([&] { return !answers.got.empty(); }));
    EXPECT_EQ(w.server().Count(Route::Mirror), 0u);
    const int periodBefore = dbLocal::mi_this->sessionPeriod();
    EXPECT_EQ(TDuvorev_Init::Parse(answers.got[0].first), c.parses);
    EXPECT_EQ(dbLocal::mi_this->sessionPeriod(), periodBefore) << "nothing of a bad answer is applied";
    EXPECT_EQ(dbLocal::mi_this->domenUrlImage(), "");
  }
}

TEST(NetConfiguration, ScenarioRequestsAnswerEmptyAfterAFailureWithoutTheMirror) {
  net_test::NetWorld w;
  w.server().SetFault(Route::Scenario, Fault::Status500, 1);
  Answers answers;
  w.net().DuvorevScenarioGet(answers.Callback(), 1, false);
  w.net().DuvorevScenarioGet(answers.Callback(), 0, false);
  ASSERT_TRUE(w.Pump([&] { return answers.got.size() == 2; }));
  // Requests of one kind may finish in any order: tell them apart by their ad type.
  std::optional<std::string> banner, interstitial;
  for (const auto& [json, adType] : answers.got) (adType == 0 ? banner : interstitial) = json;
  ASSERT_TRUE(banner && interstitial);
  const bool firstFailed = interstitial->empty();
  EXPECT_NE(firstFailed, banner->empty()) << "exactly one of the two met the fault";
  const std::string& good = firstFailed ? *banner : *interstitial;
  EXPECT_EQ(nlohmann::json::parse(good)["Q"], w.server().InitAnswer()["Q"]);
  EXPECT_EQ(w.server().Count(Route::Mirror), 0u);
}

}  // namespace
