/*
 * Converts one worn item to and from a JSON object keyed by member name.
 */
#include "game/characters/s_clothing_and_dress.h"

void to_json(RecordJson& j, const S_ClothingAndDress& v) {
  j = RecordJson::object();
  j["m_usedId"] = v.m_usedId;
  j["l_path"] = ToJson(v.l_path);
  j["l_usedPos"] = ToJson(v.l_usedPos);
  j["m_rotate"] = ToJson(v.m_rotate);
  j["m_scale"] = ToJson(v.m_scale);
}

void from_json(const RecordJson& j, S_ClothingAndDress& v, RecordReader& r) {
  r.Read(j, "m_usedId", v.m_usedId);
  // Plain lists are taken whole or not at all: 17 paths, or one non-string, leave l_path
  // unchanged.
  r.Read(j, "l_path", v.l_path, S_ClothingAndDress::kMaxSprites);
  r.Read(j, "l_usedPos", v.l_usedPos, S_ClothingAndDress::kMaxSprites);
  r.Read(j, "m_rotate", v.m_rotate);
  r.Read(j, "m_scale", v.m_scale);
}
