/*
 * Turns a client's look into one line of save text and back. LookFromText splits the text into
 * numbered lines and tries them from the last upwards; the first that parses to a JSON object is
 * read by RecordReader over a copy of the base look, and its faults are passed on in the result.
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
  return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

LookRead LookFromText(std::string_view text, const S_UsedCharacterInfo& base) {
  struct Line {
    int number;
    std::string_view text;
  };
  std::vector<Line> lines;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!Blank(line)) lines.push_back({number, line});
  }
  LookRead result;
  result.info = base;
  // From the last line back: the newest record that still parses is the look.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    // With exceptions turned off, broken text comes back as a discarded value that the next check
    // can name.
    RecordJson j = RecordJson::parse(it->text, nullptr, false);
    const char* problem = j.is_discarded() ? "not valid JSON"
                          : !j.is_object() ? "not a JSON object"
                                           : nullptr;
    if (problem) {
      if (result.problem.empty()) {
        result.line = it->number;
        result.problem = problem;
      }
      continue;
    }
    RecordReader reader;
    reader.ReadRecord(j, result.info);
    result.readable = true;
    result.faults = reader.faults();
    if (result.problem.empty() && !reader.ok()) {
      result.line = it->number;
      result.field = reader.field();
      result.problem = reader.problem();
    }
    return result;
  }
  if (lines.empty()) result.problem = "empty";
  return result;
}
