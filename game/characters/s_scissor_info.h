// What a cut did to a strand: the colour its snippets take and whether it was cut at all.
#pragma once
#include "engine/core/math.h"

struct S_ScissorInfo {
  engine::Color mc_color = engine::Color::White();
  bool m_work = false;
};
