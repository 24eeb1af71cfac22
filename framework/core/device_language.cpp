/*
 * Turns a system language number into a two-letter code by table lookup, with "EN" for numbers
 * outside the table.
 */
#include "framework/core/device_language.h"

#include <array>

namespace Zelk::SDK::Ads {

std::string DeviceLanguageCode(int systemLanguage) {
  // Indexed by the platform's language number, 0 Afrikaans ... 43 unknown.
  static constexpr std::array<const char*, 44> kCodes = {
      "AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL", "EN", "EE", "EN", "FI", "FR",
      "DE", "GR", "HE", "HU", "EN", "ID", "IT", "JP", "KO", "LV", "EN", "NO", "PL", "PT", "RO",
      "RU", "HR", "SK", "SL", "ES", "SV", "TH", "TR", "UA", "VI", "ZH", "ZH", "EN", "EN",
  };
  // Valid numbers are 0 to 43: 15 gives "DE", while -1 and 44 give "EN".
  if (systemLanguage < 0 || systemLanguage >= static_cast<int>(kCodes.size())) return "EN";
  return kCodes[static_cast<std::size_t>(systemLanguage)];
}

}  // namespace Zelk::SDK::Ads
