// Analytics events against the devserver: one stream per process on server "01" or "02", batches every
// 5.5 seconds of frame time, the server's count taken off the front, and a failed batch sent again with
// the newer events.
#include <gtest/gtest.h>

#include <atomic>

#include "framework/net/build_config.h"
#include "framework/net/net_world.h"
#include "support/local_server.h"

using devserver::Fault;
using devserver::Route;
using Zelk::SDK::Net::NetBase;
using Zelk::SDK::Net::NetRequest;

namespace {

class NetEvents : public ::testing::Test {
 protected:
  void StartStream(const std::string& uid = "salon") {
    w.net().SetEventsUID([this](bool active) { answers.push_back(active); }, uid);
    ASSERT_EQ(answers, std::vector<bool>{true});
  }
  nlohmann::json Batch(std::size_t index) {
    return nlohmann::json::parse(w.server().Records(Route::Analytics).at(index).Field("D"), nullptr, false);
  }

  net_test::NetWorld w;
  std::vector<bool> answers;
};

TEST_F(NetEvents, EventsGoInOneBatchEvery5Point5SecondsToTheDrawnServer) {
  StartStream();
  const int server = NetBase::eventsServerNumber();
  ASSERT_TRUE(server == 1 || server == 2);
  const std::string number = server == 1 ? "01" : "02";
  EXPECT_EQ(w.net().eventsUrl(), w.server().Url() + "/" + number + "/api/events");

  w.net().AddEvents("Stage", "Open", "salon", 2.5f);
  w.net().AddEvents("Say \"hi\"", "line\nbreak", "", -1);
  w.Advance(5.25);
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::Analytics), 0u);
  w.Advance(0.25);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Analytics, 1));

  const devserver::Record r = w.server().Records(Route::Analytics).front();
  EXPECT_EQ(r.path, "/" + number + "/api/events");
  EXPECT_EQ(r.query, "") << "the events server gets no authentication suffix";
  EXPECT_EQ(r.FieldNames(),
            (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint", "BundleVer", "Uid", "D"}));
  EXPECT_EQ(r.Field("Uid"), "salon");
  const nlohmann::json batch = Batch(0);
  ASSERT_TRUE(batch.is_array()) << r.Field("D");
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0], (nlohmann::json{{"U0", "Stage"},
                                      {"U1", "Open"},
                                      {"U2", "salon"},
                                      {"U3", "2.5"},
                                      {"T", framework_test::kNowSeconds * 1000}}));
  EXPECT_EQ(batch[1]["U0"], "Say \"hi\"");
  EXPECT_EQ(batch[1]["U1"], "line\nbreak");
  EXPECT_EQ(batch[1]["U3"], "-1");
  ASSERT_TRUE(w.Pump([&] { return w.net().pendingEvents() == 0 && !w.net().eventsInFlight(); }));

  // Nothing pending: the next tick sends nothing. The stream starts once: a second call does nothing.
  w.Advance(5.5);
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::Analytics), 1u);
  w.net().SetEventsUID([this](bool active) { answers.push_back(active); }, "other");
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(w.net().eventsUID(), "salon");
  EXPECT_EQ(NetBase::eventsServerNumber(), server) << "drawn once per process";
}

TEST_F(NetEvents, AFailedBatchIsSentAgainWithTheNewerEvents) {
  StartStream("");
  EXPECT_EQ(w.net().eventsUID(), "0") << "an empty id travels as 0";
  w.server().SetFault(Route::Analytics, Fault::Status500, 1);
  w.net().AddEvents("a", "", "", 1);
  w.net().AddEvents("b", "", "", 2);
  w.Advance(5.5);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Analytics, 1));
  ASSERT_TRUE(w.Pump([&] { return !w.net().eventsInFlight(); }));
  EXPECT_EQ(w.net().pendingEvents(), 2u);

  w.net().AddEvents("c", "", "", 3);
  w.Advance(5.5);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Analytics, 2));
  EXPECT_EQ(w.server().Records(Route::Analytics)[1].Field("Uid"), "0");
  const nlohmann::json batch = Batch(1);
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0]["U0"], "a");
  EXPECT_EQ(batch[2]["U0"], "c");
  ASSERT_TRUE(w.Pump([&] { return w.net().pendingEvents() == 0 && !w.net().eventsInFlight(); }));
}

TEST_F(NetEvents, EventsAddedWhileABatchIsOutStayForTheNextOne) {
  StartStream();
  w.server().SetFault(Route::Analytics, Fault::Hang, 1);
  w.net().AddEvents("first", "", "", 1);
  w.Advance(5.5);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Analytics, 1));
  w.net().AddEvents("second", "", "", 2);
  w.Advance(5.5);  // a tick while the batch is out sends nothing
  w.Settle();
  EXPECT_EQ(w.server().Count(Route::Analytics), 1u);
  // The hanging batch times out; the next tick sends both.
  ASSERT_TRUE(w.Pump([&] { return !w.net().eventsInFlight(); }));
  w.Advance(5.5);
  ASSERT_TRUE(w.PumpUntilRecords(Route::Analytics, 2));
  EXPECT_EQ(Batch(1).size(), 2u);
}

// A server that claims more events than were sent: nothing is taken off the list, and the mismatch is
// reported as a crash report with code 402.
TEST_F(NetEvents, AServerCountBeyondThePendingEventsRemovesNothingAndIsReported) {
  std::atomic<int> reports{0};
  std::string details;
  test::LocalServer liar([&](httplib::Server& s) {
    s.set_keep_alive_max_count(1);  // no idle connection left for the server's stop to wait out
    s.Post("/0[12]/api/events", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"Result": 99})", "application/json; charset=utf-8");
    });
    s.Post("/report", [&](const httplib::Request& req, httplib::Response& res) {
      if (req.has_file("Details") && req.has_file("Report") && reports == 0)
        details = req.get_file_value("Details").content + " | " + req.get_file_value("Report").content;
      ++reports;
      res.set_content(R"({"Result": 1})", "application/json; charset=utf-8");
    });
  });
  Zelk::SDK::Net::BuildConfig::SetServerOverride(liar.Url(""));
  StartStream();
  w.net().AddEvents("only", "", "", 1);
  w.Advance(5.5);
  ASSERT_TRUE(w.Pump([&] { return reports > 0; }));
  EXPECT_EQ(w.net().pendingEvents(), 1u);
  EXPECT_EQ(details.substr(0, details.find(" | ")), "U_SDK: NetBase: OnReceiveSendEvents: ???");
  EXPECT_EQ(details.substr(details.find(" | ") + 3, 5), "402: ");
}

}  // namespace
