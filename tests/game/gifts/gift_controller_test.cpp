// The daily gifts' state and timing: the first gift at once, 24 hours between gifts counted from each
// collection, clock faults, and the gift file across restarts and damage.
#include "game/gifts/gift_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/storage_system.h"
#include "engine/platform/wall_clock.h"
#include "game/gifts/gift_time.h"
#include "support/flush_storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// 2026-12-23 10:00:00 UTC.
constexpr std::int64_t kTen = 1798020000;

struct GiftsTest : ::testing::Test {
  testing_support::TempDir dir;
  ManualWallClock clock{kTen * 1000};
  std::unique_ptr<Engine> game;
  StorageSystem* storage = nullptr;
  C_GiftController* gifts = nullptr;

  void SetUp() override { Restart(); }
  // A new run of the game on the same data folder.
  void Restart() {
    if (game) testing_support::FlushStorage();
    gifts = nullptr;
    game.reset();
    game = std::make_unique<Engine>(std::make_unique<ManualClock>());
    storage = &game->EmplaceSystem<StorageSystem>(dir.Path());
    gifts = &game->scene().CreateObject("Gifts").AddComponent<C_GiftController>();
    gifts->mc_clock = &clock;
    gifts->f_Init();
  }
  void At(std::int64_t unixSeconds) { clock.SetUnixMillis(unixSeconds * 1000); }
  void Frame() { game->Step(1.0 / 60); }
  S_GiftsInfoBlock Work() const { return gifts->c_gift.f_GetWorkGift(); }
  // Collects the work gift at `when` and lets the frame run.
  void CollectAt(std::int64_t when) {
    At(when);
    Frame();
    ASSERT_TRUE(gifts->f_SetClikGift(Work().m_id)) << "day " << Work().m_id << " at +" << when - kTen;
  }
  std::string File() {
    testing_support::FlushStorage();
    return storage->files().ReadFile(C_GiftController::kFile, testing_support::kAnySize).value_or("");
  }
};

TEST_F(GiftsTest, FirstStartHasDayOneReadyAndWritesTheFile) {
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{true, false, 0}));
  EXPECT_TRUE(gifts->f_CheckDone());
  EXPECT_EQ(File(),
            "{\"c_gift\":[{\"m_activ\":true,\"m_giftsDone\":false,\"m_id\":0},"
            "{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":1},{\"m_activ\":false,\"m_giftsDone\":false,"
            "\"m_id\":2},"
            "{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":3},{\"m_activ\":false,\"m_giftsDone\":false,"
            "\"m_id\":4},"
            "{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":5},{\"m_activ\":false,\"m_giftsDone\":false,"
            "\"m_id\":6}]}");
}

// Day 1 collected at 10:00; where the clock stands when the game looks again, and what it finds.
TEST_F(GiftsTest, TheNextGiftIsReadyOnlyAfterTwentyFourHours) {
  struct Case {
    const char* what;
    std::int64_t now;
    bool ready;
    const char* countdown;
    int hours;
  };
  const Case cases[] = {
      {"right after", kTen, false, "23:59:59", 0},
      {"one second later", kTen + 1, false, "23:59:59", 0},
      {"two seconds later", kTen + 2, false, "23:59:58", 0},
      {"an hour and a half later", kTen + 90 * 60, false, "22:30:00", 1},
      {"a second before", kTen + kDay - 1, false, "00:00:01", 23},
      {"exactly a day later", kTen + kDay, true, "00:00:00", 23},
      {"three days later", kTen + 3 * kDay, true, "00:00:00", 23},
      {"years ahead", kTen + 4000 * kDay, true, "00:00:00", 23},
  };
  CollectAt(kTen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.now);
    EXPECT_EQ(gifts->f_CheckTimer(), c.ready);
    EXPECT_EQ(gifts->f_GetTime(), c.countdown);
    EXPECT_EQ(gifts->f_GetTimeValue(), c.hours);
    Frame();
    EXPECT_EQ(Work(), (S_GiftsInfoBlock{c.ready, false, 1}));
  }
}

TEST_F(GiftsTest, AClockSetBackRestartsTheWaitFromNowAndNeverOpensAGiftEarly) {
  testing_support::LogCapture log;
  CollectAt(kTen);
  At(kTen - 30 * kDay);  // the clock set back a month
  Frame();
  EXPECT_FALSE(Work().m_activ);
  EXPECT_EQ(gifts->f_GetTime(), "23:59:59");  // not a month and a day
  EXPECT_EQ(log.Count("lies after now"), 1);
  At(kTen - 29 * kDay);  // a day on the changed clock
  Frame();
  EXPECT_TRUE(Work().m_activ);
  EXPECT_EQ(log.Count("lies after now"), 1);  // mended once, not every frame
}

TEST_F(GiftsTest, AClockSetFarAheadHandsOutOneGiftOnlyAndCollectedGiftsStay) {
  testing_support::LogCapture log;
  CollectAt(kTen);
  CollectAt(kTen + 5000 * kDay);  // the clock ran far ahead: day 2 was ready once
  At(kTen + 5000 * kDay + 1);
  Frame();
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{false, false, 2}));
  At(kTen + kDay + 1);  // the clock put right again
  Frame();
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{false, false, 2}));
  EXPECT_EQ(gifts->f_GetTime(), "23:59:59");
  EXPECT_TRUE(gifts->c_gift.c_gift[1].m_giftsDone);
}

TEST_F(GiftsTest, EachWaitCountsFromTheCollectionBeforeIt) {
  CollectAt(kTen);
  CollectAt(kTen + 2 * kDay);  // day 2 collected two days after day 1
  At(kTen + 3 * kDay - 1);     // a day after day 1's collection would be long past
  Frame();
  EXPECT_FALSE(Work().m_activ);
  EXPECT_EQ(gifts->f_GetTime(), "00:00:01");
  At(kTen + 3 * kDay);
  Frame();
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{true, false, 2}));
}

TEST_F(GiftsTest, OnlyTheReadyWorkGiftCanBeCollected) {
  testing_support::LogCapture log;
  EXPECT_FALSE(gifts->f_SetClikGift(1));  // not the day at hand
  CollectAt(kTen);
  EXPECT_FALSE(gifts->f_SetClikGift(0));  // collected already
  EXPECT_FALSE(gifts->f_SetClikGift(1));  // waits for its 24 hours
  EXPECT_FALSE(gifts->f_SetClikGift(7));
  EXPECT_FALSE(gifts->f_SetClikGift(-1));
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{false, false, 1}));
  EXPECT_EQ(log.Count("cannot be collected now"), 5);
}

TEST_F(GiftsTest, AllSevenCollectedOpensEveryBlockAndStopsTheTimer) {
  for (int d = 0; d < 7; ++d) CollectAt(kTen + d * kDay);
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{true, true, 6}));
  EXPECT_EQ(C_GiftController::f_WorkGift(), Work());
  EXPECT_FALSE(gifts->f_CheckDone());
  At(kTen + 30 * kDay);
  Frame();
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{true, true, 6}));
  Restart();
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{true, true, 6}));
}

TEST_F(GiftsTest, StateAndWaitSurviveARestart) {
  CollectAt(kTen);
  At(kTen + 5 * kHour);
  Restart();
  EXPECT_EQ(Work(), (S_GiftsInfoBlock{false, false, 1}));
  EXPECT_TRUE(gifts->c_gift.c_gift[0].m_giftsDone);
  EXPECT_EQ(gifts->f_GetTime(), "19:00:00");
  EXPECT_EQ(storage->prefs().GetString("Giv_version1"), "2026-12-23 10:00:00");
}

// A gift file that cannot be used is set aside; the days collected before come back from their count.
TEST_F(GiftsTest, ADamagedOrLostFileNeverTakesBackCollectedGifts) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: the file is deleted
    bool setAside;
  };
  const Case cases[] = {
      {"not JSON", "{\"c_gift\":[{\"m_activ\":tr", true},
      {"wrong types", "{\"c_gift\":[{\"m_activ\":\"yes\"}]}", true},
      {"no list", "{\"gifts\":3}", true},
      {"empty", "", true},
      {"lost", nullptr, false},
      // Brought into shape: the original is kept beside the rewritten file.
      {"too short", "{\"c_gift\":[{\"m_activ\":true,\"m_giftsDone\":false,\"m_id\":0}]}", true},
      {"id out of range", "{\"c_gift\":[{\"m_id\":99999999999},{},{},{},{},{},{}]}", true},
  };
  CollectAt(kTen);
  CollectAt(kTen + kDay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    testing_support::FlushStorage();
    storage->files().Delete(std::string(C_GiftController::kFile) + ".bad");
    if (c.text) {
      storage->files().WriteFile(C_GiftController::kFile, std::string_view(c.text));
    } else {
      storage->files().Delete(C_GiftController::kFile);
    }
    Restart();
    EXPECT_EQ(Work(), (S_GiftsInfoBlock{false, false, 2}));
    EXPECT_EQ(gifts->c_gift.c_gift.size(), 7u);
    EXPECT_TRUE(gifts->c_gift.c_gift[1].m_giftsDone);
    EXPECT_EQ(log.Count(C_GiftController::kFile), 1);
    EXPECT_EQ(storage->files().Exists(std::string(C_GiftController::kFile) + ".bad"), c.setAside);
    EXPECT_NE(File().find("\"m_id\":6"), std::string::npos);  // written whole again
  }
}

TEST_F(GiftsTest, AnUnreadableStoredTimeStartsTheWaitNow) {
  testing_support::LogCapture log;
  CollectAt(kTen);
  storage->prefs().SetString("Giv_version1", "23/12/2026 10:00");  // another regional format
  At(kTen + 2 * kHour);
  EXPECT_EQ(gifts->f_GetTime(), "23:59:59");
  EXPECT_EQ(log.Count("cannot be read"), 1);
  EXPECT_EQ(storage->prefs().GetString("Giv_version1"), "2026-12-23 12:00:00");
}

TEST(GiftTime, TextReadsBackAndOnlyItsOwnShapeParses) {
  for (std::int64_t t : {std::int64_t{0}, kTen, std::int64_t{951782400} /* 2000-02-29 */, kTen + 4000 * kDay})
    EXPECT_EQ(ParseGiftTime(GiftTimeText(t)), t) << GiftTimeText(t);
  for (const char* bad :
       {"", "2026-12-23", "2026-12-23T10:00:00", "2026-13-01 00:00:00", "2026-02-29 00:00:00",
        "2026-12-23 24:00:00", "2026-12-23 10:00:0x", " 2026-12-23 10:00:00"})
    EXPECT_FALSE(ParseGiftTime(bad).has_value()) << bad;
  EXPECT_EQ(CountdownText(-5), "00:00:00");
  EXPECT_EQ(CountdownText(kDay - 1), "23:59:59");
}

}  // namespace
