/*
 * Turns ad type and network numbers into text and reads the clock for the ads code, keeping no
 * state of its own.
 */
#include "framework/ads/ad_types.h"

#include "framework/core/engine_services.h"

namespace Zelk::SDK::Ads {

std::string EAdUnitType::GetString(int t) {
  switch (t) {
    case _SELECT:
      return "SELECT";
    case _ALL:
      return "All";
    case _BANNER:
      return "Banner";
    case _INTERSTITIAL:
      return "Interstitial";
    case _REWARD:
      return "Reward";
    case _GAME_TOP:
      return "gametop";
    case _GAME_LIST:
      return "gamelist";
    default:
      return "Error";
  }
}

std::string EAdNetworkType::GetString(int n) {
  // The position in the table is the enum value, so 3 gives "admob". AdUnitsData::FromJson uses
  // these strings as JSON keys, so changing one loses that network's ids.
  static const char* const kNames[] = {"zelkcrosspromotion", "zelkexchange", "zelkadvertising", "admob",
                                       "facebook",           "unityads",     "huads",           "applovin",
                                       "ironsource",         "gameoffers"};
  return n >= 0 && n <= 9 ? kNames[n] : "error";
}

long long GetUnixTimeStampSeconds() {
  return FrameworkUnixSeconds();
}

long long GetUnixTimeStampMiliSeconds() {
  if (engine::Device* d = FrameworkDevice()) return d->UnixMillis();
  return FrameworkUnixSeconds() * 1000;
}

}  // namespace Zelk::SDK::Ads
