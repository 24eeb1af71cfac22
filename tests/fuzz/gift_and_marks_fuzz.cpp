// libFuzzer target: the gift file reader and the new-item marks reader. Any text reads without a crash;
// a gift state read is brought into the game's shape without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "game/gifts/gift_state.h"
#include "game/items/click_items_buy_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogToStderr(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GiftsRead gifts = GiftsFromText(text);
  if (gifts.ok()) {
    if (gifts.blocks.size() > kMaxGiftDays) std::abort();
    std::vector<S_GiftsInfoBlock> blocks = gifts.blocks;
    NormaliseGifts(blocks, S_GiftController::f_Fresh(7).c_gift);
    if (blocks.size() != 7) std::abort();
  }
  std::string problem;
  if (std::optional<S_BuyInfo> marks = BuyInfoFromText(text, &problem)) {
    std::optional<S_BuyInfo> again = BuyInfoFromText(BuyInfoToLine(*marks));
    if (!again || again->c_info.size() != marks->c_info.size()) std::abort();
  }
  return 0;
}
