/*
 * Finds the first <svg> start tag by plain text search and reads a size from its attributes,
 * without building an XML tree. The viewBox is tried first; if it lacks four numbers or a positive
 * size, width and height are used, and both must be positive.
 */
#include "engine/render/svg_size.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The value of attribute `name` inside one start tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must follow whitespace or start the tag, so a search for "width" skips the one
    // inside "stroke-width".
    bool boundary =
        at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r';
    size_t p = at + name.size();
    while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) ++p;
    if (boundary && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        size_t end = tag.find(tag[p], p + 1);
        if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
      }
      return {};
    }
    at = p;
  }
  return {};
}

// A plain length ("120", "120.5px"); other units and percentages give 0.
float Length(std::string_view text) {
  // strtof needs a terminated string, which a string_view does not promise.
  std::string s(text);
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end == s.c_str()) return 0;
  std::string_view unit(end);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  // "120px" gives 120, while "50%" and "10em" leave another unit and give 0.
  return unit.empty() || unit == "px" ? v : 0;
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svgText) {
  size_t open = std::string_view::npos;
  for (size_t at = svgText.find("<svg"); at != std::string_view::npos; at = svgText.find("<svg", at + 1)) {
    char next = at + 4 < svgText.size() ? svgText[at + 4] : '\0';
    if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>') {
      open = at;
      break;
    }
  }
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = svgText.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = svgText.substr(open + 4, close - open - 4);

  std::string box(Attribute(tag, "viewBox"));
  for (char& c : box) {
    if (c == ',') c = ' ';
  }
  float v[4] = {0, 0, 0, 0};
  const char* p = box.c_str();
  int n = 0;
  for (; n < 4; ++n) {
    char* end = nullptr;
    v[n] = std::strtof(p, &end);
    // No number could be read here, so n stays below 4 and the viewBox is ignored; "0 0 120" stops
    // at n = 3.
    if (end == p) break;
    p = end;
  }
  if (n == 4 && v[2] > 0 && v[3] > 0) return Vec2(v[2], v[3]);

  float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
  if (w > 0 && h > 0) return Vec2(w, h);
  return std::nullopt;
}

}  // namespace engine
