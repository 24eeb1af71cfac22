/*
 * Checks how locale names are parsed and picked from environment variables, and then the device
 * object that reports language, screen, time, quit and frame-rate state. A Device is built from a
 * wall clock and an environment lookup, so the tests set the time by hand and supply their own
 * variables. Screen sizes go in through one setter and come out both as stored state and as
 * listener calls. The quit test puts the device inside an engine system, because the request
 * reaches the engine only by stepping frames. The last test also talks to real SDL video and skips
 * that part where video cannot start.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/device_system.h"
#include "support/fake_env.h"
#include "support/log_capture.h"

namespace {

using engine::Device;
using engine::ManualWallClock;
using engine::Orientation;

TEST(Locale, ParsesPosixLocaleNames) {
  struct Case {
    const char* name;
    const char* language;  // nullptr: not a locale name
    const char* script;
    const char* region;
  };
  // The rows cover normalising as well as splitting: "FR_fr" comes out as language "fr" and region
  // "FR". Three digits count as a region ("es_419"), three letters do not, so "de_DEU" is still
  // accepted as German but without a region. A bad language part rejects the whole name, as in
  // "d3_DE".
  const Case cases[] = {
      {"de_DE.UTF-8", "de", "", "DE"},
      {"pt_BR", "pt", "", "BR"},
      {"en_US.utf8", "en", "", "US"},
      {"fr", "fr", "", ""},
      {"FR_fr", "fr", "", "FR"},
      {"sr_RS@latin", "sr", "", "RS"},
      {"zh-Hant-TW", "zh", "Hant", "TW"},
      {"zh_CN.GB18030", "zh", "", "CN"},
      {"es_419", "es", "", "419"},
      {"fil_PH", "fil", "", "PH"},
      {"de_DEU", "de", "", ""},
      {"C", nullptr, "", ""},
      {"POSIX", nullptr, "", ""},
      {"C.UTF-8", nullptr, "", ""},
      {"", nullptr, "", ""},
      {"d3_DE", nullptr, "", ""},
      {"german", nullptr, "", ""},
      {"_DE", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto locale = engine::ParseLocale(c.name);
    // This has to be an assertion that ends the test: a null language reaching the comparisons
    // below would be read as a string.
    ASSERT_EQ(locale.has_value(), c.language != nullptr);
    if (!locale) continue;
    EXPECT_EQ(locale->language, c.language);
    EXPECT_EQ(locale->script, c.script);
    EXPECT_EQ(locale->region, c.region);
  }
}

TEST(Locale, EnvironmentPrecedenceAndEnglishDefault) {
  struct Case {
    testing_support::FakeEnv env;
    const char* language;
    const char* region;
  };
  // The first two rows show the order: LC_ALL beats LC_MESSAGES, which beats LANG. The last three
  // show that a name without a language gives English with an empty region.
  const Case cases[] = {
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "it_IT"}}, "de", "DE"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "it_IT"}}, "fr", "FR"},
      {{{"LC_ALL", ""}, {"LANG", "pt_BR.UTF-8"}}, "pt", "BR"},  // empty counts as unset
      {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en", ""},         // a set LC_ALL decides, even "C"
      {{{"LANG", "POSIX"}}, "en", ""},
      {{}, "en", ""},
  };
  for (const Case& c : cases) {
    engine::Locale locale = engine::LocaleFromEnvironment(c.env.Lookup());
    EXPECT_EQ(locale.language, c.language);
    EXPECT_EQ(locale.region, c.region);
  }
}

TEST(Device, LanguageOverride) {
  ManualWallClock clock;
  testing_support::FakeEnv env{{"LANG", "de_AT.UTF-8"}};
  Device device(clock, env.Lookup());
  EXPECT_EQ(device.Language(), "de");
  EXPECT_EQ(device.Region(), "AT");

  EXPECT_TRUE(device.SetLanguageOverride("pt_BR"));
  EXPECT_EQ(device.Language(), "pt");
  EXPECT_EQ(device.Region(), "BR");

  testing_support::LogCapture log;
  EXPECT_FALSE(device.SetLanguageOverride("klingon!"));
  EXPECT_EQ(device.Language(), "pt") << "a bad name leaves the override as it was";
  EXPECT_GE(log.Count("klingon!"), 1);

  // An empty name is accepted here, unlike "klingon!": it removes the override, so the language
  // goes back from "pt" to the environment's "de".
  EXPECT_TRUE(device.SetLanguageOverride(""));
  EXPECT_EQ(device.Language(), "de");
  EXPECT_EQ(device.SystemLocale().region, "AT");
}

TEST(Device, ScreenSizeOrientationAndListeners) {
  ManualWallClock clock;
  Device device(clock, testing_support::FakeEnv().Lookup());
  std::vector<engine::ScreenInfo> seen;
  int id = device.AddScreenListener([&](const engine::ScreenInfo& s) { seen.push_back(s); });

  device.SetScreenSize(720, 1280);
  device.SetScreenSize(720, 1280);  // no change, no call
  device.SetScreenSize(1280, 720);
  device.SetScreenSize(800, 800);
  // Four calls give three entries because the repeated 720x1280 is dropped. The assertion guards
  // the indexing that follows.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].orientation, Orientation::Portrait);
  EXPECT_EQ(seen[1].orientation, Orientation::Landscape);
  EXPECT_EQ(seen[2].orientation, Orientation::Landscape) << "square is not portrait";
  EXPECT_EQ(device.Screen().width, 800);

  // A zero or negative side is refused as a whole: the screen stays 800x800, no listener runs, and
  // each of the two calls logs one line.
  testing_support::LogCapture log;
  device.SetScreenSize(0, 600);
  device.SetScreenSize(600, -1);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(device.Screen().height, 800);
  EXPECT_EQ(log.Count(""), 2);

  // A listener may remove itself while being called; removed listeners are not called again.
  int selfId = 0;
  int selfCalls = 0;
  // The lambda captures selfId by reference because the id is known only once AddScreenListener
  // has returned; a copy would still hold 0 and remove nothing.
  selfId = device.AddScreenListener([&](const engine::ScreenInfo&) {
    ++selfCalls;
    device.RemoveScreenListener(selfId);
  });
  // With the first listener gone, 640x480 reaches only the self-removing one and 480x640 reaches
  // nobody, so the counts stay at one and three.
  device.RemoveScreenListener(id);
  device.SetScreenSize(640, 480);
  device.SetScreenSize(480, 640);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(Device, UniversalAndLocalTimeFromTheWallClock) {
  // 2024-02-29 23:59:59.999 UTC, a Thursday.
  ManualWallClock clock(1709251199999, 3600);
  Device device(clock, testing_support::FakeEnv().Lookup());
  EXPECT_EQ(device.UnixMillis(), 1709251199999);
  EXPECT_EQ(device.UnixSeconds(), 1709251199);
  EXPECT_EQ(device.UtcOffsetSeconds(), 3600);
  // One hour ahead of UTC, 23:59:59.999 becomes 00:59:59.999 on the next day. As 2024 is a leap
  // year, that is 1 March and not 30 February. Weekdays count from Sunday as 0, so Friday is 5.
  engine::LocalDateTime local = device.LocalTime();
  EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour, local.minute, local.second,
                              local.millisecond, local.weekday}),
            (std::vector<int>{2024, 3, 1, 0, 59, 59, 999, 5}));
  EXPECT_EQ(local.utcOffsetSeconds, 3600);

  // One more millisecond makes it midnight UTC on 1 March; five hours behind that is 19:00 on 29
  // February, a Thursday (4).
  clock.AdvanceMillis(1);
  clock.SetUtcOffsetSeconds(-5 * 3600);
  local = device.LocalTime();
  EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour, local.weekday}),
            (std::vector<int>{2024, 2, 29, 19, 4}));

  // Before 1970 seconds still round towards the past.
  clock.SetUnixMillis(-1);
  clock.SetUtcOffsetSeconds(0);
  // Plain integer division would turn -1 ms into second 0. Rounding down gives second -1 with 999
  // ms left over, which is the last millisecond of Wednesday, 31 December 1969.
  EXPECT_EQ(device.UnixSeconds(), -1);
  local = device.LocalTime();
  EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour, local.minute, local.second,
                              local.millisecond, local.weekday}),
            (std::vector<int>{1969, 12, 31, 23, 59, 59, 999, 3}));
}

TEST(Device, SystemWallClockIsNearTheSystemTime) {
  engine::SystemWallClock clock;
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  // The two clocks are read one after the other, so the second may tick over in between; the
  // tolerance absorbs that.
  EXPECT_NEAR(static_cast<double>(clock.UnixMillis() / 1000), static_cast<double>(now), 2.0);
  // UTC+14 is the largest offset in use anywhere, so the check holds in whichever zone the test
  // runs.
  EXPECT_LE(std::abs(clock.UtcOffsetSeconds(now)), 14 * 3600);
}

TEST(Device, QuitStopsTheEngineAfterTheFrame) {
  ManualWallClock clock;
  engine::Engine engine(std::make_unique<engine::ManualClock>());
  Device& device =
      engine.EmplaceSystem<engine::DeviceSystem>(clock, testing_support::FakeEnv().Lookup()).device();
  // A frame without a request must leave the engine running, so that the flag seen later can be
  // put down to Quit.
  engine.Step(1.0 / 60);
  EXPECT_FALSE(engine.quitRequested());
  device.Quit();
  // The device knows of the request at once; the engine's own flag is looked at after one more
  // step has carried it over.
  EXPECT_TRUE(device.QuitRequested());
  engine.Step(1.0 / 60);
  EXPECT_TRUE(engine.quitRequested());
}

TEST(Device, FrameRateAndScreenSleep) {
  ManualWallClock clock;
  Device device(clock, testing_support::FakeEnv().Lookup());
  device.SetTargetFrameRate(30);
  EXPECT_EQ(device.TargetFrameRate(), 30);
  // A negative rate is stored as 0 and not kept as given.
  device.SetTargetFrameRate(-1);
  EXPECT_EQ(device.TargetFrameRate(), 0);

  // Without video the setting is only stored; with video it reaches SDL.
  device.SetScreenSleepAllowed(false);
  EXPECT_FALSE(device.ScreenSleepAllowed());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
  // The setting was stored before video started, so it has to be handed to SDL explicitly here.
  // The later setter calls reach SDL by themselves. SDL's screen saver being enabled corresponds
  // to sleep being allowed.
  device.ApplyScreenSleep();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  device.SetScreenSleepAllowed(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  device.SetScreenSleepAllowed(false);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  // SDL counts subsystem starts, so this balances the SDL_InitSubSystem above.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
