/*
 * Converts a client's whole look to and from one JSON object, field by field. The extension, the
 * strands and the worn items go through their own conversions, so a change to their layout does
 * not touch this code.
 */
#include "game/characters/s_used_character_info.h"

// A new field needs a line here and one in from_json under the same key; a key written in one of
// them alone is lost on a save and load.
void to_json(RecordJson& j, const S_UsedCharacterInfo& v) {
  j = RecordJson::object();
  j["m_used"] = v.m_used;
  j["l_allHair"] = ToJson(v.l_allHair);
  j["s_tail"] = ToJson(v.s_tail);
  j["m_colorLipstick"] = ToJson(v.m_colorLipstick);
  j["m_colorBruchCheeks"] = ToJson(v.m_colorBruchCheeks);
  j["m_idYelashes"] = v.m_idYelashes;
  j["m_colorBrow"] = ToJson(v.m_colorBrow);
  j["m_colorBrushEylids"] = ToJson(v.m_colorBrushEylids);
  j["m_colorPupil"] = ToJson(v.m_colorPupil);
  j["m_idPupil"] = v.m_idPupil;
  j["s_stick"] = ToJson(v.s_stick);
  j["s_glasses"] = ToJson(v.s_glasses);
  j["s_hats"] = ToJson(v.s_hats);
  j["s_earrings"] = ToJson(v.s_earrings);
  j["s_jewelry"] = ToJson(v.s_jewelry);
  j["s_dress"] = ToJson(v.s_dress);
  j["s_pants"] = ToJson(v.s_pants);
}

// There is no rollback for the look as a whole and no check across fields, unlike the extension,
// which restores itself as a unit inside its own reader.
void from_json(const RecordJson& j, S_UsedCharacterInfo& v, RecordReader& r) {
  r.Read(j, "m_used", v.m_used);
  r.Read(j, "l_allHair", v.l_allHair, S_UsedCharacterInfo::kMaxStrands);
  r.Read(j, "s_tail", v.s_tail);
  r.Read(j, "m_colorLipstick", v.m_colorLipstick);
  r.Read(j, "m_colorBruchCheeks", v.m_colorBruchCheeks);
  r.Read(j, "m_idYelashes", v.m_idYelashes);
  r.Read(j, "m_colorBrow", v.m_colorBrow);
  r.Read(j, "m_colorBrushEylids", v.m_colorBrushEylids);
  r.Read(j, "m_colorPupil", v.m_colorPupil);
  r.Read(j, "m_idPupil", v.m_idPupil);
  r.Read(j, "s_stick", v.s_stick);
  r.Read(j, "s_glasses", v.s_glasses);
  r.Read(j, "s_hats", v.s_hats);
  r.Read(j, "s_earrings", v.s_earrings);
  r.Read(j, "s_jewelry", v.s_jewelry);
  r.Read(j, "s_dress", v.s_dress);
  r.Read(j, "s_pants", v.s_pants);
}
