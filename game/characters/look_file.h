// The save file of one client's look: "Section_" + id + ".json" in the data folder, holding the record as
// one line of JSON without spaces.
//
//   files.WriteFile(LookFileName(2), LookToLine(info));
//   LookRead read = LookFromText(*files.ReadFile(LookFileName(2)));
//   if (!read.ok()) LogWarning(LookFileName(2), ": ", read.Describe());
#pragma once
#include <string>
#include <string_view>

#include "game/characters/s_used_character_info.h"

std::string LookFileName(int _id);

// The record as one JSON line (no line break at the end).
std::string LookToLine(const S_UsedCharacterInfo& info);

struct LookRead {
  S_UsedCharacterInfo info;  // the record of the last line when ok()
  int line = 0;              // the line of the fault (1-based), 0 when the fault is the whole file's
  std::string field;         // the first bad field's path, "" when the line itself is at fault
  std::string problem;       // empty when the text held a sound record

  bool ok() const { return problem.empty(); }
  // "line 1, field l_allHair[2].mc_color.r: expected a number"
  std::string Describe() const;
};

// Reads a save file's text. Every line that is not blank must be one whole record; the last one is the
// look. Text without such a line is a fault ("empty").
LookRead LookFromText(std::string_view text);
