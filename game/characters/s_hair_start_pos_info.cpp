/*
 * Converts one strand's saved state to and from JSON, storing the iron form as a plain number.
 */
#include "game/characters/s_hair_start_pos_info.h"

void to_json(RecordJson& j, const S_HairStartPosInfo& v) {
  j = RecordJson::object();
  j["e_hairForm"] = static_cast<int>(v.e_hairForm);
  j["m_startRotation"] = ToJson(v.m_startRotation);
  j["m_startParentSize"] = v.m_startParentSize;
  j["m_startSize"] = ToJson(v.m_startSize);
  j["m_zPosStart"] = ToJson(v.m_zPosStart);
  j["mc_color"] = ToJson(v.mc_color);
  j["m_idGradient"] = v.m_idGradient;
}

void from_json(const RecordJson& j, S_HairStartPosInfo& v, RecordReader& r) {
  // The form is read through an int so its range can be limited before the cast; starting from the
  // current value keeps that form if the read leaves the int untouched.
  int form = static_cast<int>(v.e_hairForm);
  r.Read(j, "e_hairForm", form, 0, kLastInstrument);
  v.e_hairForm = static_cast<E_Instrument>(form);
  r.Read(j, "m_startRotation", v.m_startRotation);
  r.Read(j, "m_startParentSize", v.m_startParentSize);
  r.Read(j, "m_startSize", v.m_startSize);
  r.Read(j, "m_zPosStart", v.m_zPosStart);
  r.Read(j, "mc_color", v.mc_color);
  r.Read(j, "m_idGradient", v.m_idGradient);
}
