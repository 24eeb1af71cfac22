// Gradient pictures of a strand, made from its plain picture. A plain strand is drawn light and tinted
// by multiplying with one colour; a gradient strand is the same picture multiplied by a colour that runs
// from the root (top) to the tip (bottom). Every flat fill and stroke colour of the file becomes a
// gradient of that colour times the root colour down to it times the tip colour, over the whole height.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct S_HairGradient {
  engine::Color mc_root;  // at the root (top)
  engine::Color mc_tip;   // at the tip (bottom)
};

// The recoloured SVG text, or nullopt when `_svg` has no <svg> element with a height or no colour.
std::optional<std::string> GradientStrandSvg(std::string_view _svg, const S_HairGradient& _gradient);
