// The pictures of the strands. One S_HairLook is one iron form in one colouring (plain, or a gradient):
// per length stage a dry and a wet picture. S_HairFormInfo holds one form's looks by gradient id.
//
//   const S_HairLook* look = form.f_GetForm(idGradient);          // null for an unknown gradient
//   renderer.SetSprite(look->f_Pick(strandScaleY, wet));           // the stage that covers the length
#pragma once
#include <vector>

#include "engine/render/sprite.h"

struct S_HairLook {
  // Lower length bound of each stage, ascending (the first is 0): stage i covers lengths from
  // ml_stageFrom[i] up to the next bound.
  std::vector<float> ml_stageFrom;
  std::vector<engine::SpritePtr> ms_dry;  // one per stage
  std::vector<engine::SpritePtr> ms_wet;  // one per stage

  // The picture of the stage that covers `_length` (a strand's vertical scale); null when the look has
  // no pictures.
  const engine::SpritePtr& f_Pick(float _length, bool _wet) const;
  // The index of the stage that covers `_length`.
  size_t f_Stage(float _length) const;
};

struct S_HairFormInfo {
  std::vector<S_HairLook> ms_hair;  // by gradient id: 0 plain, 1 and up the gradients

  // Look `_id`, or null when there is none.
  const S_HairLook* f_GetForm(int _id) const {
    return _id >= 0 && static_cast<size_t>(_id) < ms_hair.size() ? &ms_hair[static_cast<size_t>(_id)]
                                                                 : nullptr;
  }
};
