/*
 * Looks up a pupil sprite path by shape number and converts the lens colour, chosen shape and path
 * list to and from JSON.
 */
#include "game/characters/s_color_info_pupil.h"

#include "engine/core/log.h"

// Uses only its argument and does not consult m_idSprite, so a caller wanting the chosen shape
// must pass it.
std::string S_ColorInfoPupil::f_GetPupil(int _id) const {
  if (_id < 0 || static_cast<size_t>(_id) >= ms_pupilSprite.size()) {
    engine::LogWarning("S_ColorInfoPupil: no pupil shape ", _id, " (", ms_pupilSprite.size(), " known)");
    return {};
  }
  return ms_pupilSprite[static_cast<size_t>(_id)];
}

void to_json(RecordJson& j, const S_ColorInfoPupil& v) {
  j = RecordJson::object();
  j["s_colorInfo"] = ToJson(v.s_colorInfo);
  j["m_idSprite"] = v.m_idSprite;
  j["ms_pupilSprite"] = ToJson(v.ms_pupilSprite);
}

void from_json(const RecordJson& j, S_ColorInfoPupil& v, RecordReader& r) {
  r.Read(j, "s_colorInfo", v.s_colorInfo);
  r.Read(j, "m_idSprite", v.m_idSprite);
  r.Read(j, "ms_pupilSprite", v.ms_pupilSprite);
}
