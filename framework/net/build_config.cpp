/*
 * Resolves the base address afresh on each ServerBase call, so a changed override or stored key
 * counts from the next call. The override and the time limit live in function-local statics shared
 * by the whole process. Both configurable sources pass the same address check and lose their
 * trailing slashes, because paths are appended directly to the result.
 */
#include "framework/net/build_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/http_url.h"
#include "framework/core/engine_services.h"

namespace Zelk::SDK::Net {
namespace {

std::string& Override() {
  static std::string url;
  return url;
}

int& TimeoutMs() {
  static int ms = 15000;
  return ms;
}

std::string WithoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// Only a plain base address: a query or fragment would end up in the middle of every request URL.
bool IsBaseAddress(const std::string& url) {
  return engine::ParseHttpUrl(url) && url.find_first_of("?#") == std::string::npos;
}

}  // namespace

ServerAddresses ServerAddresses::FromBase(const std::string& base) {
  ServerAddresses s;
  s._URL_DUVOREV = s._URL_RESERVE = s._URL_SESSION = s._URL_EVENT = s._URL_CRASH_REPORT = base;
  s._URL_EVENTS = base + "/NN";
  return s;
}

bool BuildConfig::SetServerOverride(const std::string& url) {
  // An empty `url` skips the check and clears the override; a rejected one leaves the earlier
  // override in force.
  if (!url.empty() && !IsBaseAddress(url)) {
    engine::LogWarning("server address '", engine::UrlForLog(url),
                       "' is not an http(s) base address; ignored");
    return false;
  }
  Override() = WithoutTrailingSlash(url);
  return true;
}

const std::string& BuildConfig::serverOverride() {
  return Override();
}

std::string BuildConfig::ServerBase() {
  if (!Override().empty()) return Override();
  if (engine::KeyValueStore* prefs = FrameworkPrefs(); prefs && prefs->Has(mk_serverUrl)) {
    const std::string stored = prefs->GetString(mk_serverUrl);
    if (IsBaseAddress(stored)) return WithoutTrailingSlash(stored);
    // The stored value is read again on each call without an override, so this flag keeps a bad
    // one to a single warning per process.
    static bool told = false;
    if (!told) {
      engine::LogWarning("local store '", mk_serverUrl, "' is not an http(s) base address; using ",
                         kDefaultServer);
      told = true;
    }
  }
  return kDefaultServer;
}

void BuildConfig::SetRequestTimeoutMs(int ms) {
  // 50 becomes 100 and 500000 becomes 120000.
  TimeoutMs() = std::clamp(ms, 100, 120000);
}

int BuildConfig::requestTimeoutMs() {
  return TimeoutMs();
}

}  // namespace Zelk::SDK::Net
