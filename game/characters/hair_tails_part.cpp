/*
 * Passes the hair controller's requests on to the extensions in c_tail and checks saved records
 * before they reach the pieces. A record goes through f_Fits, which refuses a wrong shape, then
 * f_Sane, which repairs single values, and then to its S_Tail. Calls take 0-based indices, but a
 * record's m_idTail counts from 1 so that 0 can mean no extension.
 */
#include "game/characters/hair_tails_part.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/characters/hair_tail.h"

void C_HairTails::f_InitAll() {
  for (S_Tail& tail : c_tail) tail.f_Init();
}

// A record with m_idTail 3 is checked against c_tail[2]. The list sizes must equal the piece count
// exactly, since f_Sane indexes the five lists by piece without looking at their lengths.
bool C_HairTails::f_Fits(const S_TailInfoUsed& _info, std::string* _why) const {
  auto fail = [&](std::string why) {
    if (_why) *_why = std::move(why);
    return false;
  };
  const int index = _info.m_idTail - 1;
  if (!f_Known(index))
    return fail(engine::Cat("extension ", _info.m_idTail, " is not in the list of ", f_Count()));
  const size_t pieces = c_tail[static_cast<size_t>(index)].c_tail.size();
  const size_t sizes[] = {_info.m_idFormTail.size(), _info.m_idGradientTail.size(), _info.m_colorTail.size(),
                          _info.m_scaleTail.size(), _info.m_rotateTail.size()};
  for (size_t size : sizes)
    if (size != pieces)
      return fail(engine::Cat("a list has ", size, " entries, the extension ", pieces, " pieces"));
  return true;
}

// Needs a record that f_Fits has accepted. Non-finite numbers are replaced before clamping,
// because std::clamp would let a NaN through.
S_TailInfoUsed C_HairTails::f_Sane(const S_TailInfoUsed& _info) const {
  S_TailInfoUsed out = _info;
  const S_Tail& tail = c_tail[static_cast<size_t>(_info.m_idTail - 1)];
  auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
  for (size_t i = 0; i < tail.c_tail.size(); ++i) {
    const C_HairTail& piece = *tail.c_tail[i];
    int& form = out.m_idFormTail[i];
    if (form < static_cast<int>(E_Instrument::hair_iron_0) ||
        form > static_cast<int>(E_Instrument::hair_iron_4))
      form = static_cast<int>(E_Instrument::hair_iron_0);
    int& gradient = out.m_idGradientTail[i];
    if (gradient < 0 || gradient > m_gradientCount) gradient = 0;
    engine::Color& c = out.m_colorTail[i];
    // Alpha is forced to 1, so a saved colour cannot make a piece transparent.
    c = {unit(c.r), unit(c.g), unit(c.b), 1};
    float& scale = out.m_scaleTail[i];
    // With the default range 0.6 to 1.4, a saved length of 2 becomes 1.4.
    scale = std::isfinite(scale) ? std::clamp(scale, piece.m_minMaxScale.x, piece.m_minMaxScale.y) : 1.0f;
    // The saved tilt is local: the head may lean, so it can pass the piece's limit, but not a half turn.
    float& rotate = out.m_rotateTail[i];
    rotate = std::isfinite(rotate) ? std::clamp(rotate, -180.0f, 180.0f) : 0.0f;
  }
  return out;
}

// Shows the record without hiding another extension, so f_InitAll comes first to keep at most one
// shown.
void C_HairTails::f_SetStartTail(const S_TailInfoUsed& _info, int _idClient) {
  if (_info.m_idTail <= 0) return;
  std::string why;
  if (!f_Fits(_info, &why)) {
    engine::LogWarning("C_HairTails: the saved extension does not fit (", why, "); she wears none");
    return;
  }
  S_TailInfoUsed sane = f_Sane(_info);
  if (sane != _info)
    engine::LogWarning("C_HairTails: saved extension ", _info.m_idTail,
                       " had values out of range; they are brought in");
  c_tail[static_cast<size_t>(_info.m_idTail - 1)].f_SetStart(sane, _idClient);
}

void C_HairTails::f_Hairdryer(engine::Vec3 _pos) {
  for (S_Tail& tail : c_tail) tail.f_Hairdryer(_pos);
}

// The lowest shown index wins; the default record stands for none.
S_TailInfoUsed C_HairTails::f_GetShownInfo() const {
  for (size_t i = 0; i < c_tail.size(); ++i)
    if (c_tail[i].f_CheckActiv()) return c_tail[i].f_GetInfo(static_cast<int>(i));
  return S_TailInfoUsed();
}

bool C_HairTails::f_CheckActiv(int _idTail) const {
  return f_Known(_idTail) && c_tail[static_cast<size_t>(_idTail)].f_CheckActiv();
}

// An unknown index is logged and leaves the extensions as they are.
void C_HairTails::f_SetUsed(int _idTail, engine::Color _color, E_Instrument _form, int _idClient) {
  if (!f_Known(_idTail)) {
    engine::LogWarning("C_HairTails: no extension ", _idTail, "; none is shown");
    return;
  }
  c_tail[static_cast<size_t>(_idTail)].f_SetUsed(_color, _form, _idClient);
}

const S_HairLook* C_HairTails::f_GetTail(int _idTail, E_Instrument _enum, int _idGradient) const {
  return f_Known(_idTail) ? c_tail[static_cast<size_t>(_idTail)].f_GetHair(_enum, _idGradient) : nullptr;
}

void C_HairTails::f_SetMask(engine::MaskInteraction _mask) {
  for (S_Tail& tail : c_tail)
    for (C_HairTail* piece : tail.c_tail)
      if (piece->ms_hair) piece->ms_hair->SetMaskInteraction(_mask);
}
