// JSON for the saved records of a client's look: writing helpers that keep the records' field order and
// give floats back bit for bit, and a reader that checks every field's type and remembers the first bad
// field by its path ("l_allHair[3].mc_color.g"). Nothing here throws.
//
// A record type S provides, next to its declaration:
//   void to_json(RecordJson& j, const S& v);                      // j becomes an object, fields in order
//   void from_json(const RecordJson& j, S& v, RecordReader& r);   // j is an object; read each field
//
//   RecordReader reader;
//   S value;
//   reader.ReadRecord(json, value);
//   if (!reader.ok()) LogWarning("bad ", reader.field(), ": ", reader.problem());
//
// A missing key leaves the field as it is (records start at their defaults); an unknown key is ignored.
#pragma once
#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

using RecordJson = nlohmann::ordered_json;

// --- writing ---
// A number that reads back as exactly `v`, written in the fewest digits. Not-a-number and infinities
// cannot be written in JSON and would make the whole file unreadable, so they are written as 0 (logged).
RecordJson ToJson(float v);
// {"r":..,"g":..,"b":..,"a":..}
RecordJson ToJson(const engine::Color& c);
// {"x":..,"y":..,"z":..}
RecordJson ToJson(const engine::Vec3& p);
// {"x":..,"y":..,"z":..,"w":..}
RecordJson ToJson(const engine::Quat& q);

// Whole numbers, booleans, text and records (through their to_json).
template <class T>
RecordJson ToJson(const T& v) {
  return RecordJson(v);
}

template <class T>
RecordJson ToJson(const std::vector<T>& list) {
  RecordJson out = RecordJson::array();
  for (const T& v : list) out.push_back(ToJson(v));
  return out;
}

// One line of JSON without spaces. Text that is not valid UTF-8 is written with replacement characters
// instead of failing.
std::string DumpLine(const RecordJson& j);

// --- reading ---
class RecordReader {
 public:
  bool ok() const { return problem_.empty(); }
  // Path of the first bad field ("" for the value read first), and what was wrong with it.
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

  // Reads member `key` of `object` (an object) into `out` when the key is there. After the first fault
  // every read does nothing.
  template <class T>
  void Read(const RecordJson& object, const char* key, T& out) {
    if (!ok()) return;
    auto it = object.find(key);
    if (it == object.end()) return;
    Push(key);
    ReadValue(*it, out);
    Pop();
  }
  // A whole number that must lie in [min, max].
  void Read(const RecordJson& object, const char* key, int& out, int min, int max);

  // Reads a record: `value` must be an object.
  template <class T>
  void ReadRecord(const RecordJson& value, T& out) {
    ReadValue(value, out);
  }

  // Records a fault at member `key` of the value being read (checks across fields).
  void FailAt(const char* key, std::string problem);

  void ReadValue(const RecordJson& v, bool& out);
  void ReadValue(const RecordJson& v, int& out) { ReadInt(v, out, INT_MIN, INT_MAX); }
  void ReadValue(const RecordJson& v, float& out);
  void ReadValue(const RecordJson& v, std::string& out);
  void ReadValue(const RecordJson& v, engine::Color& out);
  void ReadValue(const RecordJson& v, engine::Vec3& out);
  void ReadValue(const RecordJson& v, engine::Quat& out);

  template <class T>
  void ReadValue(const RecordJson& v, std::vector<T>& out) {
    if (!v.is_array()) return Fail("expected a list");
    std::vector<T> list(v.size());
    for (size_t i = 0; i < list.size() && ok(); ++i) {
      Push(i);
      ReadValue(v[i], list[i]);
      Pop();
    }
    if (ok()) out = std::move(list);
  }

  template <class T>
  requires requires(const RecordJson& j, T& t, RecordReader& r) { from_json(j, t, r); }
  void ReadValue(const RecordJson& v, T& out) {
    if (!v.is_object()) return Fail("expected an object");
    from_json(v, out, *this);
  }

 private:
  void ReadInt(const RecordJson& v, int& out, int min, int max);
  void Fail(std::string problem);
  void Push(const char* key);
  void Push(size_t index);
  void Pop();

  std::string path_;
  std::vector<size_t> marks_;
  std::string field_;
  std::string problem_;
};
