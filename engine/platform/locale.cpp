/*
 * Splits a locale name at '_' or '-' and recognises each part by its length and characters.
 * LocaleFromEnvironment chooses the variable and hands its value to ParseLocale, with the default
 * Locale as fallback. Letter tests and case changes cover ASCII only, so the process locale cannot
 * alter the result.
 */
#include "engine/platform/locale.h"

#include <algorithm>

namespace engine {
namespace {

bool AllOf(std::string_view text, bool (*test)(char)) {
  return std::all_of(text.begin(), text.end(), test);
}
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string CaseAscii(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::optional<Locale> ParseLocale(std::string_view name) {
  // With neither '.' nor '@' present, find_first_of gives npos and substr keeps the whole name.
  name = name.substr(0, name.find_first_of(".@"));
  std::size_t split = name.find_first_of("_-");
  std::string_view language = name.substr(0, split);

  Locale locale;
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsAsciiLetter)) return std::nullopt;
  locale.language = CaseAscii(language, false);
  // The script comes before the region; anything else (variants) is ignored.
  while (split != std::string_view::npos) {
    std::size_t next = name.find_first_of("_-", split + 1);
    std::string_view part = name.substr(split + 1, next == std::string_view::npos ? next : next - split - 1);
    split = next;
    // In "sr-Latn-RS", "Latn" becomes the script and "RS" the region; four letters after a region
    // are skipped.
    if (locale.script.empty() && locale.region.empty() && part.size() == 4 && AllOf(part, IsAsciiLetter)) {
      locale.script = CaseAscii(part.substr(0, 1), true) + CaseAscii(part.substr(1), false);
    } else if (locale.region.empty() && ((part.size() == 2 && AllOf(part, IsAsciiLetter)) ||
                                         (part.size() == 3 && AllOf(part, IsAsciiDigit)))) {
      locale.region = CaseAscii(part, true);
    }
  }
  return locale;
}

Locale LocaleFromEnvironment(const EnvLookup& env) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(variable);
    // The first non-empty variable decides even when it does not parse: LC_ALL=C with LANG=de_DE
    // gives English.
    if (value && value[0] != '\0') return ParseLocale(value).value_or(Locale{});
  }
  return {};
}

}  // namespace engine
