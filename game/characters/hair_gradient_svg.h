// Gradient pictures of a strand, made from its plain picture: the lock's fill runs from one colour at
// the root to another at the tip, its inner shade the same a little darker; outline and highlights stay.
// The plain strand files draw the lock's fill first and its shade second, which is what is recoloured.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct S_HairGradient {
  engine::Color mc_root;  // at the root (top)
  engine::Color mc_tip;   // at the tip (bottom)
};

// The recoloured SVG text, or nullopt when `_svg` has no <svg> element or no fill to recolour.
std::optional<std::string> GradientStrandSvg(std::string_view _svg, const S_HairGradient& _gradient);
