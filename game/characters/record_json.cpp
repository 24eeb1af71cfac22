/*
 * Converts floats, colours, vectors and rotations to JSON and reads values back with type and
 * range checks. A bad value does not stop RecordReader: Fail records it under the current path and
 * the target keeps what it held. Push and Pop maintain that path as reading goes into nested
 * values, so every Push needs its Pop.
 */
#include "game/characters/record_json.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"

RecordJson ToJson(float v) {
  // JSON has no way to write NaN or infinity.
  if (!std::isfinite(v)) {
    engine::LogError("saved look: a float that is not a number (", v, ") is written as 0");
    return RecordJson(0.0);
  }
  // The shortest text that reads back as this float, held as the double that text names, so the file
  // says 0.8 and not 0.800000011920929. The check guards the rare text whose double rounds to a
  // different float; the float's own double is exact then.
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, v);
  double d = 0;
  auto parsed = std::from_chars(text, written.ptr, d);
  // The signs are compared separately because -0.0 == 0.0 holds, so the value test alone would not
  // notice a lost minus.
  if (written.ec != std::errc() || parsed.ec != std::errc() || static_cast<float>(d) != v ||
      std::signbit(d) != std::signbit(v)) {
    d = static_cast<double>(v);
  }
  return RecordJson(d);
}

RecordJson ToJson(const engine::Color& c) {
  RecordJson j = RecordJson::object();
  j["r"] = ToJson(c.r);
  j["g"] = ToJson(c.g);
  j["b"] = ToJson(c.b);
  j["a"] = ToJson(c.a);
  return j;
}

RecordJson ToJson(const engine::Vec3& p) {
  RecordJson j = RecordJson::object();
  j["x"] = ToJson(p.x);
  j["y"] = ToJson(p.y);
  j["z"] = ToJson(p.z);
  return j;
}

RecordJson ToJson(const engine::Quat& q) {
  RecordJson j = RecordJson::object();
  j["x"] = ToJson(q.x);
  j["y"] = ToJson(q.y);
  j["z"] = ToJson(q.z);
  j["w"] = ToJson(q.w);
  return j;
}

std::string DumpLine(const RecordJson& j) {
  // Indent -1 keeps everything on one line, which the look file's line-by-line reading depends on.
  // Invalid UTF-8 in a string is replaced rather than throwing.
  return j.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

const std::string& RecordReader::field() const {
  static const std::string kNone;
  // The reference points into faults_, so a later Fail that grows the list can invalidate it.
  return faults_.empty() ? kNone : faults_.front().field;
}

const std::string& RecordReader::problem() const {
  static const std::string kNone;
  return faults_.empty() ? kNone : faults_.front().problem;
}

void RecordReader::Read(const RecordJson& object, const char* key, int& out, int min, int max) {
  auto it = object.find(key);
  // A missing key is not a fault; the target keeps its value.
  if (it == object.end()) return;
  Push(key);
  ReadInt(*it, out, min, max);
  Pop();
}

void RecordReader::FailAt(const char* key, std::string problem) {
  Push(key);
  Fail(std::move(problem));
  Pop();
}

void RecordReader::ReadValue(const RecordJson& v, bool& out) {
  if (!v.is_boolean()) return Fail("expected true or false");
  out = v.get<bool>();
}

void RecordReader::ReadInt(const RecordJson& v, int& out, int min, int max) {
  // Unsigned is tested first because the library's is_number_integer is true for unsigned values
  // as well. A number written as 3.0 is stored as floating point and ends in the last branch.
  if (v.is_number_unsigned()) {
    auto n = v.get<std::uint64_t>();
    // A negative max is caught before its cast, which would turn it into a huge limit. Once n is
    // known not to exceed max, the signed cast for the min test cannot overflow.
    if (max < 0 || n > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(n) < min) {
      return Fail(engine::Cat("out of range: ", n));
    }
    out = static_cast<int>(n);
  } else if (v.is_number_integer()) {
    auto n = v.get<std::int64_t>();
    if (n < min || n > max) return Fail(engine::Cat("out of range: ", n));
    out = static_cast<int>(n);
  } else {
    Fail("expected a whole number");
  }
}

void RecordReader::ReadValue(const RecordJson& v, float& out) {
  if (!v.is_number()) return Fail("expected a number");
  // Below this a double rounds to a finite float (the largest float's text reads a little above it).
  constexpr double kFloatLimit = 0x1.ffffffp127;
  double d = v.get<double>();
  // Negated so that NaN is refused along with values that are too large.
  if (!(std::fabs(d) < kFloatLimit)) return Fail(engine::Cat("too large for a float: ", d));
  out = static_cast<float>(d);
}

void RecordReader::ReadValue(const RecordJson& v, std::string& out) {
  if (!v.is_string()) return Fail("expected text");
  out = v.get<std::string>();
}

void RecordReader::ReadValue(const RecordJson& v, engine::Color& out) {
  // Components are read independently: with a bad r and a good g, r keeps its old value, g is
  // taken, and one fault names r.
  if (!v.is_object()) return Fail("expected an object");
  Read(v, "r", out.r);
  Read(v, "g", out.g);
  Read(v, "b", out.b);
  Read(v, "a", out.a);
}

void RecordReader::ReadValue(const RecordJson& v, engine::Vec3& out) {
  if (!v.is_object()) return Fail("expected an object");
  Read(v, "x", out.x);
  Read(v, "y", out.y);
  Read(v, "z", out.z);
}

void RecordReader::ReadValue(const RecordJson& v, engine::Quat& out) {
  if (!v.is_object()) return Fail("expected an object");
  Read(v, "x", out.x);
  Read(v, "y", out.y);
  Read(v, "z", out.z);
  Read(v, "w", out.w);
}

void RecordReader::Fail(std::string problem) {
  faults_.push_back({path_, std::move(problem)});
}

void RecordReader::Push(const char* key) {
  // Remembers the path's length before the addition, so Pop can cut back to it whatever was added.
  // From "l_allHair[2].mc_color", Pop returns to "l_allHair[2]".
  marks_.push_back(path_.size());
  if (!path_.empty()) path_ += '.';
  path_ += key;
}

void RecordReader::Push(size_t index) {
  marks_.push_back(path_.size());
  path_ += engine::Cat('[', index, ']');
}

void RecordReader::Pop() {
  // Needs an earlier Push still open; marks_ must not be empty here.
  path_.resize(marks_.back());
  marks_.pop_back();
}
