#include "game/shell/banner_strip.h"

#include "framework/core/zelk_interfaces.h"

float f_BannerStrip() {
  Zelk::IZelkAds* ads = Zelk::ZelkEntry::center ? Zelk::ZelkEntry::center->iAds() : nullptr;
  return ads ? 2 * ads->BannerGetHeight() : 0;  // the facade gives a share of the screen's height
}
