// The gift window and box as a child meets them on the start screen: the window opening by itself on a
// fresh install, collecting day 1 through the box, the present button's countdown, the tiles of a later
// day, and taps that must not hand anything out.
#include "game/gifts/gift_window.h"

#include <gtest/gtest.h>

#include "engine/platform/kv_store.h"
#include "engine/platform/storage_system.h"
#include "engine/platform/wall_clock.h"
#include "game/gifts/bonus_window.h"
#include "game/gifts/get_gift.h"
#include "game/gifts/gift_box.h"
#include "game/gifts/gift_button_timer.h"
#include "game/gifts/gift_controller.h"
#include "game/gifts/gift_time.h"
#include "game/gifts/image_gift_mover.h"
#include "game/gifts/progress_gift.h"
#include "game/shell/ui.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/gifts_taken.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kTen = 1798020000;  // 2026-12-23 10:00:00 UTC

struct Game : testing_support::ShellGame {
  engine::ManualWallClock clock{kTen * 1000};

  explicit Game(const std::filesystem::path& data) : ShellGame(data, 320, 180, /*giftsTaken=*/false) {
    manager->c_gift->mc_clock = &clock;
  }
  C_GiftController& gifts() { return *manager->c_gift; }
  C_GiftWindow& window() { return *gifts().c_window; }
  C_GetGift& box() { return *gifts().c_getGift; }
  C_BonusWindow& tile(int day) { return *dynamic_cast<C_BonusWindow*>(window().c_bonus.at(day)); }
  C_GiftButtonTimer& present() { return *dynamic_cast<C_GiftButtonTimer*>(C_UI::mc_this->c_buttons.at(14)); }
  bool Shown(const engine::Component& c) const { return c.gameObject().activeInHierarchy(); }
  bool Shown(const engine::GameObject* go) const { return go && go->activeInHierarchy(); }
  // The window is open, its tiles and close button have popped in, and it takes touches.
  bool WindowReady() {
    C_ButtonGift* close = window().c_bonus.back();
    return Shown(window()) && !window().moving() && Shown(*close) &&
           close->transform().localScale().x >= 0.999f && TouchOn();
  }
  void At(std::int64_t unixSeconds) { clock.SetUnixMillis(unixSeconds * 1000); }
};

TEST(GiftWindow, AFreshInstallOpensTheWindowAndDayOneIsCollectedThroughTheBox) {
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  Game g(dir.Path());
  ASSERT_TRUE(g.Until([&] { return g.manager->a_usedLevel != nullptr; }, 10));
  ASSERT_TRUE(g.Until([&] { return g.WindowReady(); }, 5)) << "the window opens by itself on the first start";
  EXPECT_TRUE(g.tile(0).work());
  for (int d = 1; d < 7; ++d) EXPECT_FALSE(g.tile(d).work()) << d;
  // Only the ready tile's shine shows, cut to that tile's outline (its mask clips its own sprites only).
  EXPECT_TRUE(g.tile(0).ms_mask->enabled());
  EXPECT_EQ(g.tile(0).ms_mask->scope(), &g.tile(0).transform());
  for (int d = 1; d < 7; ++d) EXPECT_FALSE(g.tile(d).ms_mask->enabled()) << d;
  EXPECT_FALSE(g.Shown(g.present()));  // day 1 is handed out by the window, not the button

  g.Tap("GiftWindow/Panel/Day_1");
  ASSERT_TRUE(g.Until([&] { return g.gifts().c_gift.c_gift[0].m_giftsDone; }, 1));
  ASSERT_TRUE(g.Until([&] { return g.Shown(g.box()); }, 2));
  EXPECT_FALSE(g.Shown(g.window()));
  g.Tap("GiftBox/Box");  // still popping in: its collider is off
  EXPECT_FALSE(g.box().c_box->opened());
  g.Seconds(0.6);
  g.Tap("GiftBox/Box");
  EXPECT_TRUE(g.box().c_box->opened());
  ASSERT_TRUE(g.Until([&] { return g.Shown(*g.box().c_button) && g.TouchOn(); }, 3));
  for (C_ImageGiftMuve* picture : g.box().c_image) EXPECT_TRUE(g.Shown(*picture));
  g.Seconds(0.5);
  g.Tap("GiftBox/Done");
  ASSERT_TRUE(g.Until([&] { return !g.Shown(g.box()) && g.Shown(g.present()) && g.TouchOn(); }, 3));
  EXPECT_FALSE(g.present().done());
  EXPECT_EQ(g.present().mt_text->text(), "23:59:59");
  g.At(kTen + 90 * 60);
  g.Seconds(0.1);
  EXPECT_EQ(g.present().mt_text->text(), "22:30:00");
  EXPECT_TRUE(g.Shown(g.present().mg_progress));

  g.At(kTen + kDay);  // the next day: the button drops its countdown and pulses
  g.Seconds(0.1);
  EXPECT_TRUE(g.present().done());
  EXPECT_FALSE(g.Shown(g.present().mg_progress));
  EXPECT_TRUE(g.gifts().c_gift.c_gift[1].m_activ);
  testing_support::FlushStorage();
  EXPECT_NE(g.storage->files()
                .ReadFile("GiftInfo.json", testing_support::kAnySize)
                ->find("{\"m_activ\":true,\"m_giftsDone\":false,\"m_id\":1}"),
            std::string::npos);
}

TEST(GiftWindow, TilesOfALaterDayAndTapsThatHandNothingOut) {
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  testing_support::SeedGifts(dir.Path(), 2,
                             kTen - 5 * kHour);  // days 1 and 2 taken, the last one five hours ago
  Game g(dir.Path());
  // The window opens by itself while gifts are left; tiles before the day at hand come with it at once.
  ASSERT_TRUE(g.Until([&] { return g.manager->a_usedLevel != nullptr; }, 10));
  ASSERT_TRUE(g.Until([&] { return g.Shown(g.tile(2)); }, 5));
  for (int d : {0, 1}) {
    EXPECT_TRUE(g.Shown(g.tile(d))) << d;
    EXPECT_TRUE(g.Shown(g.tile(d).mt_check)) << d;
  }
  EXPECT_FALSE(g.Shown(g.tile(3)));  // the locked ones follow 0.1 s apart
  g.Seconds(0.12);
  EXPECT_TRUE(g.Shown(g.tile(3)));
  EXPECT_FALSE(g.Shown(g.tile(4)));
  ASSERT_TRUE(g.Until([&] { return g.WindowReady(); }, 3));
  EXPECT_FALSE(g.tile(2).work());
  EXPECT_TRUE(g.Shown(g.tile(2).c_progress->mg_progress));
  EXPECT_EQ(g.tile(2).c_progress->mt_text->text(), "19:00:00");
  EXPECT_FLOAT_EQ(g.tile(2).c_progress->mt_progress->localScale().x, 5);
  // The waiting day's bar is clipped to its track; collected days show no bar and no clip.
  EXPECT_TRUE(g.tile(2).c_progress->ms_mask->enabled());
  EXPECT_FALSE(g.tile(0).c_progress->ms_mask->enabled());
  EXPECT_FALSE(g.tile(0).ms_mask->enabled());

  for (const char* path : {"GiftWindow/Panel/Day_3", "GiftWindow/Panel/Day_1", "GiftWindow/Panel/Day_5"}) {
    SCOPED_TRACE(path);
    g.Tap(path);
    ASSERT_TRUE(g.Until([&] { return g.TouchOn(); }, 1));
    EXPECT_TRUE(g.Shown(g.window()));
  }
  EXPECT_FALSE(g.gifts().c_gift.c_gift[2].m_giftsDone);

  g.Tap("GiftWindow/Panel/Close");  // day 3 still waits: the window only closes
  ASSERT_TRUE(g.Until([&] { return !g.Shown(g.window()) && g.TouchOn(); }, 2));
  EXPECT_FALSE(g.gifts().c_gift.c_gift[2].m_giftsDone);
  ASSERT_TRUE(g.Until([&] { return g.Shown(g.present()); }, 1));

  g.At(kTen + 19 * kHour);  // ready now
  g.Seconds(0.1);
  EXPECT_TRUE(g.tile(2).work());
  g.Tap(C_UI::mc_this->c_buttons.at(14)->gameObject().name());
  ASSERT_TRUE(g.Until([&] { return g.WindowReady(); }, 3));
  g.Tap("GiftWindow/Panel/Close");  // closing with a gift ready collects it
  ASSERT_TRUE(g.Until([&] { return g.gifts().c_gift.c_gift[2].m_giftsDone; }, 1));
  ASSERT_TRUE(g.Until([&] { return g.Shown(g.box()); }, 2));
}

TEST(GiftWindow, AfterTheSeventhGiftNeitherTheWindowNorTheButtonShows) {
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
  testing_support::SeedGifts(dir.Path(), 7, kTen - kDay);
  Game g(dir.Path());
  ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 12));
  g.Seconds(1);
  EXPECT_FALSE(g.Shown(g.window()));
  EXPECT_FALSE(g.Shown(g.present()));
  g.gifts().f_ActivWindow(true);
  g.Seconds(0.5);
  EXPECT_FALSE(g.Shown(g.window()));
  EXPECT_TRUE(g.TouchOn());
  C_UI::mc_this->f_ActivButton(true, 14);  // the window's closing shows position 14: it stays away
  g.Seconds(0.5);
  EXPECT_FALSE(g.Shown(g.present()));
}

}  // namespace
