/*
 * Finds a language's title sizes in a table built once, so the returned reference stays valid;
 * unlisted languages share one default entry.
 */
#include "framework/ui/layout_rate_app_titles.h"

#include <map>

namespace Zelk::SDK::UI {

const RateAppTitle& RateAppTitleFor(int languageCode) {
  static const RateAppTitle common;
  static const std::map<int, RateAppTitle> sizes = {
      {16, {0.075f, 0.2f}},  // Greek
      {22, {0.07f, 0.18f}},  // Japanese
  };
  auto it = sizes.find(languageCode);
  return it == sizes.end() ? common : it->second;
}

}  // namespace Zelk::SDK::UI
