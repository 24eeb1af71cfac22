// What the game asks of the device: language, screen size and orientation, universal and local time,
// frame-rate and screen-sleep settings, opening a URL and quitting.
//
//   Device device;                                  // real clock, real environment
//   device.Language();                              // "de" for LANG=de_DE.UTF-8
//   device.SetScreenSize(1280, 720);                // the window calls this on every resize
//   int id = device.AddScreenListener([](const ScreenInfo& s) { ... });
//   device.OpenUrl("https://example.org/help");     // only http, https, mailto
//
// Main thread only, except QuitRequested which any thread may read.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/environment.h"
#include "engine/platform/locale.h"
#include "engine/platform/wall_clock.h"

namespace engine {

enum class Orientation { Landscape, Portrait };

struct ScreenInfo {
  int width = 0;  // pixels
  int height = 0;
  Orientation orientation = Orientation::Landscape;  // Portrait when height > width
};

// A broken-down local time.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;  // 0 = Sunday
  int utcOffsetSeconds = 0;
};

// Breaks `unixMillis` + `utcOffsetSeconds` into a calendar date and time (proleptic Gregorian).
LocalDateTime BreakDownTime(std::int64_t unixMillis, int utcOffsetSeconds);

class Device {
 public:
  // Real clock, real environment.
  Device();
  // `clock` must outlive the device. The locale is read from `env` once, here.
  Device(const WallClock& clock, const EnvLookup& env);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Language: the override when set, else the locale's.
  std::string Language() const;  // "de", "pt", "en"
  std::string Region() const;    // "BR", or empty
  // The language in the platform's numbering (engine/platform/system_language.h).
  int LanguageNumber() const;
  const Locale& SystemLocale() const { return locale_; }
  // Takes a locale name such as "fr" or "pt_BR" (a --language flag); empty clears the override.
  // A malformed name is refused with a log line and false, leaving the override as it was.
  bool SetLanguageOverride(std::string_view name);

  // Screen. Sizes of zero or less are refused with a log line.
  const ScreenInfo& Screen() const { return screen_; }
  void SetScreenSize(int width, int height);
  // Called on the main thread after each change of size or orientation. Returns an id for removal.
  int AddScreenListener(std::function<void(const ScreenInfo&)> listener);
  void RemoveScreenListener(int id);

  // Time from the wall clock.
  std::int64_t UnixSeconds() const;  // whole seconds, rounded down
  std::int64_t UnixMillis() const;
  LocalDateTime LocalTime() const;
  int UtcOffsetSeconds() const;

  // Frames per second the frame loop aims at; 0 or less means "as fast as the display allows".
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps);

  // Whether the screen may dim and sleep while the game runs (default true). Applied to SDL at once
  // when video is up; the window calls ApplyScreenSleep after it starts video.
  bool ScreenSleepAllowed() const { return screenSleepAllowed_; }
  void SetScreenSleepAllowed(bool allowed);
  void ApplyScreenSleep() const;

  // See engine/platform/open_url.h.
  bool OpenUrl(std::string_view url) const;

  // Asks the frame loop to stop after the current frame.
  void Quit() { quitRequested_.store(true); }
  bool QuitRequested() const { return quitRequested_.load(); }

 private:
  const WallClock& clock_;
  Locale locale_;
  Locale override_;
  bool hasOverride_ = false;
  ScreenInfo screen_;
  std::vector<std::pair<int, std::function<void(const ScreenInfo&)>>> listeners_;
  int nextListenerId_ = 1;
  int targetFrameRate_ = 60;
  bool screenSleepAllowed_ = true;
  std::atomic<bool> quitRequested_{false};
};

}  // namespace engine
