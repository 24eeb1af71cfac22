// The saved state of one hair strand: its iron form, its pivot's rotation, flip and depth, its length,
// colour and gradient. A client's look holds one per strand, in strand order.
#pragma once
#include "engine/core/math.h"
#include "game/characters/e_instrument.h"
#include "game/characters/record_json.h"

struct S_HairStartPosInfo {
  E_Instrument e_hairForm = E_Instrument::empty;    // one of hair_iron_0 .. hair_iron_4 in a laid-out strand
  engine::Quat m_startRotation{1, 0, 0, 0};         // the pivot's local rotation (identity by default)
  int m_startParentSize = 0;                        // the pivot's horizontal scale: the flip, 1 or -1
  float m_startSize = 0;                            // the strand's vertical scale (its length)
  float m_zPosStart = 0;                            // the pivot's local depth, a whole number
  engine::Color mc_color = engine::Color::Clear();  // the plain colour
  int m_idGradient = 0;                             // 0 plain colour, 1 and up a gradient

  bool operator==(const S_HairStartPosInfo&) const = default;
};

void to_json(RecordJson& j, const S_HairStartPosInfo& v);
// The form must be an instrument number (0 .. kLastInstrument).
void from_json(const RecordJson& j, S_HairStartPosInfo& v, RecordReader& r);
