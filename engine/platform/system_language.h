// The platform's numbering of device languages, as the framework and the game's texts use it:
// 0 Afrikaans, 1 Arabic, 2 Basque, 3 Belarusian, 4 Bulgarian, 5 Catalan, 6 Chinese, 7 Czech, 8 Danish,
// 9 Dutch, 10 English, 11 Estonian, 12 Faroese, 13 Finnish, 14 French, 15 German, 16 Greek, 17 Hebrew,
// 18 Hungarian, 19 Icelandic, 20 Indonesian, 21 Italian, 22 Japanese, 23 Korean, 24 Latvian,
// 25 Lithuanian, 26 Norwegian, 27 Polish, 28 Portuguese, 29 Romanian, 30 Russian, 31 Serbo-Croatian,
// 32 Slovak, 33 Slovenian, 34 Spanish, 35 Swedish, 36 Thai, 37 Turkish, 38 Ukrainian, 39 Vietnamese,
// 40 Chinese simplified, 41 Chinese traditional, 42 Hindi, 43 unknown.
#pragma once
#include <string_view>

namespace engine {

constexpr int kSystemLanguageEnglish = 10;
constexpr int kSystemLanguageUnknown = 43;

// The number for an ISO 639-1 code (lower case) and an optional ISO 3166 region ("TW" makes Chinese
// traditional). Unknown codes give 43.
int SystemLanguageNumber(std::string_view iso, std::string_view region = {});

}  // namespace engine
