// The user's language from POSIX locale names ("de_DE.UTF-8", "pt_BR", "sr_RS@latin").
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/environment.h"

namespace engine {

struct Locale {
  std::string language = "en";  // lower-case ISO 639 code, two or three letters
  std::string script;           // title-case ISO 15924 code ("Hant"); empty when not given
  std::string region;           // upper-case ISO 3166 code or UN M.49 digits; empty when not given
};

// Parses "ll", "ll_RR", "ll-RR", "ll-Ssss-RR", with an optional ".codeset" and "@modifier". nullopt for
// anything else, including "C" and "POSIX" (which name no language).
std::optional<Locale> ParseLocale(std::string_view name);

// The locale that decides message language: the first set, non-empty one of LC_ALL, LC_MESSAGES, LANG.
// English when none is set or that one names no language ("C", "POSIX", "C.UTF-8").
Locale LocaleFromEnvironment(const EnvLookup& env = RealEnv);

}  // namespace engine
