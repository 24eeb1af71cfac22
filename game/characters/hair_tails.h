// What the hair controller needs of the hair extensions: the extension part implements it and hands it
// to C_HairsController::a_tails. Without one the client simply wears no extension.
#pragma once
#include "engine/core/math.h"
#include "game/characters/s_tail_info_used.h"

class A_HairTails {
 public:
  virtual ~A_HairTails() = default;
  // Hides and resets every extension (at every hair layout).
  virtual void f_InitAll() = 0;
  // Shows the saved extension of a client with a saved look (nothing for m_idTail <= 0).
  virtual void f_SetStartTail(const S_TailInfoUsed& _info) = 0;
  // The dryer blows on every extension.
  virtual void f_Hairdryer(engine::Vec3 _pos) = 0;
  // The record of the first extension shown, or {m_idTail = 0} when none is.
  virtual S_TailInfoUsed f_GetShownInfo() const = 0;
};
