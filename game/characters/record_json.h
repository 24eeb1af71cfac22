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
// A bad value leaves its field as it is too, and is remembered as a fault; the other fields are read.
#pragma once
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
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
class RecordReader;

namespace record_traits {
template <class T>
concept Record = requires(const RecordJson& j, T& t, RecordReader& r) {
  from_json(j, t, r);
};
template <class T>
struct RecordList : std::false_type {};
template <class T>
struct RecordList<std::vector<T>> : std::bool_constant<Record<T>> {};
}  // namespace record_traits

struct RecordFault {
  std::string field;    // the bad field's path ("l_allHair[3].mc_color")
  std::string problem;  // what was wrong with it
};

class RecordReader {
 public:
  // Lists read with no bound of their own keep at most this many entries.
  static constexpr size_t kMaxListEntries = 1024;

  bool ok() const { return faults_.empty(); }
  // Path of the first bad field ("" for the value read first), and what was wrong with it.
  const std::string& field() const;
  const std::string& problem() const;
  // Every fault, in reading order.
  const std::vector<RecordFault>& faults() const { return faults_; }

  // Reads member `key` of `object` (an object) into `out` when the key is there. A bad value costs only
  // itself: it is recorded as a fault, `out` keeps what it held (its default) and reading goes on. A
  // record is read field by field, each bad field keeping its default; a colour, a point, a rotation or
  // a list of plain values is taken whole or not at all.
  template <class T>
  void Read(const RecordJson& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    Push(key);
    ReadKept(*it, out);
    Pop();
  }
  // A list of at most `maxEntries`. A list of records keeps its first `maxEntries` (the rest are a
  // fault); a longer list of plain values is bad as a whole.
  template <class T>
  void Read(const RecordJson& object, const char* key, std::vector<T>& out, size_t maxEntries) {
    auto it = object.find(key);
    if (it == object.end()) return;
    Push(key);
    if constexpr (kPartial<std::vector<T>>) {
      ReadList(*it, out, maxEntries);
    } else {
      std::vector<T> list = out;
      const size_t before = faults_.size();
      ReadList(*it, list, maxEntries);
      if (faults_.size() == before) out = std::move(list);
    }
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
    ReadList(v, out, kMaxListEntries);
  }

  template <class T>
  requires requires(const RecordJson& j, T& t, RecordReader& r) { from_json(j, t, r); }
  void ReadValue(const RecordJson& v, T& out) {
    if (!v.is_object()) return Fail("expected an object");
    from_json(v, out, *this);
  }

 private:
  // Values read in place, field by field (records and lists of records); others are read whole.
  template <class T>
  static constexpr bool kPartial = record_traits::Record<T> || record_traits::RecordList<T>::value;

  template <class T>
  void ReadKept(const RecordJson& v, T& out) {
    if constexpr (kPartial<T>) {
      ReadValue(v, out);
    } else {
      T value = out;
      const size_t before = faults_.size();
      ReadValue(v, value);
      if (faults_.size() == before) out = std::move(value);
    }
  }

  template <class T>
  void ReadList(const RecordJson& v, std::vector<T>& out, size_t maxEntries) {
    if (!v.is_array()) return Fail("expected a list");
    // Entry i starts as the list's entry i held before, so a bad field of a record keeps that value.
    std::vector<T> list(std::min(v.size(), maxEntries));
    for (size_t i = 0; i < list.size() && i < out.size(); ++i) list[i] = out[i];
    for (size_t i = 0; i < list.size(); ++i) {
      Push(i);
      ReadKept(v[i], list[i]);
      Pop();
    }
    if (v.size() > maxEntries)
      Fail(engine::Cat(v.size(), " entries, more than the ", maxEntries, " it can hold; the first ",
                       maxEntries, " are kept"));
    out = std::move(list);
  }

  void ReadInt(const RecordJson& v, int& out, int min, int max);
  void Fail(std::string problem);
  void Push(const char* key);
  void Push(size_t index);
  void Pop();

  std::string path_;
  std::vector<size_t> marks_;
  std::vector<RecordFault> faults_;
};
