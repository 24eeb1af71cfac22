/*
 * Rewrites the text of a plain SVG picture so that its flat colours become vertical gradients. The
 * height is read first because the gradients span it. One pass over the fills and one over the
 * strokes then swap quoted six-digit colours for references and collect the gradient definitions,
 * which go in behind the opening tag last. A picture without a usable height or such a colour
 * gives nullopt, so a caller needs a fallback.
 */
#include "game/characters/hair_gradient_svg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::string Hex(const engine::Color& c) {
  auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

bool IsHexColour(std::string_view v) {
  return v.size() == 7 && v[0] == '#' &&
         std::all_of(v.begin() + 1, v.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// The picture's height in its own units: the viewBox's, else the height attribute; 0 when neither.
float PictureHeight(const std::string& svg, size_t open, size_t openEnd) {
  std::string tag = svg.substr(open, openEnd - open);
  if (size_t vb = tag.find("viewBox=\""); vb != std::string::npos) {
    float x, y, w, h;
    // The four numbers must be parted by white space; with commas the scan stops early and the
    // height attribute is tried instead.
    if (std::sscanf(tag.c_str() + vb + 9, "%f %f %f %f", &x, &y, &w, &h) == 4 && h > 0) return h;
  }
  if (size_t ht = tag.find(" height=\""); ht != std::string::npos)
    return std::strtof(tag.c_str() + ht + 9, nullptr);
  return 0;
}

}  // namespace

std::optional<std::string> GradientStrandSvg(std::string_view _svg, const S_HairGradient& _gradient) {
  std::string svg(_svg);
  size_t open = svg.find("<svg");
  size_t openEnd = open == std::string::npos ? open : svg.find('>', open);
  if (openEnd == std::string::npos) return std::nullopt;
  float height = PictureHeight(svg, open, openEnd);
  // Written as a negation so that NaN is refused along with zero and negative heights.
  if (!(height > 0)) return std::nullopt;

  // Every fill="#rrggbb" and stroke="#rrggbb" after the <svg> tag points at its colour's gradient.
  std::map<std::string, std::string> gradientOf;  // colour -> gradient id
  std::string defs;
  for (const std::string attribute : {"fill=\"", "stroke=\""}) {
    for (size_t at = svg.find(attribute, openEnd); at != std::string::npos;
         at = svg.find(attribute, at + 1)) {
      size_t value = at + attribute.size();
      // Named colours, three-digit colours, none and url(...) stay as they are.
      if (value + 7 > svg.size() || !IsHexColour(std::string_view(svg).substr(value, 7)) ||
          svg[value + 7] != '"')
        continue;
      std::string colour = svg.substr(value, 7);
      // The map is keyed by the text, so a colour used by ten shapes gets one gradient; the first
      // id is strandGradient0.
      auto [it, added] = gradientOf.try_emplace(colour, "strandGradient" + std::to_string(gradientOf.size()));
      if (added) {
        engine::Color c = engine::Color::FromHex(colour.c_str());
        defs += "<linearGradient id=\"" + it->second +
                "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" +
                std::to_string(height) + "\"><stop offset=\"0%\" stop-color=\"" + Hex(c * _gradient.mc_root) +
                "\"/><stop offset=\"100%\" stop-color=\"" + Hex(c * _gradient.mc_tip) +
                "\"/></linearGradient>";
      }
      svg.replace(value, 7, "url(#" + it->second + ")");
    }
  }
  if (gradientOf.empty()) return std::nullopt;
  // Inserted last: the replacements all lie behind openEnd, so that position still holds here.
  svg.insert(openEnd + 1, "<defs>" + defs + "</defs>");
  return svg;
}
