/*
 * Reads typed values through Find, which treats missing and null alike, and reports mismatches
 * through Bad. Each Get writes `out` only after its checks pass, which is what keeps the caller's
 * default intact. Enter and Leave maintain the path that Bad joins into the field's name, so they
 * must stay paired around a nested read.
 */
#include "framework/net/json_fields.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace Zelk::SDK::Net {

using nlohmann::json;

const json* FieldReader::Find(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  // The returned pointer refers into `object` and is valid only while that JSON value lives
  // unchanged.
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void FieldReader::Enter(std::string_view key) {
  m_path.emplace_back(key);
}

void FieldReader::Leave() {
  if (!m_path.empty()) m_path.pop_back();
}

void FieldReader::Bad(std::string_view key, std::string_view why) {
  // Later bad fields are only counted. The first one's path is joined right away, because m_path
  // changes as reading goes on.
  if (m_badFields++ > 0) return;
  m_firstBadField.clear();
  for (const std::string& part : m_path) m_firstBadField += part + ".";
  m_firstBadField += key;
  m_firstWhy = why;
}

std::string FieldReader::Describe() const {
  if (m_badFields == 0) return {};
  std::string text = "'" + m_firstBadField + "' " + m_firstWhy;
  if (m_badFields > 1) text += engine::Cat(" (and ", m_badFields - 1, " more bad fields)");
  return text + "; defaults kept";
}

void FieldReader::Get(const json& object, const char* key, bool& out) {
  const json* value = Find(object, key);
  if (!value) return;
  if (value->is_boolean()) {
    out = value->get<bool>();
  } else {
    Bad(key, "is not true/false");
  }
}

void FieldReader::Get(const json& object, const char* key, std::int64_t& out) {
  const json* value = Find(object, key);
  if (!value) return;
  // The library holds large positive numbers as unsigned: 9223372036854775808 is an integer to it
  // but would turn negative in an int64, so it is refused. 5.0 is a float and is refused too.
  if (value->is_number_integer() &&
      (value->is_number_unsigned()
           ? value->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())
           : true)) {
    out = value->get<std::int64_t>();
  } else {
    Bad(key, "is not a whole number");
  }
}

void FieldReader::Get(const json& object, const char* key, int& out) {
  const json* value = Find(object, key);
  if (!value) return;
  std::int64_t wide = out;
  // A separate reader does the wide read, so a wrong type is counted once here and not twice.
  // 3000000000 passes the probe but exceeds the int range and is noted below.
  FieldReader probe;
  probe.Get(object, key, wide);
  if (!probe.clean() || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    Bad(key, "is not a whole number in range");
    return;
  }
  out = static_cast<int>(wide);
}

void FieldReader::Get(const json& object, const char* key, float& out) {
  const json* value = Find(object, key);
  if (!value) return;
  // NaN stands for a wrong type, so the finite check below covers both cases. 1e39 is finite as a
  // double but too large for a float.
  const double number = value->is_number() ? value->get<double>() : std::nan("");
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Bad(key, "is not a number");
    return;
  }
  out = static_cast<float>(number);
}

void FieldReader::Get(const json& object, const char* key, std::string& out) {
  const json* value = Find(object, key);
  if (!value) return;
  if (value->is_string()) {
    out = value->get<std::string>();
  } else {
    Bad(key, "is not text");
  }
}

}  // namespace Zelk::SDK::Net
