// The built-in titles of the rate dialog by language code, with their size (a fraction of a 500-point
// font: the font size is the whole part of size x 500) for each orientation. A language without its own
// row reads the English one. The texts are the framework's own and are shown exactly as they stand.
//
//   RateAppTitleFor(16).FontSize(false)   // Greek, portrait: 37
#pragma once
#include <string_view>

namespace Zelk::SDK::UI {

struct RateAppTitle {
  std::string_view text;
  float sizePortrait = 0.08f;
  float sizeLandscape = 0.22f;

  int FontSize(bool landscape) const { return static_cast<int>((landscape ? sizeLandscape : sizePortrait) * 500); }
};

const RateAppTitle& RateAppTitleFor(int languageCode);

}  // namespace Zelk::SDK::UI
