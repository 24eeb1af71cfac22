// The placements of a figure: for each placement id a parent, a local position and a uniform scale.
// Objects are held by checked references, so a parent destroyed before the figure reads as missing.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

struct S_SetParent {
  engine::Ref<engine::GameObject> mt_trans;                // the object whose transform is moved
  std::vector<engine::Ref<engine::GameObject>> mt_parent;  // by placement id (null: the scene root)
  std::vector<engine::Vec3> m_pos;                         // by placement id
  std::vector<float> m_scale;                              // by placement id

  // Appends a placement; returns its id.
  int Add(engine::GameObject* parent, engine::Vec3 pos, float scale) {
    mt_parent.emplace_back(parent);
    m_pos.push_back(pos);
    m_scale.push_back(scale);
    return static_cast<int>(mt_parent.size()) - 1;
  }
  int count() const { return static_cast<int>(mt_parent.size()); }
};
