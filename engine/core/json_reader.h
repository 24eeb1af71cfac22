// Reads fields out of parsed JSON without ever throwing: a field that is missing keeps its default
// quietly; a field of the wrong type or out of range keeps its default too and is a fault, told in one
// form everywhere:
//
//   instruments_wash.json: 'towel.at' expected a pair of numbers; using (0.4, -0.2)
//
// (the source, the key's path, what was expected, the default used). A reader either logs each fault as
// a warning (scene data: the scene opens on its defaults) or only keeps them (records, answers: the
// caller decides, e.g. sets a save file aside, and logs Describe() once). Both work on nlohmann::json and
// nlohmann::ordered_json.
//
//   engine::JsonReader in("salon_scene.json");
//   const json& radio = in.Section(data, "radio");
//   engine::Vec2 at = in.Pair(radio, "at", {1.2f, 0.3f});
//
//   engine::JsonReader r("Section_3.json", engine::JsonReader::kKeep);
//   r.Read(object, "m_idPupil", look.m_idPupil, 0, 9);
//   if (!r.clean()) LogWarning(r.Describe());
#pragma once
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class JsonPart;

class JsonReader {
 public:
  enum Mode {
    kLog,   // every fault is logged as a warning as it is found
    kKeep,  // faults are only kept; the caller logs Describe()
  };

  explicit JsonReader(std::string source, Mode mode = kLog) : source_(std::move(source)), mode_(mode) {}

  const std::string& source() const { return source_; }

  // After the first fault every read does nothing (a record read whole or not at all).
  void StopAtFirstFault() { stopAtFirst_ = true; }
  // A field read again and again (one per frame built) is logged the first time only.
  void LogEachFieldOnce() { once_ = true; }

  // --- values with a default ---
  template <class J>
  const J& Section(const J& object, const char* key) {
    static const J empty = J::object();
    const J* v = Find(object, key);
    if (v && v->is_object()) return *v;
    if (v) Fault(key, "an object", "an empty one");
    return empty;
  }
  template <class J>
  J List(const J& object, const char* key) {
    const J* v = Find(object, key);
    if (v && v->is_array()) return *v;
    if (v) Fault(key, "a list", "an empty one");
    return J::array();
  }
  template <class J>
  float Number(const J& object, const char* key, float fallback) {
    Read(object, key, fallback);
    return fallback;
  }
  template <class J>
  int Int(const J& object, const char* key, int fallback, int min = INT_MIN, int max = INT_MAX) {
    Read(object, key, fallback, min, max);
    return fallback;
  }
  template <class J>
  bool Bool(const J& object, const char* key, bool fallback) {
    Read(object, key, fallback);
    return fallback;
  }
  template <class J>
  std::string Text(const J& object, const char* key, std::string fallback) {
    Read(object, key, fallback);
    return fallback;
  }
  // [x, y]
  template <class J>
  Vec2 Pair(const J& object, const char* key, Vec2 fallback) {
    Read(object, key, fallback);
    return fallback;
  }
  // Every element text; the default when any element is not.
  template <class J>
  std::vector<std::string> Texts(const J& object, const char* key, std::vector<std::string> fallback) {
    Read(object, key, fallback);
    return fallback;
  }
  // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  template <class J>
  Color Colour(const J& object, const char* key, Color fallback) {
    const J* v = Find(object, key);
    if (!v || !Admit()) return fallback;
    Color c = fallback;
    if (!v->is_string() || !Color::TryParseHtml(v->template get<std::string>(), c))
      Fault(key, "a colour \"#rrggbb\"", Shown(fallback));
    return c;
  }

  // The object under `key` read as a part of its own, its warnings naming "key.field".
  JsonPart Part(const nlohmann::json& object, const char* key);

  // Whether `key` holds a value (not null).
  template <class J>
  bool Has(const J& object, const char* key) const {
    return Find(object, key) != nullptr;
  }

  // --- reading into a field: `out` keeps its value (the default) when the key is missing or bad ---
  template <class J, class T>
  void Read(const J& object, const char* key, T& out) {
    const J* v = Find(object, key);
    if (!v || !Admit()) return;
    Enter(key);
    ReadValue(*v, out);
    Leave();
  }
  // A whole number that must lie in [min, max].
  template <class J>
  void Read(const J& object, const char* key, int& out, int min, int max) {
    const J* v = Find(object, key);
    if (!v || !Admit()) return;
    Enter(key);
    ReadInt(*v, out, min, max);
    Leave();
  }

  // The value itself (at the current path).
  template <class J>
  void ReadValue(const J& v, bool& out) {
    if (v.is_boolean())
      out = v.template get<bool>();
    else
      Fault("true or false", Shown(out));
  }
  template <class J>
  void ReadValue(const J& v, int& out) {
    ReadInt(v, out, INT_MIN, INT_MAX);
  }
  template <class J>
  void ReadValue(const J& v, std::int64_t& out) {
    if (v.is_number_unsigned() && v.template get<std::uint64_t>() > std::uint64_t(INT64_MAX))
      Fault("a whole number in range", Shown(out));
    else if (v.is_number_integer())
      out = v.template get<std::int64_t>();
    else
      Fault("a whole number", Shown(out));
  }
  template <class J>
  void ReadValue(const J& v, float& out) {
    const double d = v.is_number() ? v.template get<double>() : 0.0;
    if (!v.is_number())
      Fault("a number", Shown(out));
    else if (!FitsFloat(d))
      Fault("a number a float can hold", Shown(out));
    else
      out = static_cast<float>(d);
  }
  template <class J>
  void ReadValue(const J& v, std::string& out) {
    if (v.is_string())
      out = v.template get<std::string>();
    else
      Fault("text", Shown(out));
  }
  template <class J>
  void ReadValue(const J& v, Vec2& out) {
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
        FitsFloat(v[0].template get<double>()) && FitsFloat(v[1].template get<double>()))
      out = {v[0].template get<float>(), v[1].template get<float>()};
    else
      Fault("a pair of numbers", Shown(out));
  }
  // {"r":..,"g":..,"b":..,"a":..} (text colours: Colour()).
  template <class J>
  void ReadValue(const J& v, Color& out) {
    if (!v.is_object()) return Fault("an object", Shown(out));
    Read(v, "r", out.r);
    Read(v, "g", out.g);
    Read(v, "b", out.b);
    Read(v, "a", out.a);
  }
  // {"x":..,"y":..,"z":..}
  template <class J>
  void ReadValue(const J& v, Vec3& out) {
    if (!v.is_object()) return Fault("an object", "the default");
    Read(v, "x", out.x);
    Read(v, "y", out.y);
    Read(v, "z", out.z);
  }
  // {"x":..,"y":..,"z":..,"w":..}
  template <class J>
  void ReadValue(const J& v, Quat& out) {
    if (!v.is_object()) return Fault("an object", "the default");
    Read(v, "x", out.x);
    Read(v, "y", out.y);
    Read(v, "z", out.z);
    Read(v, "w", out.w);
  }
  // A list: taken whole when every element reads well, else the default list stays.
  template <class J, class T>
  void ReadValue(const J& v, std::vector<T>& out) {
    if (!v.is_array()) return Fault("a list", "the default list");
    const int before = faults_;
    std::vector<T> list(v.size());
    for (std::size_t i = 0; i < list.size() && Admit(); ++i) {
      Enter(i);
      ReadValue(v[i], list[i]);
      Leave();
    }
    if (faults_ == before) out = std::move(list);
  }
  // A record type S with `void from_json(const J&, S&, engine::JsonReader&)` beside it.
  template <class J, class T>
  requires requires(const J& j, T& t, JsonReader& r) { from_json(j, t, r); }
  void ReadValue(const J& v, T& out) {
    if (!v.is_object()) return Fault("an object", "the default");
    from_json(v, out, *this);
  }

  // --- where the reader is: keys and indices of the records being read ---
  void Enter(std::string_view key);
  void Enter(std::size_t index);
  void Leave();
  // Enters on construction, leaves on destruction.
  class Scope {
   public:
    template <class K>
    Scope(JsonReader& r, K key) : r_(r) {
      r_.Enter(key);
    }
    ~Scope() { r_.Leave(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonReader& r_;
  };

  // --- faults ---
  // A fault at member `key` of the current path, or at the current path itself.
  void Fault(std::string_view key, std::string_view expected, std::string_view usedDefault);
  void Fault(std::string_view expected, std::string_view usedDefault);

  bool clean() const { return faults_ == 0; }
  int faults() const { return faults_; }
  // The first fault's path ("l_allHair[3].mc_color.g"; "" for the value read first) and what it expected.
  const std::string& firstField() const { return firstField_; }
  const std::string& firstExpected() const { return firstExpected_; }
  // "<source>: '<path>' expected <what>; using <default>", "(and N more faults)" after it; empty when clean.
  std::string Describe() const;

  // How a default shows in a warning.
  static std::string Shown(float v);
  static std::string Shown(int v);
  static std::string Shown(std::int64_t v);
  static std::string Shown(bool v);
  static std::string Shown(const std::string& v);
  static std::string Shown(Vec2 v);
  static std::string Shown(const Color& c);

  // Below this a double rounds to a finite float (the largest float's text reads a little above it).
  static bool FitsFloat(double d) { return d == d && (d < 0 ? -d : d) < 0x1.ffffffp127; }

 private:
  template <class J>
  const J* Find(const J& object, const char* key) const {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
  }
  template <class J>
  void ReadInt(const J& v, int& out, int min, int max) {
    const std::string range = min == INT_MIN && max == INT_MAX ? "a whole number" : RangeText(min, max);
    if (v.is_number_unsigned()) {
      const std::uint64_t n = v.template get<std::uint64_t>();
      if (max < 0 || n > static_cast<std::uint64_t>(max)) return Fault(range, Shown(out));
      if (static_cast<std::int64_t>(n) < min) return Fault(range, Shown(out));
      out = static_cast<int>(n);
    } else if (v.is_number_integer()) {
      const std::int64_t n = v.template get<std::int64_t>();
      if (n < min || n > max) return Fault(range, Shown(out));
      out = static_cast<int>(n);
    } else {
      Fault(range, Shown(out));
    }
  }
  static std::string RangeText(int min, int max);
  bool Admit() const { return !(stopAtFirst_ && faults_ > 0); }

  std::string source_;
  Mode mode_;
  bool stopAtFirst_ = false;
  bool once_ = false;
  std::set<std::string> logged_;
  std::string path_;
  std::vector<std::size_t> marks_;
  int faults_ = 0;
  std::string firstField_;
  std::string firstExpected_;
  std::string firstLine_;
};

// One object of a file read through its reader: the same getters without the object argument, and
// every warning names the key under the part's path ("towel.at").
//
//   engine::JsonPart towel = in.Part(data, "towel");
//   Vec2 at = towel.Pair("at", {0.4f, -0.2f});
class JsonPart {
 public:
  JsonPart(JsonReader& reader, const nlohmann::json& object, std::string path)
      : reader_(&reader), object_(&object), path_(std::move(path)) {}

  const nlohmann::json& object() const { return *object_; }
  const std::string& path() const { return path_; }
  JsonReader& reader() const { return *reader_; }
  bool Has(const char* key) const { return reader_->Has(*object_, key); }

  float Number(const char* key, float fallback) const { return At()->Number(*object_, key, fallback); }
  int Int(const char* key, int fallback) const { return At()->Int(*object_, key, fallback); }
  bool Bool(const char* key, bool fallback) const { return At()->Bool(*object_, key, fallback); }
  std::string Text(const char* key, std::string fallback) const {
    return At()->Text(*object_, key, fallback);
  }
  Vec2 Pair(const char* key, Vec2 fallback) const { return At()->Pair(*object_, key, fallback); }
  Color Colour(const char* key, Color fallback) const { return At()->Colour(*object_, key, fallback); }
  std::vector<std::string> Texts(const char* key, std::vector<std::string> fallback) const {
    return At()->Texts(*object_, key, std::move(fallback));
  }
  const nlohmann::json& Section(const char* key) const { return At()->Section(*object_, key); }
  nlohmann::json List(const char* key) const { return At()->List(*object_, key); }
  // The object under `key` as a part of its own ("towel.foam").
  JsonPart Part(const char* key) const { return JsonPart(*reader_, Section(key), path_ + "." + key); }
  // A fault at `key` of this part (a check across fields, or a key that must be there).
  void Fault(const char* key, std::string_view expected, std::string_view usedDefault) const {
    At()->Fault(key, expected, usedDefault);
  }

 private:
  // The reader standing at this part's path until the end of the expression that asked for it.
  class Here {
   public:
    explicit Here(const JsonPart& p) : r_(*p.reader_) { r_.Enter(p.path_); }
    ~Here() { r_.Leave(); }
    Here(const Here&) = delete;
    Here& operator=(const Here&) = delete;
    JsonReader* operator->() const { return &r_; }

   private:
    JsonReader& r_;
  };
  Here At() const { return Here(*this); }

  JsonReader* reader_;
  const nlohmann::json* object_;
  std::string path_;
};

}  // namespace engine
