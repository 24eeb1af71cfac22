// Vector, quaternion and colour types shared by every layer. Scene units: the camera shows 2 units from
// the bottom to the top of the screen; +z points into the screen (the forward axis of touch ray casts).
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA in 0..1. Multiplying two colours tints.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#rrggbb" or "#rrggbbaa"; anything else reads as white.
  static Color FromHex(const char* hex);
  // An HTML colour: "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; false (and `out` unchanged) for anything
  // else.
  static bool TryParseHtml(std::string_view text, Color& out);

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  Vec4 vec() const { return {r, g, b, a}; }
};

// Two colours count as equal when the squared distance of their four components is below 1e-10.
bool SameColor(const Color& a, const Color& b);
Color Lerp(const Color& a, const Color& b, float t);

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace engine
