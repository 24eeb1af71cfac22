// The start layout of one client's hair: one strand record per strand, in strand order.
#pragma once
#include <vector>

#include "game/characters/s_hair_start_pos_info.h"

struct S_AllHairInfo {
  std::vector<S_HairStartPosInfo> l_allHair;

  // Stores a copy of `_list`.
  void f_SetHair(const std::vector<S_HairStartPosInfo>& _list) { l_allHair = _list; }
  // Entry `_idHair`; precondition: 0 <= _idHair < l_allHair.size().
  const S_HairStartPosInfo& f_GetHairInfo(int _idHair) const {
    return l_allHair.at(static_cast<size_t>(_idHair));
  }
};
