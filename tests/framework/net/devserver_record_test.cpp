// The devserver's record file: one JSON line per request that a developer can read, with the client id
// shortened and the token hidden; and faults that run out after the number of requests they were given.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/net/net_world.h"

using devserver::Fault;
using devserver::Route;

namespace {

TEST(DevserverRecord, EachRequestIsOneReadableLineWithoutSecrets) {
  testing_support::TempDir dir;
  net_test::NetWorldOptions options;
  options.recordPath = dir.Path() / "record.jsonl";
  net_test::NetWorld w(options);
  w.server().SetFault(Route::Session, Fault::Status500, 1);
  w.net().SendSessionTime(13);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Session, 1));
  w.net().SendSessionTime(26);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Session, 2));
  const auto sessions = w.server().Records(Route::Session);
  EXPECT_EQ(sessions[0].status, 500);
  EXPECT_EQ(sessions[1].status, 200) << "a fault given for one request runs out";

  std::ifstream in(options.recordPath);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.find(net_test::kToken), std::string::npos) << line;
    EXPECT_EQ(line.find(net_test::kClientId), std::string::npos) << line;
    lines.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["route"], "session");
  EXPECT_EQ(lines[0]["fault"], "500");
  EXPECT_EQ(lines[0]["query"], std::string("id=") + net_test::kAccount + "&token=***");
  EXPECT_EQ(lines[1]["fields"][6], (nlohmann::json{"TimerSec", "26"}));
  EXPECT_EQ(lines[1]["fields"][1][1], "5f0c...5d");
}

}  // namespace
