// What each request kind puts on the wire, as our devserver receives it: path, query, the Accept-Encoding
// header and the multipart fields in their exact order, with empty values left out.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "framework/core/dev_info.h"
#include "framework/net/net_records.h"
#include "framework/net/net_world.h"

using devserver::Route;
using Zelk::SDK::Net::NetRequest;
using Zelk::SDK::Net::TRate;

namespace {

using Names = std::vector<std::string>;

// Puts the four leading fields in front of the request's own and keeps the order, because the
// tests compare FieldNames as a whole list. Common({"SDKVerC", "UtmRaw"}) gives Bundle, GAID,
// GaidType, OSint, SDKVerC, UtmRaw.
Names Common(Names more) {
  Names names = {"Bundle", "GAID", "GaidType", "OSint"};
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

struct WireCase {
  const char* label;
  std::function<void(NetRequest&)> send;
  Route route;
  std::string path;
  Names names;
  // Values looked up by name; a field missing here is checked only for its presence and place. A
  // map holds one value per name, so it can't cover both values of a repeated field such as
  // "Test".
  std::map<std::string, std::string> values;
  bool gzip = false;
};

// Read while the table is built and compared after the request has arrived. The two agree only as
// long as the clock isn't advanced in between; pumping runs zero-length frames.
std::string Micros() {
  return std::to_string(NetRequest::RunningTimeMicros());
}

std::vector<WireCase> Cases() {
  const Names adEvent = {"AdNetworkId", "AdPriceLevel", "ZelkAdId", "BundleVer", "AdTypeId", "T", "SDKVerC"};
  // Lists the common fields, then adEvent, then the event's own fields at the end.
  // event({"RuleId"}, false) gives the four common names, AdNetworkId, AdPriceLevel, BundleVer,
  // AdTypeId, T, SDKVerC, RuleId. Rows without an ad id pass false, since empty values aren't
  // sent.
  auto event = [&](Names own, bool withAdId = true) {
    Names names = Common(adEvent);
    // Relies on "ZelkAdId" being in adEvent: find would otherwise return end(), which erase must
    // not be given.
    if (!withAdId) names.erase(std::find(names.begin(), names.end(), "ZelkAdId"));
    names.insert(names.end(), own.begin(), own.end());
    return names;
  };
  return {
      {"scenario",
       [](NetRequest& n) { n.DuvorevScenarioGet(nullptr, 1, false); },
       Route::Scenario,
       "/api/gs",
       Common({"Test", "Test", "SDKVerC", "BundleVer", "H", "W", "ScreenOrientation", "Lang", "OSV", "Make",
               "Model", "AdTypeId", "ResetQueue"}),
       {{"AdTypeId", "1"}, {"ResetQueue", "0"}, {"H", "240"}, {"W", "320"}, {"Lang", "DE"}},
       true},
      {"install",
       [](NetRequest& n) { n.OnInstallRefferer("utm_source=store&utm_medium=organic"); },
       Route::Install,
       "/api/install",
       Common({"SDKVerC", "UtmRaw"}),
       {{"SDKVerC", "6.1.1.3"}, {"UtmRaw", "utm_source=store&utm_medium=organic"}}},
      {"session",
       [](NetRequest& n) { n.SendSessionTime(26); },
       Route::Session,
       "/api/session",
       Common({"OSV", "BundleVer", "TimerSec", "SDKVerC"}),
       {{"OSV", "14"}, {"BundleVer", "52"}, {"TimerSec", "26"}}},
      {"loaded, own ad",
       [](NetRequest& n) { n.SendEventLoaded(1, 0, 2, "puppy-parade-full"); },
       Route::AdEvent,
       "/api/ETAdLoaded",
       event({}),
       {{"AdNetworkId", "1"},
        {"AdPriceLevel", "2"},
        {"ZelkAdId", "puppy-parade-full"},
        {"AdTypeId", "0"},
        {"T", Micros()}}},
      {"load failed, outside network",
       [](NetRequest& n) { n.SendEventLoadFailed(3, 1, 0, "", 3); },
       Route::AdEvent,
       "/api/ETLoadFailed",
       event({"ErrorType"}, false),
       {{"AdNetworkId", "3"}, {"AdPriceLevel", "0"}, {"AdTypeId", "1"}, {"ErrorType", "3"}}},
      {"showing, unknown network",
       [](NetRequest& n) { n.SendEventShowing(42, 0, 1, 101, ""); },
       Route::AdEvent,
       "/api/ETShow",
       event({"RuleId"}, false),
       {{"AdNetworkId", "-99"}, {"RuleId", "101"}}},
      {"show error",
       [](NetRequest& n) { n.SendEventShowingError(0, 1, "bb-1", 1, "no screen"); },
       Route::AdEvent,
       "/api/ETShowError",
       event({"Error"}),
       {{"AdTypeId", "1"}, {"Error", "no screen"}}},
      {"click",
       [](NetRequest& n) { n.SendEventClick(0, 0, 2, 7, "bb-1"); },
       Route::AdEvent,
       "/api/ETClick",
       event({"RuleId"}),
       {{"RuleId", "7"}, {"ZelkAdId", "bb-1"}}},
      {"rewarded",
       [](NetRequest& n) { n.SendEventRewarded(nullptr, 3, 1, 301, "", true); },
       Route::Reward,
       "/api/ETReward",
       event({"RuleId", "RewardIgnore"}, false),
       {{"AdTypeId", "2"}, {"RuleId", "301"}, {"RewardIgnore", "1"}}},
      {"rate answer",
       [](NetRequest& n) { n.SendRateAppResult(nullptr, 1); },
       Route::RateApp,
       "/api/ETRateApp",
       event({"RuleId"}, false),
       {{"AdNetworkId", "0"},
        {"AdPriceLevel", "1"},
        {"AdTypeId", "0"},
        {"RuleId", std::to_string(TRate::QID)}}},
      {"crash report",
       [](NetRequest& n) { n.SendCrashReport("U_SDK: plugin", "a&b&&c"); },
       Route::Crash,
       "/report",
       Common({"SDKVerC", "OSV", "Make", "Model", "BundleVer", "Details", "Report", "T"}),
       {{"Details", "U_SDK: plugin"}, {"Report", "a$b$$c"}},
       false},
      {"crash error",
       [](NetRequest& n) { n.CrashError("Duvorev", "OnRewardData", "403", "_json.Length = 0"); },
       Route::Crash,
       "/report",
       Common({"SDKVerC", "OSV", "Make", "Model", "BundleVer", "Details", "Report", "T"}),
       {{"Details", "U_SDK: Duvorev: OnRewardData: ???"}, {"Report", "403: _json.Length = 0"}},
       false},
      {"crash warning without code",
       [](NetRequest& n) { n.CrashWarn("TRate", "Parse", "", "odd answer"); },
       Route::Crash,
       "/report",
       Common({"SDKVerC", "OSV", "Make", "Model", "BundleVer", "Details", "Report", "T"}),
       {{"Details", "U_SDK: TRate: Parse: !!!"}, {"Report", "odd answer"}},
       false},
  };
}

// Sends the rows one after another through one world, so each row starts with cleared records and
// should leave an empty queue behind.
TEST(NetWire, EveryRequestKindSendsItsFieldsInOrder) {
  net_test::NetWorld w;
  for (const WireCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    w.server().ClearRecords();
    c.send(w.net());
    ASSERT_TRUE(w.PumpUntilRecords(c.route, 1));
    // The next row's report could otherwise wait behind this one, as only one queued report is in
    // flight at a time.
    EXPECT_TRUE(w.Pump([&] { return w.net().queueSize() == 0; })) << "an answered report leaves the queue";
    const devserver::Record r = w.server().Records(c.route).front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, c.path);
    // The authentication suffix goes on every request; only the "/api" prefix depends on the kind.
    EXPECT_EQ(r.query, std::string("id=") + net_test::kAccount + "&token=" + net_test::kToken);
    EXPECT_EQ(r.acceptEncoding, c.gzip ? "gzip" : "");
    EXPECT_EQ(r.FieldNames(), c.names);
    EXPECT_EQ(r.Field("Bundle"), net_test::kPackage);
    EXPECT_EQ(r.Field("GAID"), net_test::kClientId);
    EXPECT_EQ(r.Field("GaidType"), "1");
    EXPECT_EQ(r.Field("OSint"), "0");
    for (const auto& [name, value] : c.values) EXPECT_EQ(r.Field(name), value) << name;
  }
}

// The configuration request: "Test" twice (the testing flag, then "0"), age and gender only outside
// children's applications, and no "AdTypeList" when no ad type is used.
struct InitCase {
  Zelk::EContentRating rating;
  bool testing;
  std::string adTypes;
  Names tail;  // the fields after "ResetQueue"
};

TEST(NetWire, InitFieldsFollowRatingTestingAndAdTypes) {
  // With a children's rating and ad types, only AdTypeList follows ResetQueue; without ad types
  // nothing does. The teen row gets YOB and Gender, and they come before AdTypeList.
  const std::vector<InitCase> cases = {
      {Zelk::EContentRating::_CHILDREN, true, "0,1,2", {"AdTypeList"}},
      {Zelk::EContentRating::_CHILDREN, false, "", {}},
      {Zelk::EContentRating::_TEEN, false, "1", {"YOB", "Gender", "AdTypeList"}},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rating));
    net_test::NetWorldOptions options;
    options.rating = c.rating;
    options.testing = c.testing;
    // Each row needs its own world because rating and testing are passed at construction. The
    // previous one is destroyed at the end of its row, so two never share the static pointer
    // behind net().
    net_test::NetWorld w(options);
    // The -2 is expected on the wire unchanged, unlike the -3 in the next test.
    w.net().DuvorevInit(nullptr, -2, c.adTypes, true);
    ASSERT_TRUE(w.PumpUntilRecords(Route::Init, 1));
    const devserver::Record r = w.server().Records(Route::Init).front();
    EXPECT_EQ(r.path, "/api/init");
    EXPECT_EQ(r.acceptEncoding, "gzip");
    Names names = Common({"Test", "Test", "SDKVerC", "BundleVer", "H", "W", "ScreenOrientation", "Lang",
                          "OSV", "Make", "Model", "AdTypeId", "ResetQueue"});
    names.insert(names.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(r.FieldNames(), names);
    // Guards the two index reads below. The common fields take indexes 0 to 3, so the "Test" pair
    // sits at 4 and 5, where a lookup by name could not tell them apart.
    ASSERT_GE(r.fields.size(), 6u);
    EXPECT_EQ(r.fields[4].second, c.testing ? "1" : "0");
    EXPECT_EQ(r.fields[5].second, "0");
    EXPECT_EQ(r.Field("AdTypeId"), "-2");
    EXPECT_EQ(r.Field("ResetQueue"), "1");
    EXPECT_EQ(r.Field("AdTypeList"), c.adTypes);
    if (c.rating != Zelk::EContentRating::_CHILDREN) {
      EXPECT_EQ(r.Field("YOB"), "0");
      EXPECT_EQ(r.Field("Gender"), "O");
    }
  }
}

TEST(NetWire, AdTypesOutsideTheKnownRangeTravelAsMinus99) {
  net_test::NetWorld w;
  w.net().DuvorevScenarioGet(nullptr, 17, true);
  w.net().DuvorevScenarioGet(nullptr, -3, true);
  // Both requests must have arrived, or the loop could pass after checking fewer than two.
  ASSERT_TRUE(w.PumpUntilRecords(Route::Scenario, 2));
  for (const devserver::Record& r : w.server().Records(Route::Scenario))
    EXPECT_EQ(r.Field("AdTypeId"), "-99");
}

}  // namespace
