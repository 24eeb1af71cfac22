// The built-in texts of the quit dialog, by the device's system language (engine/platform/
// system_language.h numbering). A language without its own row reads the English one. These are the
// framework's own texts and are shown exactly as they stand.
//
//   const AppQuitTexts& t = AppQuitTextsFor(27);   // Polish: t.continueButton == "v"
#pragma once
#include <string_view>

namespace Zelk::SDK::UI {

struct AppQuitTexts {
  std::string_view title;
  std::string_view question;
  std::string_view quitButton;
  std::string_view continueButton;
};

const AppQuitTexts& AppQuitTextsFor(int systemLanguage);

}  // namespace Zelk::SDK::UI
