// The two-letter language code that the framework sends to its servers, from the device language in
// the platform's numbering (engine/platform/system_language.h). Languages without a code of their own
// (Basque, Catalan, plain Chinese, Faroese, Icelandic, Lithuanian, Hindi, unknown) read as "EN".
//
//   DeviceLanguageCode(38)   // Ukrainian: "UA"
#pragma once
#include <string>

namespace Zelk::SDK::Ads {

std::string DeviceLanguageCode(int systemLanguage);

}  // namespace Zelk::SDK::Ads
