/*
 * Picks a strand's picture from its length and wetness.
 */
#include "game/characters/s_hair_form_info.h"

size_t S_HairLook::f_Stage(float _length) const {
  size_t stage = 0;
  // The last bound reached wins, which relies on ascending order: with bounds 0, 0.5 and 1, length
  // 0.7 gives stage 1.
  for (size_t i = 1; i < ml_stageFrom.size(); ++i) {
    if (_length >= ml_stageFrom[i]) stage = i;
  }
  return stage;
}

const engine::SpritePtr& S_HairLook::f_Pick(float _length, bool _wet) const {
  static const engine::SpritePtr kNone;
  // A look without wet pictures shows its dry ones even when wet.
  const std::vector<engine::SpritePtr>& set = _wet && !ms_wet.empty() ? ms_wet : ms_dry;
  if (set.empty()) return kNone;
  return set[std::min(f_Stage(_length), set.size() - 1)];
}
