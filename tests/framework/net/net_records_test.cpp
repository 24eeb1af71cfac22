// Reading the servers' answer records: a full "/init" answer, bad fields keeping their defaults with the
// first one named, texts that are not JSON objects, and what applying an answer changes in the store.
#include "framework/net/net_records.h"

#include <gtest/gtest.h>

#include "framework/core/crash_reports.h"
#include "framework/core/db_local.h"
#include "framework/framework_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace Zelk::SDK::Net;
using Zelk::SDK::CrashReports;
using Zelk::SDK::Ads::dbLocal;

namespace {

// The values mostly differ from one another, so a field read into the wrong member shows up. Two
// of them matter for applying the answer: a SessionPeriod of 21 is above the minimum of 10 and
// differs from the initial 13, and "I" is false, so the reward block is not ignored.
constexpr const char* kFullInit = R"({
  "G": {"P": "http://127.0.0.1:9/img/", "RD": "http://127.0.0.1:9/click/", "V": "http://127.0.0.1:9/video/",
        "SessionPeriod": 21, "Banner_IO_Screen_H": 0.12, "Banner_IO_Screen_W": 1, "Banner_Icon_H": 0.1,
        "Banner_Screen_H": 0.15, "Banner_Screen_W": 0.9, "Inter_Icon_H": 0.2, "Inter_Screen_H": 0.8,
        "Inter_Screen_W": 0.7},
  "R": {"I": false, "D": 5, "S": 4, "N": 1700000010},
  "A": {"N": 1, "Q": 2, "R": 3},
  "E": "",
  "Q": [{"A": 0, "R": [{"U": 7, "A": 0, "L": 1, "V": 0, "S": 30, "P": 2,
                        "B": [{"Y": "c1", "C": "/c/1", "S": "s1.png", "I": "i1.png", "V": "", "T": "Hi", "D": "Go"}]},
                       {"U": 8, "A": 3, "L": -1, "V": 0, "S": 30, "P": 0}]},
        {"A": 1, "R": [{"U": 9, "A": 3, "L": 2, "V": 1, "S": 3, "P": 1}]}]
})";

TEST(NetRecords, FullInitAnswerReadsEveryField) {
  TDuvorev_Init init;
  const RecordRead read = ReadRecord(kFullInit, init);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.firstBadField, "");
  // The three blocks may be absent from an answer, so their presence is asserted before they are
  // dereferenced.
  ASSERT_TRUE(init.G && init.R && init.A);
  EXPECT_EQ(init.G->P, "http://127.0.0.1:9/img/");
  EXPECT_EQ(init.G->SessionPeriod, 21);
  EXPECT_FLOAT_EQ(init.G->Banner_IO_Screen_H, 0.12f);
  EXPECT_FLOAT_EQ(init.G->Inter_Screen_W, 0.7f);
  EXPECT_EQ(init.R->D, 5);
  EXPECT_EQ(init.R->N, 1700000010);
  EXPECT_EQ(init.A->Q, 2);
  ASSERT_EQ(init.Q.size(), 2u);
  ASSERT_EQ(init.Q[0].R.size(), 2u);
  const TDuvorev_Rule& cross = init.Q[0].R[0];
  EXPECT_EQ(cross.U, 7);
  ASSERT_EQ(cross.B.size(), 1u);
  EXPECT_EQ(cross.B[0].Y, "c1");
  EXPECT_EQ(cross.B[0].I, "i1.png");
  EXPECT_EQ(cross.B[0].D, "Go");
  EXPECT_EQ(init.Q[1].A, 1);
  EXPECT_EQ(init.Q[1].R[0].V, 1);
  EXPECT_EQ(init.Q[1].R[0].P, 1);

  // The scenario record reads the same Q out of the same text.
  TDuvorev_Scenario scenario;
  // Members the scenario record does not have, such as "G" and "A", are passed over and do not
  // make the read fail.
  ASSERT_TRUE(ReadRecord(kFullInit, scenario));
  ASSERT_EQ(scenario.Q.size(), 2u);
  EXPECT_EQ(scenario.Q[0].R[1].A, 3);
}

TEST(NetRecords, MissingFieldsKeepTheirDefaults) {
  TDuvorev_Init init;
  // An explicit null counts as a missing field, and the empty rule object still produces a rule,
  // filled with defaults.
  ASSERT_TRUE(ReadRecord(R"({"Q":[{"R":[{}]}], "G": null})", init));
  EXPECT_FALSE(init.G);
  EXPECT_FALSE(init.R);
  const TDuvorev_Rule& rule = init.Q.at(0).R.at(0);
  // The default is -99 because 0 is a real ad type; a missing "A" must not be taken for it.
  EXPECT_EQ(init.Q[0].A, -99);
  EXPECT_EQ(rule.A, -99);
  EXPECT_EQ(rule.L, -1);
  TDuvorev_Reward reward;
  ASSERT_TRUE(ReadRecord("{}", reward));
  EXPECT_EQ(reward.D, -1);  // no daily limit, not "no rewarded videos at all"
}

// A field of the wrong type keeps its default, the rest is still read, and the first bad field is named.
TEST(NetRecords, BadFieldsKeepDefaultsAndTheFirstIsNamed) {
  struct Case {
    const char* text;
    const char* firstBad;
  };
  // The name is the path to the field, with array positions counted from 0. Numbers must fit their
  // field: 1.5 is no integer, 99999999999 exceeds 32 bits and 1e300 exceeds a float. In the row
  // with "Q[1]" the third element is bad as well, but only the first fault is named.
  const Case cases[] = {
      {R"({"G": {"SessionPeriod": "13", "P": "x"}})", "G.SessionPeriod"},
      {R"({"G": {"SessionPeriod": 1.5}})", "G.SessionPeriod"},
      {R"({"G": {"SessionPeriod": 99999999999}})", "G.SessionPeriod"},
      {R"({"G": {"Banner_Icon_H": 1e300}})", "G.Banner_Icon_H"},
      {R"({"G": "not an object"})", "G"},
      {R"({"R": {"I": 1}})", "R.I"},
      {R"({"Q": {"A": 0}})", "Q"},
      {R"({"Q": [{"A": 0}, 5, {"R": [{"U": "x"}]}]})", "Q[1]"},
      {R"({"Q": [{"R": [{"B": [{"Y": 3}]}]}]})", "Q[0].R[0].B[0].Y"},
      {R"({"E": ["oops"], "Q": []})", "E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testing_support::LogCapture log;
    TDuvorev_Init init;
    const RecordRead read = ReadRecord(c.text, init);
    // A read with a bad field still counts as successful; a caller that cares has to look at
    // firstBadField.
    EXPECT_TRUE(read);
    EXPECT_EQ(read.firstBadField, c.firstBad);
    EXPECT_EQ(log.Count(std::string("TDuvorev_Init: '") + c.firstBad + "'"), 1);
  }
  // The good fields beside a bad one are read.
  testing_support::LogCapture log;
  TDuvorev_Init init;
  ReadRecord(R"({"G": {"SessionPeriod": "13", "P": "http://a/", "Inter_Icon_H": 2}})", init);
  ASSERT_TRUE(init.G);
  EXPECT_EQ(init.G->SessionPeriod, 0);
  EXPECT_EQ(init.G->P, "http://a/");
  // A whole number is accepted for a float field, although a fraction is refused for an integer
  // one.
  EXPECT_FLOAT_EQ(init.G->Inter_Icon_H, 2);
}

TEST(NetRecords, TextsThatAreNotObjectsAreRefusedWithoutChangingTheRecord) {
  // The last text begins with a complete object, but anything after it makes the whole text
  // unusable.
  for (const char* text : {"", "garbage", "{\"G\":", "[1,2]", "\"text\"", "null", "{\"G\":{}} trailing"}) {
    SCOPED_TRACE(text);
    testing_support::LogCapture log;
    TEvents events;
    // A value other than the one in the text or a fresh record, so that a reset or a partial read
    // would be noticed.
    events.Result = 4;
    EXPECT_FALSE(ReadRecord(text, events));
    EXPECT_EQ(events.Result, 4);
    EXPECT_EQ(log.Count("TEvents: the answer is not"), 1);
  }
}

struct NetAnswersTest : ::testing::Test {
  // Must stay declared before env, which is built from its path; members are destroyed in reverse,
  // so env is gone before the directory.
  testing_support::TempDir dir;
  framework_test::FrameworkEnv env{dir.Path()};
  std::vector<std::string> reports;  // "class/method/code"
  void SetUp() override {
    dbLocal::Create();
    // The handler is static but captures this fixture, so TearDown has to clear it, or a later
    // report would call into a destroyed object.
    CrashReports::onCrashError = [this](const std::string& c, const std::string& m, const std::string& code,
                                        const std::string&) { reports.push_back(c + "/" + m + "/" + code); };
  }
  void TearDown() override {
    CrashReports::onCrashError = nullptr;
    // The test below installs a handler that refers to one of its local variables. Clearing it
    // here also covers a test that leaves early on a failed ASSERT.
    TGlobalSetting::mDL_onLayoutSizes = nullptr;
  }
};

TEST_F(NetAnswersTest, InitAppliesRewardAndGlobalSettings) {
  float interIcon = 0;
  TGlobalSetting::mDL_onLayoutSizes = [&](const TGlobalSetting& g) { interIcon = g.Inter_Icon_H; };
  ASSERT_TRUE(TDuvorev_Init::Parse(kFullInit));
  auto& db = *dbLocal::mi_this;
  EXPECT_EQ(db.sessionPeriod(), 21);
  EXPECT_EQ(db.domenUrlImage(), "http://127.0.0.1:9/img/");
  EXPECT_EQ(db.domenUrlClick(), "http://127.0.0.1:9/click/");
  EXPECT_EQ(db.domenUrlVideo(), "http://127.0.0.1:9/video/");
  EXPECT_FLOAT_EQ(interIcon, 0.2f);
  // The reward limits go to the store under their own keys: D is the daily maximum, S the count
  // for 24 hours and N the time of the next showing.
  EXPECT_EQ(env.prefs().GetInt("mk_rewardCountPerDayMax"), 5);
  EXPECT_EQ(env.prefs().GetInt("mk_rewardCountShowing24"), 4);
  EXPECT_EQ(env.prefs().GetInt("mk_rewardNextShowAvailable"), 1700000010);
  EXPECT_TRUE(reports.empty());
}

// The answers are applied one after another to the same store, so the order of the steps matters.
// The session period goes from 13, untouched by the error answer, to 10 for the short value, and
// then stays at 10.
TEST_F(NetAnswersTest, InitEdgeCases) {
  auto& db = *dbLocal::mi_this;
  // A server error text: true, nothing applied.
  EXPECT_TRUE(TDuvorev_Init::Parse(R"({"E":"maintenance","G":{"SessionPeriod":50}})"));
  EXPECT_EQ(db.sessionPeriod(), 13);
  // A short period is raised to 10; an absent one leaves the stored period alone.
  EXPECT_TRUE(TDuvorev_Init::Parse(R"({"G":{"SessionPeriod":3}})"));
  EXPECT_EQ(db.sessionPeriod(), 10);
  EXPECT_TRUE(TDuvorev_Init::Parse(R"({"G":{"P":"http://127.0.0.1/i/"}})"));
  EXPECT_EQ(db.sessionPeriod(), 10);
  // An address that is not http(s) is not stored.
  testing_support::LogCapture log;
  EXPECT_TRUE(TDuvorev_Init::Parse(R"({"G":{"P":"file:///etc/passwd","RD":"javascript:x"}})"));
  // The refused address leaves the one from the step before in place, while the click address is
  // still empty because none was accepted in this test.
  EXPECT_EQ(db.domenUrlImage(), "http://127.0.0.1/i/");
  EXPECT_EQ(db.domenUrlClick(), "");
  EXPECT_EQ(log.Count("is not an http(s) address"), 2);
  // An ignored reward block applies nothing; no R at all keeps the stored limits.
  EXPECT_TRUE(TDuvorev_Init::Parse(R"({"R":{"I":true,"D":0}})"));
  EXPECT_TRUE(TDuvorev_Init::Parse(R"({})"));
  // Had the ignored block been applied, the limit would now be 0. It is still -1, which stands for
  // no daily limit.
  EXPECT_EQ(env.prefs().GetInt("mk_rewardCountPerDayMax"), -1);
  EXPECT_FALSE(TDuvorev_Init::Parse("<html>"));
}

TEST_F(NetAnswersTest, RateRewardAndEventsAnswers) {
  // These are static and may hold values from an earlier test; -1 makes sure that what is checked
  // below came from this answer.
  TRate::RATE_APP_TIME_SHOW_NEXT = TRate::QID = TRate::MIN_COUNT_STAR_FOR_SHOW = -1;
  EXPECT_TRUE(TRate::Parse(R"({"N":100,"Q":7,"R":0})"));
  EXPECT_EQ(TRate::RATE_APP_TIME_SHOW_NEXT, 100);
  EXPECT_EQ(TRate::QID, 7);
  // The answer's R of 0 is not taken as it stands but comes out as 2.
  EXPECT_EQ(TRate::MIN_COUNT_STAR_FOR_SHOW, 2);
  EXPECT_FALSE(TRate::Parse("nope"));
  EXPECT_EQ(TRate::QID, 7);

  EXPECT_TRUE(TDuvorev_Reward::Parse(R"({"I":false,"D":3,"S":1,"N":5})"));
  EXPECT_EQ(env.prefs().GetInt("mk_rewardCountPerDayMax"), 3);
  EXPECT_FALSE(TDuvorev_Reward::Parse("[]"));

  EXPECT_EQ(TEvents::Parse(R"({"Result":3})"), 3);
  // The result is the number of events to take off the pending list, so a negative count becomes 0
  // and removes nothing.
  EXPECT_EQ(TEvents::Parse(R"({"Result":-3})"), 0);
  // Unreadable text gives 0 as well; what tells it from a real 0 is the crash report.
  EXPECT_EQ(TEvents::Parse("x"), 0);
  // One report for each of the three refused texts, in call order. The negative count adds none,
  // because that answer could be read.
  EXPECT_EQ(reports,
            (std::vector<std::string>{"TRate/Parse/401", "TDuvorev_Reward/Parse/401", "TEvents/Parse/401"}));
}

}  // namespace
