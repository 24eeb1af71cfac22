// The request kinds with their paths, and the names of the form fields the servers read.
//
//   Commands::GetValue(Commands::E::_SESSION_TIME)   // "/session"
//   form field Keys::_CLIENT_ID                     // "GAID"
#pragma once
#include <string>

namespace Zelk::SDK::Net {

struct Commands {
  // The values are explicit and skip 6 to 8, so code must not use them as array indexes or count
  // through them without gaps.
  enum class E : int {
    _DUVOREV_INIT = 0,
    _DUVOREV_SCENARIO_GET = 1,
    // Its path in the table is empty because NetInfo::SetReserve builds the whole mirror URL
    // itself.
    _DUVOREV_RESERVE = 2,
    _SESSION_TIME = 3,
    _EVENT_INSTALL = 4,
    _EVENT_RATE_APP = 5,
    _EVENT_ON_LOADED = 9,
    _EVENT_LOAD_FAILED = 10,
    _EVENT_SHOWING = 11,
    _EVENT_SHOW_ERROR = 12,
    _EVENT_CLICK = 13,
    _EVENT_REWARD = 14,
    _CRASH_REPORT = 15,
    _EVENTS = 16,
  };
  // The path of a request kind; empty for the mirror and for any value not listed above.
  static std::string GetValue(E command);
  // The enumerator's name, for log lines ("_SESSION_TIME").
  static const char* Name(E command);
};

// The text on the right is what goes into the form; the constant's name often differs from it, so
// look at the text when comparing with a server. Renaming a constant is harmless, changing its
// text changes the request.
struct Keys {
  static constexpr const char* _PACKAGE_NAME = "Bundle";
  static constexpr const char* _BUNDLE_CODE = "BundleVer";
  static constexpr const char* _CLIENT_ID = "GAID";
  static constexpr const char* _CLIENT_TYPE = "GaidType";
  static constexpr const char* _SCREEN_HEIGHT = "H";
  static constexpr const char* _SCREEN_WIDTH = "W";
  static constexpr const char* _SCREEN_ORIENTATION = "ScreenOrientation";
  static constexpr const char* _TEST = "Test";
  static constexpr const char* _SDK_VERSION_CODE = "SDKVerC";
  static constexpr const char* _DEVICE_LANGUAGE = "Lang";
  static constexpr const char* _MAKE = "Make";
  static constexpr const char* _MODEL = "Model";
  static constexpr const char* _STORE_TYPE = "OSint";
  static constexpr const char* _OPERATING_SYSTEM_VERSION = "OSV";
  static constexpr const char* _YOB = "YOB";
  static constexpr const char* _GENDER = "Gender";
  // Not to be confused with Commands::E::_SESSION_TIME: that one is the request, this one is the
  // field in it that carries the time.
  static constexpr const char* _SESSION_TIME = "TimerSec";
  static constexpr const char* _QUEUE_RESET = "ResetQueue";
  static constexpr const char* _AD_NETWORK_ID = "AdNetworkId";
  static constexpr const char* _AD_TYPE_ID = "AdTypeId";
  static constexpr const char* _AD_TYPE_LIST = "AdTypeList";
  // Carries the rule id in showing, click and reward events, but TRate::QID when SendRateAppResult
  // sends a rating.
  static constexpr const char* _ID_RULE = "RuleId";
  static constexpr const char* _ZELK_AD_ID = "ZelkAdId";
  static constexpr const char* _ERROR_TYPE_INT = "ErrorType";
  // SendRateAppResult puts the rating result into this field, because it passes the rating as the
  // price of SendAdEvent.
  static constexpr const char* _AD_PRICE_LEVEL = "AdPriceLevel";
  static constexpr const char* _IGNORE_REWARD = "RewardIgnore";
  static constexpr const char* _CRASH_REPORT = "Report";
  static constexpr const char* _CRASH_DETAILS = "Details";
  static constexpr const char* _JSON_DATA = "Data";
  // Filled from NetRequest::RunningTimeMicros, so it is a running time in microseconds and not a
  // calendar time.
  static constexpr const char* _TIME = "T";
  static constexpr const char* _UID = "Uid";
  static constexpr const char* _DATA = "D";
  static constexpr const char* _ERROR = "Error";
  static constexpr const char* _UTM_RAW = "UtmRaw";
};

}  // namespace Zelk::SDK::Net
