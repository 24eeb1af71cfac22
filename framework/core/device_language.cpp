#include "framework/core/device_language.h"

#include <string_view>

namespace Zelk::SDK::Ads {
namespace {

struct Entry {
  std::string_view iso;  // ISO 639 code as the locale gives it
  const char* code;
};

// Languages whose code is not "EN". Basque, Catalan, Faroese, Icelandic, Lithuanian and Hindi are
// deliberately absent: they read as "EN". Old codes ("iw", "in") are the ones some systems still use.
constexpr Entry kCodes[] = {
    {"af", "AF"}, {"ar", "AR"}, {"be", "BE"}, {"bg", "BG"}, {"cs", "CZ"}, {"da", "DK"}, {"nl", "NL"},
    {"et", "EE"}, {"fi", "FI"}, {"fr", "FR"}, {"de", "DE"}, {"el", "GR"}, {"he", "HE"}, {"iw", "HE"},
    {"hu", "HU"}, {"id", "ID"}, {"in", "ID"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KO"}, {"lv", "LV"},
    {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"},
    {"sh", "HR"}, {"hr", "HR"}, {"sr", "HR"}, {"bs", "HR"}, {"sk", "SK"}, {"sl", "SL"}, {"es", "ES"},
    {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UA"}, {"vi", "VI"},
};

// Chinese counts as simplified or traditional only when the script or the region says which; Chinese
// without either has no code of its own.
bool NamesChineseVariant(const engine::Locale& l) {
  if (l.script == "Hans" || l.script == "Hant") return true;
  for (std::string_view r : {"CN", "SG", "TW", "HK", "MO"}) {
    if (l.region == r) return true;
  }
  return false;
}

}  // namespace

std::string DeviceLanguageCode(const engine::Locale& locale) {
  if (locale.language == "zh") return NamesChineseVariant(locale) ? "ZH" : "EN";
  for (const Entry& e : kCodes) {
    if (locale.language == e.iso) return e.code;
  }
  return "EN";
}

}  // namespace Zelk::SDK::Ads
