// One makeup colour (lipstick, cheeks, brows or eyelids): the start colour of each client and the colour
// in use now.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "game/characters/record_json.h"

struct S_ColorInfo {
  std::vector<engine::Color> m_startColor;  // by client id
  engine::Color m_usedColors = engine::Color::Clear();

  // Makes client `_idCharacter`'s start colour the one in use and returns it. An id without a start
  // colour keeps the colour in use (logged).
  engine::Color f_GetStartColor(int _idCharacter);
  engine::Color f_SetColor(const engine::Color& _color) { return m_usedColors = _color; }
  engine::Color f_GetColor() const { return m_usedColors; }

  bool operator==(const S_ColorInfo&) const = default;
};

void to_json(RecordJson& j, const S_ColorInfo& v);
void from_json(const RecordJson& j, S_ColorInfo& v, RecordReader& r);
