// The daily gift the block scrolls unlock against: its index and whether it has been collected.
#pragma once
#include <functional>

struct S_WorkGift {
  int m_id = 0;
  bool m_giftsDone = false;
};

// The work gift of the gift controller (S_GiftController::f_GetWorkGift); gift 0, not collected, while
// there is no gift controller. A source set below takes its place (tests).
S_WorkGift f_WorkGiftForBlocks();
std::function<S_WorkGift()>& WorkGiftSource();
