/*
 * Keeps the device settings the game asks for and answers questions about language, screen and
 * time. Language and region come from the locale read at construction unless an override is set.
 * Time comes from the injected clock, and local time is that instant shifted by the clock's UTC
 * offset and split into calendar fields. A screen size change is stored first and then passed to
 * the listeners.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/platform/open_url.h"
#include "engine/platform/printable.h"
#include "engine/platform/system_language.h"

namespace engine {
namespace {

// Built on first use and kept until the program exits, so the reference a Device stores stays
// valid.
const WallClock& SystemClock() {
  static const SystemWallClock clock;
  return clock;
}

// Whole seconds, rounded towards the past also before 1970.
std::int64_t FloorSeconds(std::int64_t millis) {
  // Division truncates towards zero, so a negative remainder takes one more off: -1500 gives -1 -
  // 1 = -2, while -2000 stays -2.
  return millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
}

}  // namespace

LocalDateTime BreakDownTime(std::int64_t unixMillis, int utcOffsetSeconds) {
  using namespace std::chrono;
  const sys_time<milliseconds> local{milliseconds(unixMillis) + seconds(utcOffsetSeconds)};
  // floor, not a cast, so times before 1970 land on the right day: 0 ms with offset -3600 gives
  // 1969-12-31 23:00, weekday 3. It also keeps the time of day from being negative.
  const sys_days day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> time{local - day};
  LocalDateTime out;
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.hour = static_cast<int>(time.hours().count());
  out.minute = static_cast<int>(time.minutes().count());
  out.second = static_cast<int>(time.seconds().count());
  out.millisecond = static_cast<int>(time.subseconds().count());
  out.weekday = static_cast<int>(weekday(day).c_encoding());
  out.utcOffsetSeconds = utcOffsetSeconds;
  return out;
}

Device::Device() : Device(SystemClock(), RealEnv) {}

Device::Device(const WallClock& clock, const EnvLookup& env)
    : clock_(clock), locale_(LocaleFromEnvironment(env)) {}

std::string Device::Language() const {
  // Language and region switch together: an override without a region gives an empty one, not the
  // system's.
  return hasOverride_ ? override_.language : locale_.language;
}
std::string Device::Region() const {
  return hasOverride_ ? override_.region : locale_.region;
}

bool Device::SetLanguageOverride(std::string_view name) {
  if (name.empty()) {
    hasOverride_ = false;
    return true;
  }
  std::optional<Locale> parsed = ParseLocale(name);
  if (!parsed) {
    LogWarning("language override \"", Printable(name),
               "\" is not a locale name like \"fr\" or \"pt_BR\"; ignored");
    return false;
  }
  override_ = *parsed;
  hasOverride_ = true;
  return true;
}

void Device::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    LogWarning("screen size ", width, "x", height, " refused; keeping ", screen_.width, "x", screen_.height);
    return;
  }
  // An unchanged size does not call the listeners.
  if (width == screen_.width && height == screen_.height) return;
  // A square screen counts as Landscape.
  screen_ = {width, height, height > width ? Orientation::Portrait : Orientation::Landscape};
  // A copy, so a listener may add or remove listeners while being called.
  auto listeners = listeners_;
  // Because of the copy, a listener removed during this round is still called in it, and one added
  // waits for the next change.
  for (const auto& [id, listener] : listeners) listener(screen_);
}

int Device::AddScreenListener(std::function<void(const ScreenInfo&)> listener) {
  // Ids count up and are not reused, so an old id cannot remove a newer listener.
  int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Device::RemoveScreenListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

std::int64_t Device::UnixMillis() const {
  return clock_.UnixMillis();
}

std::int64_t Device::UnixSeconds() const {
  return FloorSeconds(clock_.UnixMillis());
}

int Device::UtcOffsetSeconds() const {
  return clock_.UtcOffsetSeconds(UnixSeconds());
}

LocalDateTime Device::LocalTime() const {
  // The clock is read once, so the time and its offset belong to the same instant.
  std::int64_t millis = clock_.UnixMillis();
  return BreakDownTime(millis, clock_.UtcOffsetSeconds(FloorSeconds(millis)));
}

void Device::SetTargetFrameRate(int fps) {
  targetFrameRate_ = fps > 0 ? fps : 0;
}

void Device::SetScreenSleepAllowed(bool allowed) {
  screenSleepAllowed_ = allowed;
  ApplyScreenSleep();
}

void Device::ApplyScreenSleep() const {
  // Without video nothing is applied, but the setting is kept for the next call.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (screenSleepAllowed_) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

bool Device::OpenUrl(std::string_view url) const {
  // The qualifier picks the free function; a plain OpenUrl would call this method again without
  // end.
  return engine::OpenUrl(url);
}

int Device::LanguageNumber() const {
  return SystemLanguageNumber(Language(), Region());
}

}  // namespace engine
