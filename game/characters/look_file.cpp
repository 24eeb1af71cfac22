/*
 * Turns a look record into one line of JSON and back. Reading walks the text line by line, parses
 * each and passes it to a RecordReader; the first fault ends the walk with its line and field.
 */
#include "game/characters/look_file.h"

#include "engine/core/log.h"

std::string LookFileName(int _id) {
  return engine::Cat("Section_", _id, ".json");
}

std::string LookToLine(const S_UsedCharacterInfo& info) {
  return DumpLine(ToJson(info));
}

std::string LookRead::Describe() const {
  std::string out;
  if (line > 0) out = engine::Cat("line ", line);
  if (!field.empty()) out += engine::Cat(out.empty() ? "" : ", ", "field ", field);
  return out + (out.empty() ? "" : ": ") + problem;
}

namespace {

bool Blank(std::string_view s) {
  // The carriage return counts as blank, so an empty line ending in CRLF is skipped too.
  return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

LookRead LookFromText(std::string_view text) {
  LookRead result;
  bool any = false;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (Blank(line)) continue;
    any = true;
    // Set before parsing so that every fault below carries its line.
    result.line = number;
    RecordJson j = RecordJson::parse(line, nullptr, false);
    if (j.is_discarded()) {
      result.problem = "not valid JSON";
      return result;
    }
    if (!j.is_object()) {
      result.problem = "not a JSON object";
      return result;
    }
    RecordReader reader;
    // A new record for each line: keys absent here take their defaults, not values from an earlier
    // line.
    S_UsedCharacterInfo info;
    reader.ReadRecord(j, info);
    if (!reader.ok()) {
      result.field = reader.field();
      result.problem = reader.problem();
      return result;
    }
    result.info = std::move(info);
  }
  if (!any) {
    result.line = 0;
    result.problem = "empty";
  }
  return result;
}
