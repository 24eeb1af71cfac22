// Reads the fields of plain answer records out of a parsed JSON object without ever throwing. A field
// that is missing or null keeps the record's default quietly; a field of the wrong type (or a number out
// of range) keeps its default too and is noted: the reader remembers the first such field by its path
// ("Q[0].R[2].L") and how many there were, so one log line can name it.
//
//   FieldReader r;
//   r.Get(object, "SessionPeriod", out.SessionPeriod);
//   r.GetList(object, "Q", out.Q);   // static T::ReadFields(const nlohmann::json&, FieldReader&, T&)
//   if (!r.clean()) LogWarning("answer: ", r.Describe());
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::SDK::Net {

class FieldReader {
 public:
  void Get(const nlohmann::json& object, const char* key, bool& out);
  void Get(const nlohmann::json& object, const char* key, int& out);
  void Get(const nlohmann::json& object, const char* key, std::int64_t& out);
  void Get(const nlohmann::json& object, const char* key, float& out);
  void Get(const nlohmann::json& object, const char* key, std::string& out);

  // A nested record: set when the field holds an object, left empty (and noted) otherwise.
  template <class T>
  void GetRecord(const nlohmann::json& object, const char* key, std::optional<T>& out) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return;
    if (!value->is_object()) return Bad(key, "is not an object");
    Enter(key);
    T::ReadFields(*value, *this, out.emplace());
    Leave();
  }

  // A list of records: each element that is an object becomes one record, in order; any other element
  // is skipped and noted.
  template <class T>
  void GetList(const nlohmann::json& object, const char* key, std::vector<T>& out) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return;
    if (!value->is_array()) return Bad(key, "is not a list");
    out.clear();
    out.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
      const std::string element = std::string(key) + "[" + std::to_string(i) + "]";
      const nlohmann::json& item = (*value)[i];
      if (!item.is_object()) {
        Bad(element, "is not an object");
        continue;
      }
      Enter(element);
      T::ReadFields(item, *this, out.emplace_back());
      Leave();
    }
  }

  // Notes a bad field at the current path.
  void Bad(std::string_view key, std::string_view why);

  bool clean() const { return m_badFields == 0; }
  int badFields() const { return m_badFields; }
  // The path of the first bad field, e.g. "G.SessionPeriod"; empty when every field read well.
  const std::string& firstBadField() const { return m_firstBadField; }
  // "'G.SessionPeriod' is not a whole number (and 2 more bad fields); defaults kept", or empty.
  std::string Describe() const;

 private:
  static const nlohmann::json* Find(const nlohmann::json& object, const char* key);
  void Enter(std::string_view key);
  void Leave();

  std::vector<std::string> m_path;
  std::string m_firstBadField;
  std::string m_firstWhy;
  int m_badFields = 0;
};

}  // namespace Zelk::SDK::Net
