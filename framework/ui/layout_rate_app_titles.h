// The size of the rate dialog's title by language code (a fraction of a 500-point font: the font size
// is the whole part of size x 500) for each orientation. Scripts that run long or tall get a smaller
// title; every other language keeps the common size. The title's words come from the localisation
// table ("rateApptitle").
//
//   RateAppTitleFor(16).FontSize(false)   // Greek, portrait: 37
#pragma once

namespace Zelk::SDK::UI {

struct RateAppTitle {
  float sizePortrait = 0.08f;
  float sizeLandscape = 0.22f;

  int FontSize(bool landscape) const {
    return static_cast<int>((landscape ? sizeLandscape : sizePortrait) * 500);
  }
};

const RateAppTitle& RateAppTitleFor(int languageCode);

}  // namespace Zelk::SDK::UI
