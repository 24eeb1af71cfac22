// The framework's local store: first-run defaults, every key's default and round trip, which writes
// reach the file at once, and the rewarded-video rule.
#include "framework/core/db_local.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "engine/platform/storage_system.h"
#include "framework_env.h"
#include "support/flush_storage.h"
#include "support/temp_dir.h"

using Zelk::SDK::Ads::dbLocal;
using Zelk::SDK::Ads::IdbLocal;

namespace {

// Each test gets its own folder, so no stored value carries over to the next. The folder is
// declared before the environment built on it and is therefore destroyed after it.
struct DbLocalTest : ::testing::Test {
  testing_support::TempDir dir;
  framework_test::FrameworkEnv env{dir.Path()};
  // Dereferences the global instance without a check, so a test has to call dbLocal::Create()
  // first.
  IdbLocal& db() { return *dbLocal::mi_this; }

  // The store as another run would read it from the file right now.
  engine::KeyValueStore OnDisk() {
    // FlushStorage settles writes that were already sent to the file. It does not save values
    // still held only in memory: the round-trip test relies on such keys being absent here.
    testing_support::FlushStorage();
    return engine::KeyValueStore(dir / engine::StorageSystem::kPrefsFile);
  }
};

TEST_F(DbLocalTest, FirstCreateWritesTheDefaultsOnceAndToTheFile) {
  dbLocal::Create();
  engine::KeyValueStore disk = OnDisk();
  // The -1 fallback tells a stored 0 from a missing marker; a fallback of 0 would pass in both
  // cases.
  EXPECT_EQ(disk.GetInt("zelk_dbLocal_6.1.1", -1), 0);
  EXPECT_EQ(disk.GetInt("mk_sessionPeriod"), 13);
  EXPECT_EQ(disk.GetInt("mk_videoVolume"), 21);
  EXPECT_EQ(disk.GetString("mk_scenarioRules_Banner"),
            R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})");
  EXPECT_EQ(disk.GetString("mk_scenarioRules_Interstitial"),
            R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})");
  EXPECT_EQ(disk.GetString("mk_scenarioRules_Reward"),
            R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})");
  EXPECT_EQ(disk.GetInt("mk_rewardCountPerDayMax"), -1);
  EXPECT_EQ(disk.GetInt("mk_rewardCountShowing24"), 55);
  EXPECT_EQ(disk.GetInt("mk_rewardNextShowAvailable", -1), 0);
  // The flag is not written at first start. The true on the next line comes from the getter's own
  // fallback.
  EXPECT_FALSE(disk.Has("mk_isFirstStart"));
  EXPECT_TRUE(db().firstStart());
  // A maximum of -1 switches the limit off, so the video is available although 55 showings are
  // stored and the stamp 0 lies far in the past.
  EXPECT_TRUE(db().isRewardAvailable());

  // A later start (the marker is there) keeps what was changed since.
  db().SetSessionPeriod(40);
  // The 40 differs from the written default 13, so a second Create that wrote the defaults again
  // would show up here.
  dbLocal::Create();
  EXPECT_EQ(db().sessionPeriod(), 40);
}

// Every key read from a store that does not hold it (the defaults written at first start removed).
TEST_F(DbLocalTest, MissingKeysReadAsTheirDefaults) {
  dbLocal::Create();
  // This removes the marker as well. Create must not run again before the reads, or the written
  // defaults would hide the getters' own fallbacks.
  env.prefs().DeleteAll();
  EXPECT_TRUE(db().firstStart());
  EXPECT_EQ(db().clientID(), "");
  // The fallback is 10, not the 13 that first start writes, so this line proves that the key is
  // really gone.
  EXPECT_EQ(db().sessionPeriod(), 10);
  EXPECT_EQ(db().videoVolume(), 21);
  EXPECT_EQ(db().domenUrlClick(), "");
  EXPECT_EQ(db().domenUrlImage(), "");
  EXPECT_EQ(db().domenUrlVideo(), "");
  for (int type : {0, 1, 2, 3, -1}) EXPECT_EQ(db().GetScenarioRules(type), "") << type;
  EXPECT_TRUE(db().isRewardAvailable());  // no daily maximum
  // The result is the stamp minus the current time in seconds. A missing stamp counts as 0, which
  // leaves minus the whole clock value.
  EXPECT_EQ(db().isRewardTimeOk(), -static_cast<int>(framework_test::kNowSeconds));
}

// One row of the table below. The variant lets number keys and text keys share a single loop.
struct RoundTrip {
  const char* key;
  std::function<void(IdbLocal&)> write;
  std::function<std::variant<int, std::string>(const IdbLocal&)> read;
  std::variant<int, std::string> value;  // what the getter reads back (and the file holds, when flushed)
  bool flushedAtOnce;
};

TEST_F(DbLocalTest, EveryKeyRoundTripsUnderItsName) {
  dbLocal::Create();
  // The two rows that are not flushed stand first, so no earlier row's write to the file can have
  // carried their keys along. No frame runs inside the loop either, because the frame's save would
  // store them.
  const RoundTrip cases[] = {
      {"mk_isFirstStart", [](IdbLocal& d) { d.SetFirstStart(false); },
       [](const IdbLocal& d) { return int(d.firstStart()); }, 0, false},
      {"mk_clientID", [](IdbLocal& d) { d.SetClientID("0b1c-id"); },
       [](const IdbLocal& d) { return d.clientID(); }, std::string("0b1c-id"), false},
      {"mk_sessionPeriod", [](IdbLocal& d) { d.SetSessionPeriod(34); },
       [](const IdbLocal& d) { return d.sessionPeriod(); }, 34, true},
      {"mk_videoVolume", [](IdbLocal& d) { d.SetVideoVolume(7); },
       [](const IdbLocal& d) { return d.videoVolume(); }, 7, true},
      {"mk_domenUrlClick", [](IdbLocal& d) { d.SetDomenUrlClick("https://c.example"); },
       [](const IdbLocal& d) { return d.domenUrlClick(); }, std::string("https://c.example"), true},
      {"mk_domenUrlImage", [](IdbLocal& d) { d.SetDomenUrlImage("https://i.example"); },
       [](const IdbLocal& d) { return d.domenUrlImage(); }, std::string("https://i.example"), true},
      {"mk_domenUrlVideo", [](IdbLocal& d) { d.SetDomenUrlVideo("https://v.example"); },
       [](const IdbLocal& d) { return d.domenUrlVideo(); }, std::string("https://v.example"), true},
      {"mk_scenarioRules_Interstitial",
       [](IdbLocal&) { static_cast<dbLocal*>(dbLocal::mi_this)->SetScenarioRules(1, R"({"A":1,"R":[]})"); },
       [](const IdbLocal& d) { return d.GetScenarioRules(1); }, std::string(R"({"A":1,"R":[]})"), true},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.key);
    c.write(db());
    // Comparing variants checks the held type as well as the value.
    EXPECT_EQ(c.read(db()), c.value);
    engine::KeyValueStore disk = OnDisk();
    // Checks both directions: a flushed key must be in the file already, and an unflushed one must
    // still be absent. The latter has no value to compare, hence the continue.
    ASSERT_EQ(disk.Has(c.key), c.flushedAtOnce);
    if (!c.flushedAtOnce) continue;
    if (auto* i = std::get_if<int>(&c.value)) {
      EXPECT_EQ(disk.GetInt(c.key), *i);
    } else {
      EXPECT_EQ(disk.GetString(c.key), std::get<std::string>(c.value));
    }
  }
  // The unflushed ones reach the file with the frame's save.
  env.Step();
  EXPECT_TRUE(OnDisk().Has("mk_isFirstStart"));
  EXPECT_EQ(OnDisk().GetString("mk_clientID"), "0b1c-id");

  // The arguments are daily maximum, showings so far and time stamp. No frame runs before the file
  // is read, so all three must be written at once.
  db().SetRewardData(5, 4, 1700000100);
  engine::KeyValueStore disk = OnDisk();
  EXPECT_EQ(disk.GetInt("mk_rewardCountPerDayMax"), 5);
  EXPECT_EQ(disk.GetInt("mk_rewardCountShowing24"), 4);
  EXPECT_EQ(disk.GetInt("mk_rewardNextShowAvailable"), 1700000100);
}

TEST_F(DbLocalTest, RefusedWrites) {
  dbLocal::Create();
  auto& local = *static_cast<dbLocal*>(dbLocal::mi_this);
  // Naming std::pair in the first element gives the braced list its type. The store holds 13
  // before the first row, so reading 10 after asking for 5 shows that a low value is raised to 10
  // rather than dropped.
  for (auto [asked, stored] : {std::pair{5, 10}, {10, 10}, {-3, 10}, {11, 11}}) {
    local.SetSessionPeriod(asked);
    EXPECT_EQ(local.sessionPeriod(), stored) << asked;
  }
  local.SetScenarioRules(0, "");
  EXPECT_EQ(local.GetScenarioRules(0), dbLocal::kRulesBanner);
  // Counting the keys shows that the refused type adds nothing to the store, under whatever name.
  const std::size_t keys = env.prefs().Size();
  local.SetScenarioRules(4, R"({"A":4})");  // a type without a queue
  EXPECT_EQ(env.prefs().Size(), keys);
}

TEST_F(DbLocalTest, RewardRule) {
  dbLocal::Create();
  // With a limit set, a video needs both count below max and a stamp not yet past; offset 0 still
  // passes. A max of 0 allows nothing, since 0 < 0 is false, while -1 skips both checks.
  struct Case {
    int max, count, offset;  // the stamp is now + offset
    bool available;
  } cases[] = {
      {-1, 100, -50, true},                      // no limit
      {5, 4, 10, true},                          // under the limit, stamp ahead
      {5, 4, 0, true},      {5, 4, -10, false},  // stamp past
      {5, 5, 10, false},                         // limit reached
      {0, 0, 10, false},
  };
  for (const Case& c : cases) {
    db().SetRewardData(c.max, c.count, static_cast<int>(framework_test::kNowSeconds) + c.offset);
    EXPECT_EQ(db().isRewardAvailable(), c.available) << c.max << " " << c.count << " " << c.offset;
    EXPECT_EQ(db().isRewardTimeOk(), c.offset);
  }
  // The last row left the stamp 10 s ahead; moving the clock on by 20 s puts it 10 s behind, hence
  // -10.
  env.wallClock().AdvanceMillis(20'000);
  EXPECT_EQ(db().isRewardTimeOk(), -10);
}

}  // namespace
