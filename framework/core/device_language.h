// The two-letter language code that the framework sends to its servers, from the device's locale.
// Languages without a code of their own (and no language at all) read as "EN".
//
//   DeviceLanguageCode({"uk", "", "UA"})   // "UA"
//   DeviceLanguageCode({"zh", "Hant", ""}) // "ZH"
#pragma once
#include <string>

#include "engine/platform/locale.h"

namespace Zelk::SDK::Ads {

std::string DeviceLanguageCode(const engine::Locale& locale);

}  // namespace Zelk::SDK::Ads
