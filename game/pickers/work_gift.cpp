#include "game/pickers/work_gift.h"

std::function<S_WorkGift()>& WorkGiftSource() {
  static std::function<S_WorkGift()> source;
  return source;
}

S_WorkGift f_WorkGiftForBlocks() {
  const std::function<S_WorkGift()>& source = WorkGiftSource();
  return source ? source() : S_WorkGift{};
}
