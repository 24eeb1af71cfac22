// Reads the fields of plain answer records out of a parsed JSON object without ever throwing, through
// the engine's reader: a field that is missing or null keeps the record's default quietly; a field of
// the wrong type (or a number out of range) keeps its default too and is noted. Every bad field is
// counted and the first is remembered by its path ("Q[0].R[2].L"), so one log line can name it.
//
//   FieldReader r("TDuvorev_Init");
//   r.Get(object, "SessionPeriod", out.SessionPeriod);
//   r.GetList(object, "Q", out.Q);   // static T::ReadFields(const nlohmann::json&, FieldReader&, T&)
//   if (!r.clean()) LogWarning(r.Describe());
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_reader.h"

namespace Zelk::SDK::Net {

class FieldReader : public engine::JsonReader {
 public:
  explicit FieldReader(std::string source = "answer") : engine::JsonReader(std::move(source), kKeep) {}

  template <class T>
  void Get(const nlohmann::json& object, const char* key, T& out) {
    Read(object, key, out);
  }

  // A nested record: set when the field holds an object, left empty (and noted) otherwise.
  template <class T>
  void GetRecord(const nlohmann::json& object, const char* key, std::optional<T>& out) {
    if (!Has(object, key)) return;
    const nlohmann::json& value = object[key];
    if (!value.is_object()) return Fault(key, "an object", "none");
    Scope at(*this, key);
    T::ReadFields(value, *this, out.emplace());
  }

  // A list of records: each element that is an object becomes one record, in order; any other element
  // is skipped and noted.
  template <class T>
  void GetList(const nlohmann::json& object, const char* key, std::vector<T>& out) {
    if (!Has(object, key)) return;
    const nlohmann::json& value = object[key];
    if (!value.is_array()) return Fault(key, "a list", "the default list");
    out.clear();
    out.reserve(value.size());
    Scope at(*this, key);
    for (std::size_t i = 0; i < value.size(); ++i) {
      Scope index(*this, i);
      if (!value[i].is_object()) {
        Fault("an object", "it is skipped");
        continue;
      }
      T::ReadFields(value[i], *this, out.emplace_back());
    }
  }
};

}  // namespace Zelk::SDK::Net
