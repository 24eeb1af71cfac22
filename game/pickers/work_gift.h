// The daily gift the block scrolls unlock against: its index and whether it has been collected.
#pragma once
#include <functional>

struct S_WorkGift {
  int m_id = 0;
  bool m_giftsDone = false;
};

// The current work gift, from the source below; gift 0, not collected, when there is none.
S_WorkGift f_WorkGiftForBlocks();
// Where the work gift comes from (tests put their own here); empty: none.
std::function<S_WorkGift()>& WorkGiftSource();
