// The daily gift the block scrolls unlock against: its index and whether it has been collected.
#pragma once
#include <functional>

struct S_WorkGift {
  int m_id = 0;
  bool m_giftsDone = false;
};

// The work gift of the gift controller (C_GiftController::f_WorkGift, which answers gift 0, not
// collected, while there is none). A source set below takes its place (tests).
S_WorkGift f_WorkGiftForBlocks();
std::function<S_WorkGift()>& WorkGiftSource();
