// The daily gifts' state: seven day blocks, each waiting, ready or collected, and the text form of
// "GiftInfo.json" (one line: {"c_gift":[{"m_activ":..,"m_giftsDone":..,"m_id":..}, ...]}).
//
//   S_GiftController gifts = S_GiftController::f_Fresh();   // seven blocks, ids 0..6, nothing ready
//   S_GiftsInfoBlock work = gifts.f_GetWorkGift();           // the first block not yet collected
//   std::string line = GiftsToText(gifts.c_gift);
//   GiftsRead read = GiftsFromText(line);                    // read.ok(), read.blocks, read.problem
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A day's tile in the gift window; `close` is the window's close button.
enum class E_Gift : int { Day_1 = 0, Day_2, Day_3, Day_4, Day_5, Day_6, Day_7, close };

struct S_GiftsInfoBlock {
  bool m_activ = false;      // ready to be collected
  bool m_giftsDone = false;  // collected
  std::int32_t m_id = 0;     // the day, 0 to 6

  bool operator==(const S_GiftsInfoBlock&) const = default;
};

struct S_GiftController {
  static constexpr int kDays = 7;

  std::vector<S_GiftsInfoBlock> c_gift;  // in day order

  // The first block not collected; once all are, {ready, collected, id = count − 1}, so every item
  // block that gifts unlock counts as open.
  S_GiftsInfoBlock f_GetWorkGift() const;
  // How many days from the first on are collected without a gap.
  int CollectedRun() const;

  // The fresh-install state: `days` blocks with ids 0.., nothing ready or collected.
  static S_GiftController f_Fresh(int days = kDays);
};

std::string GiftsToText(const std::vector<S_GiftsInfoBlock>& blocks);

struct GiftsRead {
  std::vector<S_GiftsInfoBlock> blocks;
  std::string problem;  // empty when the text was a gift state
  std::string damage;   // the bad fields of a line that was read: each took its default
  bool ok() const { return problem.empty(); }
};
// The most days a gift file holds: the game has seven; a longer list keeps its first ones.
inline constexpr size_t kMaxGiftDays = 64;
// Every line is read and the last good one wins (the file is written as one line). In a good line a bad
// field costs only itself: a day that is not an object, or a field of the wrong type, takes its default
// and is named in `damage`.
GiftsRead GiftsFromText(std::string_view text);

// Puts a read state into the shape of `defaults`: missing days are added as waiting, extra ones are
// dropped, and ids are set to the block's day. Returns a description of what was changed (empty: none).
std::string NormaliseGifts(std::vector<S_GiftsInfoBlock>& blocks,
                           const std::vector<S_GiftsInfoBlock>& defaults);
