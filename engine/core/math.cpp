/*
 * Parses hex colour text, and compares and blends colours. FromHex and TryParseHtml share HexDigit
 * but differ on bad input: one falls back to white, the other returns false. Both leave alpha at 1
 * when the text has none.
 */
#include "engine/core/math.h"

#include <cstring>

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
  if (!hex || hex[0] != '#') return White();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return White();
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    // For "#ff8000", i = 1 reads '8' and '0': 8 * 16 + 0 = 128, stored as about 0.502.
    int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return White();
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {c[0], c[1], c[2], c[3]};
}

bool Color::TryParseHtml(std::string_view text, Color& out) {
  if (text.size() < 2 || text[0] != '#') return false;
  const std::string_view hex = text.substr(1);
  const size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  // Checks all digits before out is written, so the conversion below never sees -1.
  for (char c : hex)
    if (HexDigit(c) < 0) return false;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < channels; ++i) {
    // Multiplying by 17 repeats a short digit: 'a' is 10 and gives 170, the same as "aa".
    const int x = shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
    v[i] = static_cast<float>(x) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool SameColor(const Color& a, const Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// t is not clamped, so values outside 0..1 run past a or b.
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
