/*
 * Switches the colour in use to a client's start colour, and converts the start list and the
 * current colour to and from JSON.
 */
#include "game/characters/s_color_info.h"

#include "engine/core/log.h"

engine::Color S_ColorInfo::f_GetStartColor(int _idCharacter) {
  // With three start colours, ids 0 to 2 pass; -1 and 3 return m_usedColors unchanged.
  if (_idCharacter < 0 || static_cast<size_t>(_idCharacter) >= m_startColor.size()) {
    engine::LogWarning("S_ColorInfo: no start colour for client ", _idCharacter, " (", m_startColor.size(),
                       " known); the colour in use is kept");
    return m_usedColors;
  }
  return m_usedColors = m_startColor[static_cast<size_t>(_idCharacter)];
}

void to_json(RecordJson& j, const S_ColorInfo& v) {
  j = RecordJson::object();
  j["m_startColor"] = ToJson(v.m_startColor);
  j["m_usedColors"] = ToJson(v.m_usedColors);
}

void from_json(const RecordJson& j, S_ColorInfo& v, RecordReader& r) {
  r.Read(j, "m_startColor", v.m_startColor);
  r.Read(j, "m_usedColors", v.m_usedColors);
}
