// The ad enumerations: ad types, networks, price levels and load-failure codes, with their index, name
// and text forms as the configuration server and the ad event reports use them. EAdUnitStatus lives in
// framework/core/zelk_interfaces.h because the game sees it.
//
//   EAdUnitType::GetString(EAdUnitType::_BANNER);          // "Banner"
//   EAdNetworkType::IsOwn(EAdNetworkType::_EXCHANGE);      // true: drawn by the framework
#pragma once
#include <string>

#include "framework/core/zelk_interfaces.h"
#include "framework/net/build_config.h"

namespace Zelk::SDK::Ads {

struct EAdUnitType {
  enum E : int {
    _SELECT = -2,
    _ALL = -1,
    _BANNER = 0,
    _INTERSTITIAL = 1,
    _REWARD = 2,
    _GAME_TOP = 3,
    _GAME_LIST = 4,
    _ERROR = -99
  };
  // `t` for -2 ... 4, -99 otherwise.
  static int GetIndex(int t) { return t >= -2 && t <= 4 ? t : _ERROR; }
  static int GetName(int t) { return GetIndex(t); }
  // "SELECT", "All", "Banner", "Interstitial", "Reward", "gametop", "gamelist"; "Error" otherwise.
  static std::string GetString(int t);
};

struct EAdNetworkType {
  enum E : int {
    _CROSS_PROMOTION = 0,
    _EXCHANGE = 1,
    _ZELK_ADVERTISING = 2,
    _ADMOB = 3,
    _FACEBOOK = 4,
    _UNITY_ADS = 5,
    _HUADS = 6,
    _APPLOVIN = 7,
    _IRON_SOURCE = 8,
    _GAME_OFFERS = 9,
    _ERROR = -99
  };
  static int GetIndex(int n) { return n >= 0 && n <= 9 ? n : _ERROR; }
  static int GetName(int n) { return GetIndex(n); }
  // "zelkcrosspromotion" ... "gameoffers"; "error" otherwise.
  static std::string GetString(int n);
  // The studio's own ads (0, 1, 2), drawn by the framework's layouts.
  static bool IsOwn(int n) { return n >= _CROSS_PROMOTION && n <= _ZELK_ADVERTISING; }
  // Outside networks served by the native plugin (3 ... 8).
  static bool IsOutside(int n) { return n >= _ADMOB && n <= _IRON_SOURCE; }
};

struct EAdUnitPrice {
  enum E : int { _LOW = 0, _MEDIUM = 1, _HIGH = 2, _ERROR = -99 };
  static bool IsLevel(int p) { return p >= _LOW && p <= _HIGH; }
};

// Load-failure codes reported by the plugin; the own loaders report 100 ... 103.
struct EAdUnitLoadFailed {
  enum E : int {
    _ERROR_CODE_INTERNAL_ERROR = 0,
    _ERROR_CODE_INVALID_REQUEST = 1,
    _ERROR_CODE_NETWORK_ERROR = 2,
    _ERROR_CODE_NO_FILL = 3,
    _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4,
    _ERROR_SERVER = 5,
    _ERROR_NOT_INITIALIZED = 6,
    _ERROR_INITIALIZE_FAILED = 7,
    _ERROR_INVALID_ARGUMENT = 8,
    _ERROR_VIDEO_PLAYER_ERROR = 9,
    _ERROR_INIT_SANITY_CHECK_FAIL = 10,
    _ERROR_AD_BLOCKER_DETECTED = 11,
    _ERROR_DEVICE_ID_ERROR = 12,
    _ERROR_SHOW_ERROR = 13,
    _ERROR_IS_LOCK_LOCAL = 233,
    _ERROR = -99
  };
  // A locked price level, failed inside the unit without asking anyone.
  static constexpr int kLocked = -9999;
  // A load that was not answered in time (the framework's own code).
  static constexpr int kTimedOut = -98;
  // Own loaders.
  static constexpr int kNoImagePath = 100;
  static constexpr int kNoIcon = 101;
  static constexpr int kNoScreen = 102;
  static constexpr int kNoScreenOnly = 103;
};

// Periods in seconds (the request layer keeps them).
inline constexpr long long _MIN_REQUEST_PERIOD_ADUTIN = Net::BuildConfig::_MIN_REQUEST_PERIOD_ADUTIN;
inline constexpr long long _TIMER_TO_NEXT_LOAD_SCENARIO = Net::BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO;
inline constexpr long long _TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL =
    Net::BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL;

// Unix seconds and milliseconds from the device's wall clock.
long long GetUnixTimeStampSeconds();
long long GetUnixTimeStampMiliSeconds();

}  // namespace Zelk::SDK::Ads
