// The save file of one client's look: "Section_" + id + ".json" in the data folder, holding the record as
// one line of JSON without spaces.
//
//   files.WriteFile(LookFileName(2), LookToLine(info));
//   LookRead read = LookFromText(*files.ReadFile(LookFileName(2)));
//   if (!read.ok()) LogWarning(LookFileName(2), ": ", read.Describe());
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/characters/s_used_character_info.h"

std::string LookFileName(int _id);

// The largest look file read: a client's strands (a few hundred records of about 250 bytes) and seven
// item lists of at most S_ClotherAndDressUsed::kMaxItems records come to well under this.
inline constexpr std::size_t kMaxLookFileBytes = 2u << 20;

// The record as one JSON line (no line break at the end).
std::string LookToLine(const S_UsedCharacterInfo& info);

struct LookRead {
  S_UsedCharacterInfo info;  // the look read, its bad fields at their defaults
  bool readable = false;     // a record was found: `info` holds what of it could be read
  int line = 0;              // the line of the first fault (1-based), 0 when the fault is the whole file's
  std::string field;         // the first bad field's path, "" when the line itself is at fault
  std::string problem;       // empty when the text held a sound record
  std::vector<RecordFault> faults;  // every bad field of the record read (the first is field/problem)

  bool ok() const { return problem.empty(); }
  // "line 1, field l_allHair[2].mc_color.r: expected a number"
  std::string Describe() const;
};

// Reads a save file's text. The look is the last line that is a JSON object; later lines that are not
// (a write cut short) are a fault, earlier ones are older looks and are not read. Its fields are read
// one by one over `base`: a missing field keeps the base's value, a bad one too (each is a fault). Text
// without a record is a fault ("empty", or the last line's problem) with `readable` false.
LookRead LookFromText(std::string_view text, const S_UsedCharacterInfo& base = {});
