#include "game/characters/hair_gradient_svg.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Hex(const engine::Color& c, float shade) {
  auto byte = [shade](float v) { return static_cast<int>(std::clamp(v * shade, 0.0f, 1.0f) * 255 + 0.5f); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// A top-to-bottom gradient in percentages (fractions would render flat).
std::string Gradient(const char* id, const S_HairGradient& g, float shade) {
  return std::string("<linearGradient id=\"") + id +
         "\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0%\" stop-color=\"" +
         Hex(g.mc_root, shade) + "\"/><stop offset=\"100%\" stop-color=\"" + Hex(g.mc_tip, shade) +
         "\"/></linearGradient>";
}

// Replaces the value of the next fill="#..." at or after `from` by `url`; npos when there is none.
size_t ReplaceFill(std::string& svg, size_t from, const std::string& url) {
  static const std::string kFill = "fill=\"#";
  size_t at = svg.find(kFill, from);
  if (at == std::string::npos) return at;
  size_t valueStart = at + kFill.size() - 1;
  size_t valueEnd = svg.find('"', valueStart);
  if (valueEnd == std::string::npos) return std::string::npos;
  svg.replace(valueStart, valueEnd - valueStart, url);
  return valueStart + url.size();
}

}  // namespace

std::optional<std::string> GradientStrandSvg(std::string_view _svg, const S_HairGradient& _gradient) {
  std::string svg(_svg);
  size_t open = svg.find("<svg");
  size_t openEnd = open == std::string::npos ? open : svg.find('>', open);
  if (openEnd == std::string::npos) return std::nullopt;
  size_t after = ReplaceFill(svg, openEnd, "url(#strandFill)");
  if (after == std::string::npos) return std::nullopt;
  ReplaceFill(svg, after, "url(#strandShade)");  // a lock without a shade keeps one gradient
  svg.insert(openEnd + 1, "<defs>" + Gradient("strandFill", _gradient, 1.0f) +
                              Gradient("strandShade", _gradient, 0.85f) + "</defs>");
  return svg;
}
