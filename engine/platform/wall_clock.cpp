/*
 * Reads the system clock, and the local offset in force at a given moment rather than now.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::int64_t SystemWallClock::UnixMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
  std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time that cannot be converted is treated as UTC.
  if (!::localtime_r(&time, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
