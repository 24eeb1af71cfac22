/*
 * Looks up the number of a language code in a table built on the first call; Chinese is settled
 * before the lookup because its number depends on the region.
 */
#include "engine/platform/system_language.h"

#include <map>
#include <string>

namespace engine {

int SystemLanguageNumber(std::string_view iso, std::string_view region) {
  // std::less<> lets find compare a string_view directly, without building a std::string.
  static const std::map<std::string, int, std::less<>> table = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
      {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
      {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22},
      {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28},
      {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32}, {"sl", 33},
      {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"hi", 42},
  };
  // The region must be upper case to match; with none, Chinese is simplified (40). The general
  // number 6 is never returned.
  if (iso == "zh") return (region == "TW" || region == "HK" || region == "MO") ? 41 : 40;
  auto it = table.find(iso);
  return it == table.end() ? kSystemLanguageUnknown : it->second;
}

}  // namespace engine
