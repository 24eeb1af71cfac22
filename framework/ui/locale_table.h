// The localisation table as text: one row per line, columns separated by tabs.
//
//   <label>      <label>     10         14        ...     row 0: language codes from column 2 on
//   settings                                              a category: the prefix of the keys below
//                music       Music      Musique   ...     an entry: key "settingsmusic"
//
// Lines end in "\r\n" (a bare "\n" is read the same). Cells hold plain text without tabs or line
// breaks, so nothing is quoted. Parse never fails: a damaged table gives what can be read, and each
// fault (no header, a bad or repeated language code, a row shorter than the header, a repeated key, an
// entry without a key) is logged once with its line number.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::SDK::UI {

struct LocaleTable {
  struct Entry {
    std::string key;                 // category prefix + column 1
    std::vector<std::string> texts;  // one per header language, "" where the row has no cell
  };
  // The language code of each language column, in table order (column 2 + index). A column whose code
  // could not be read holds -1 and never matches a language.
  std::vector<int> codes;
  std::vector<Entry> entries;

  static LocaleTable Parse(std::string_view text);

  // The column index (into `codes` and `Entry::texts`) of a language code, or -1.
  int ColumnOf(int languageCode) const;
  const Entry* Find(std::string_view key) const;
};

}  // namespace Zelk::SDK::UI
