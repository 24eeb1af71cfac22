// The size an SVG file declares, read from its root <svg> element without rasterising it.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// The viewBox width and height if the root element has a usable viewBox, otherwise its width and height
// attributes (plain numbers or "px"). nullopt when there is no <svg> element or no positive size.
std::optional<Vec2> SvgDeclaredSize(std::string_view svgText);

}  // namespace engine
