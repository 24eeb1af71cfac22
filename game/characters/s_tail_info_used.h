// The saved hair extension of a client's look: which extension (1-based; 0 or -1 for none) and, per piece
// in piece order, its form, gradient, colour, length and tilt.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "game/characters/record_json.h"

struct S_TailInfoUsed {
  static constexpr size_t kMaxPieces = 64;  // an extension has a handful of pieces

  int m_idTail = 0;                        // index in the extension list + 1; 0 or -1: none
  std::vector<int> m_idFormTail;           // per piece: its form as an instrument number
  std::vector<int> m_idGradientTail;       // per piece: its gradient id
  std::vector<engine::Color> m_colorTail;  // per piece: its plain colour
  std::vector<float> m_scaleTail;          // per piece: its vertical scale
  std::vector<float> m_rotateTail;         // per piece: its tilt in degrees about the view axis

  S_TailInfoUsed() = default;
  S_TailInfoUsed(int _idTail, std::vector<int> _idFormTail, std::vector<int> _idGradientTail,
                 std::vector<engine::Color> _colorTail, std::vector<float> _scaleTail,
                 std::vector<float> _rotateTail)
      : m_idTail(_idTail),
        m_idFormTail(std::move(_idFormTail)),
        m_idGradientTail(std::move(_idGradientTail)),
        m_colorTail(std::move(_colorTail)),
        m_scaleTail(std::move(_scaleTail)),
        m_rotateTail(std::move(_rotateTail)) {}

  bool operator==(const S_TailInfoUsed&) const = default;
};

void to_json(RecordJson& j, const S_TailInfoUsed& v);
// The five per-piece lists must be equally long (one entry per piece) and the forms instrument numbers;
// an extension that breaks this is a fault and keeps the value `v` held (none, in a fresh look).
void from_json(const RecordJson& j, S_TailInfoUsed& v, RecordReader& r);
