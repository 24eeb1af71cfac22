// Calendar time for the game: Unix time and the local time zone's offset. Separate from the frame Clock
// (which measures elapsed game time); tests use a ManualWallClock to fix "now".
#pragma once
#include <cstdint>

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t UnixMillis() const = 0;
  // Seconds to add to UTC to get local time at the given moment (daylight saving included).
  virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

// The system clock and the process time zone (TZ).
class SystemWallClock : public WallClock {
 public:
  std::int64_t UnixMillis() const override;
  int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

// A clock that only moves when told to, with a fixed offset.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t unixMillis = 0, int utcOffsetSeconds = 0)
      : millis_(unixMillis), offset_(utcOffsetSeconds) {}
  std::int64_t UnixMillis() const override { return millis_; }
  int UtcOffsetSeconds(std::int64_t) const override { return offset_; }

  void SetUnixMillis(std::int64_t millis) { millis_ = millis; }
  void AdvanceMillis(std::int64_t millis) { millis_ += millis; }
  void SetUtcOffsetSeconds(int seconds) { offset_ = seconds; }

 private:
  std::int64_t millis_;
  int offset_;
};

}  // namespace engine
