// Where the framework's servers are and the fixed periods of its requests.
//
// Every server hangs off one base address, chosen in this order:
//   1. the `--server URL` flag (BuildConfig::SetServerOverride, called by the app before start-up);
//   2. the local store key "mk_serverUrlZelk" (a base address kept on this device);
//   3. the build default, the local development server on 127.0.0.1 (see tools/devserver): a machine
//      without it gets "connection refused" and takes the offline path.
// A value that is not an http(s) address is logged and skipped.
//
//   ServerAddresses s = BuildConfig::Servers();
//   s._URL_DUVOREV + "/api/init";   s._URL_EVENTS has "NN" where the events server number goes.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

namespace Zelk::SDK::Net {

struct ServerAddresses {
  std::string _URL_DUVOREV;       // configuration server
  std::string _URL_RESERVE;       // static configuration mirror
  std::string _URL_SESSION;       // session reports
  std::string _URL_EVENT;         // ad events, install and rate reports
  std::string _URL_CRASH_REPORT;  // crash reports
  std::string _URL_EVENTS;        // analytics events, "NN" = "01" or "02"

  // Every server at `base` (no trailing slash); the analytics servers at base + "/NN".
  static ServerAddresses FromBase(const std::string& base);
};

struct BuildConfig {
  static constexpr const char* kDefaultServer = "http://127.0.0.1:47180";
  static constexpr const char* mk_serverUrl = "mk_serverUrlZelk";

  static constexpr std::int64_t _MIN_REQUEST_PERIOD_ADUTIN = 34;
  static constexpr std::int64_t _TIMER_TO_NEXT_LOAD_SCENARIO = 55;
  static constexpr std::int64_t _TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL = 34;

  // The base address from the command line; empty clears it. False (logged, nothing changed) when `url`
  // is not an http(s) address.
  static bool SetServerOverride(const std::string& url);
  static const std::string& serverOverride();
  // The base address in use now (override, store key, default) without a trailing slash.
  static std::string ServerBase();
  static ServerAddresses Servers() { return ServerAddresses::FromBase(ServerBase()); }

  // Whole-transfer time limit of one request; tests shorten it. Out-of-range values are clamped to
  // 100 ms .. 120 s.
  static void SetRequestTimeoutMs(int ms);
  static int requestTimeoutMs();
};

}  // namespace Zelk::SDK::Net
