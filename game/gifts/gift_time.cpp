/*
 * Converts Unix seconds to the stored date text and back, and formats the countdown. ParseGiftTime
 * checks the shape character by character, then the ranges, and only then counts days through
 * DaysFromCivil, so an impossible date never reaches the arithmetic. Both directions work in
 * universal time, which keeps a stored time independent of the device's time zone.
 */
#include "game/gifts/gift_time.h"

#include <cstdio>

#include "engine/platform/device.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the steps give era 4, year 369 of that era and day 306, so 584388 + 135080 -
  // 719468 = 0.
  return era * 146097 + doe - 719468;
}

}  // namespace

std::string GiftTimeText(std::int64_t unixSeconds) {
  const engine::LocalDateTime t = engine::BreakDownTime(unixSeconds * 1000, 0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

std::optional<std::int64_t> ParseGiftTime(std::string_view text) {
  // Exactly "YYYY-MM-DD HH:MM:SS": digits where digits belong, so no other format reads as a time.
  static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
  const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
  static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested first because it indexes kMonthDays. February passes with 29 days here,
  // and the leap test below settles it.
  if (month < 1 || month > 12 || day < 1 || day > kMonthDays[month - 1] || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2 && day == 29 && !leap) return std::nullopt;
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::string CountdownText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  // Hours are not wrapped into days: 90061 seconds give 25:01:01.
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}
