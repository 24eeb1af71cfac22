/*
 * Keeps one replaceable source in a function-local static, asks it first when set, and otherwise
 * copies the gift controller's two fields.
 */
#include "game/pickers/work_gift.h"

#include "game/gifts/gift_controller.h"

std::function<S_WorkGift()>& WorkGiftSource() {
  static std::function<S_WorkGift()> source;
  return source;
}

S_WorkGift f_WorkGiftForBlocks() {
  if (const std::function<S_WorkGift()>& source = WorkGiftSource()) return source();
  const S_GiftsInfoBlock work = C_GiftController::f_WorkGift();
  return {work.m_id, work.m_giftsDone};
}
