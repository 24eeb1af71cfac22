// One worn item: its id, the resource path and local position of each of its sprites, its rotation and
// scale. A negative id marks the empty record.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/characters/record_json.h"

struct S_ClothingAndDress {
  static constexpr size_t kMaxSprites = 16;  // an item draws one to a few sprites (a pair of earrings: 2)

  int m_usedId = 0;                     // catalogue index or sticker number; negative: empty
  std::vector<std::string> l_path;      // per sprite: its resource path, "Empty" for a slot without one
  std::vector<engine::Vec3> l_usedPos;  // per sprite: its local position; z is the drawing depth
  float m_rotate = 0;                   // degrees about the view axis
  float m_scale = 0;                    // uniform scale

  bool operator==(const S_ClothingAndDress&) const = default;
};

void to_json(RecordJson& j, const S_ClothingAndDress& v);
void from_json(const RecordJson& j, S_ClothingAndDress& v, RecordReader& r);
