/*
 * Turns the tab-separated text of the localisation table into codes and entries, and answers
 * lookups on them. Parse cuts the text into lines, reads row 0 into codes, then walks the other
 * rows and joins the current category prefix to each key. Position ties the two together: texts[i]
 * of an entry belongs to codes[i], and both come from cell i + 2 of their line. Cells are views
 * into the caller's text until they are copied into an entry, so that text need only live through
 * Parse.
 */
#include "framework/ui/locale_table.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/log.h"

namespace Zelk::SDK::UI {
namespace {

// Highest language code a column may carry; 43 ("unknown") is no language of its own.
constexpr int kLastLanguageCode = 42;

// Neighbouring separators keep the empty part between them, so column numbers hold: "a\t\tb" gives
// "a", "", "b". Empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// The number must fill the whole cell once spaces are trimmed: " 10 " gives 10, while "10a", an
// empty cell or a value too large for int gives -1. A minus sign is accepted, so Parse still
// checks the range.
int ParseCode(std::string_view cell) {
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  int value = -1;
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) return -1;
  return value;
}

}  // namespace

LocaleTable LocaleTable::Parse(std::string_view text) {
  LocaleTable table;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }

  // Row 0: the language codes. A first row without a single code is taken as a missing header: without
  // it no column can be given a language, so the table offers none.
  std::vector<std::string_view> header =
      lines.empty() ? std::vector<std::string_view>{} : Split(lines[0], '\t');
  std::set<int> seen;
  for (size_t c = 2; c < header.size(); ++c) {
    int code = ParseCode(header[c]);
    if (code < 0 || code > kLastLanguageCode) {
      engine::LogWarning("Locales: table header column ", c, " holds \"", header[c],
                         "\", not a language code 0..", kLastLanguageCode, "; the column is ignored");
      code = -1;
    } else if (!seen.insert(code).second) {
      engine::LogWarning("Locales: table header repeats language ", code, " in column ", c,
                         "; the first column is used");
      code = -1;
    }
    // An ignored column keeps its place as -1, or later columns would shift: cells 2 to 4 holding
    // 10, x, 14 give {10, -1, 14}, and 14 stays at index 2.
    table.codes.push_back(code);
  }
  if (seen.empty()) {
    engine::LogError("Locales: the table has no header of language codes; no language is available");
    table.codes.clear();
    return table;
  }

  std::string prefix;
  std::set<std::string, std::less<>> keys;
  for (size_t row = 1; row < lines.size(); ++row) {
    if (IsBlank(lines[row])) continue;
    std::vector<std::string_view> cells = Split(lines[row], '\t');
    // A filled column 0 makes the row a category: its other cells are ignored, and the prefix
    // holds until the next such row.
    if (!cells[0].empty()) {
      prefix = std::string(cells[0]);
      continue;
    }
    if (cells.size() < 2 || cells[1].empty()) {
      engine::LogWarning("Locales: table line ", row + 1, " has texts but no key; it is ignored");
      continue;
    }
    Entry entry{prefix + std::string(cells[1]), {}};
    if (keys.contains(entry.key)) {
      engine::LogWarning("Locales: table line ", row + 1, " repeats the key \"", entry.key,
                         "\"; the first one is used");
      continue;
    }
    if (cells.size() < header.size()) {
      engine::LogWarning("Locales: table line ", row + 1, " (\"", entry.key, "\") has ", cells.size(),
                         " columns of ", header.size(), "; the missing texts read as English");
    }
    // Each entry gets exactly one text per code. With three languages and a row of four cells, the
    // third text is empty; cells beyond the header are dropped.
    for (size_t c = 0; c < table.codes.size(); ++c) {
      entry.texts.emplace_back(c + 2 < cells.size() ? cells[c + 2] : std::string_view{});
    }
    // The key is copied here before the move below empties the entry.
    keys.insert(entry.key);
    table.entries.push_back(std::move(entry));
  }
  return table;
}

int LocaleTable::ColumnOf(int languageCode) const {
  // Without this test, -1 would match the first ignored column, which also holds -1.
  if (languageCode < 0) return -1;
  auto it = std::find(codes.begin(), codes.end(), languageCode);
  return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

const LocaleTable::Entry* LocaleTable::Find(std::string_view key) const {
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace Zelk::SDK::UI
