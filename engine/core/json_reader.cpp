/*
 * Tracks the path of the value being read and turns bad values into fault lines that name it.
 * Enter and Leave must pair up, because each Leave undoes the latest Enter. Only the first fault
 * is kept in full; later ones just raise the count that Describe reports.
 */
#include "engine/core/json_reader.h"

#include "engine/core/log.h"

namespace engine {

JsonPart JsonReader::Part(const nlohmann::json& object, const char* key) {
  // The part keeps a pointer to this section, so the parsed JSON must outlive it.
  return JsonPart(*this, Section(object, key), key);
}

void JsonReader::Enter(std::string_view key) {
  // The mark is the length before the key is added. From "hair", Enter(3) marks 4 and gives
  // "hair[3]"; Leave cuts back to 4 characters.
  marks_.push_back(path_.size());
  if (!path_.empty()) path_ += '.';
  path_ += key;
}

void JsonReader::Enter(std::size_t index) {
  marks_.push_back(path_.size());
  path_ += Cat('[', index, ']');
}

void JsonReader::Leave() {
  if (marks_.empty()) return;
  path_.resize(marks_.back());
  marks_.pop_back();
}

void JsonReader::Fault(std::string_view key, std::string_view expected, std::string_view usedDefault) {
  Enter(key);
  Fault(expected, usedDefault);
  Leave();
}

void JsonReader::Fault(std::string_view expected, std::string_view usedDefault) {
  if (!Admit()) return;
  const std::string line = Cat(source_, ": '", path_, "' expected ", expected, "; using ", usedDefault);
  if (faults_++ == 0) {
    firstField_ = path_;
    firstExpected_ = expected;
    firstLine_ = line;
  }
  // The path is recorded only when logging once per field; insert reports false for a repeat,
  // which silences the warning but still counts the fault.
  if (mode_ == kLog && (!once_ || logged_.insert(path_).second)) LogWarning(line);
}

std::string JsonReader::Describe() const {
  if (faults_ == 0) return {};
  if (faults_ == 1) return firstLine_;
  return Cat(firstLine_, " (and ", faults_ - 1, faults_ == 2 ? " more fault)" : " more faults)");
}

std::string JsonReader::RangeText(int min, int max) {
  return Cat("a whole number from ", min, " to ", max);
}

std::string JsonReader::Shown(float v) {
  return Cat(v);
}
std::string JsonReader::Shown(int v) {
  return Cat(v);
}
std::string JsonReader::Shown(std::int64_t v) {
  return Cat(v);
}
std::string JsonReader::Shown(bool v) {
  return v ? "true" : "false";
}
std::string JsonReader::Shown(const std::string& v) {
  return Cat('"', v, '"');
}
std::string JsonReader::Shown(Vec2 v) {
  return Cat('(', v.x, ", ", v.y, ')');
}
std::string JsonReader::Shown(const Color& c) {
  return Cat("rgba(", c.r, ", ", c.g, ", ", c.b, ", ", c.a, ')');
}

}  // namespace engine
