// The texts of the daily gifts' timer: the stored time of the last collection (universal time,
// "2026-12-23 10:00:00", read back by the same parser) and the countdown "HH:MM:SS".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::int64_t kGiftWaitSeconds = 24 * 60 * 60;

// Unix seconds as universal date-and-time text.
std::string GiftTimeText(std::int64_t unixSeconds);
// The text's Unix seconds; nullopt for anything GiftTimeText does not write (or an impossible date).
std::optional<std::int64_t> ParseGiftTime(std::string_view text);

// "{0:D2}:{1:D2}:{2:D2}" of the span's hours, minutes and seconds; negative spans count as 0.
std::string CountdownText(std::int64_t seconds);
