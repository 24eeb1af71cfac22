/*
 * Builds store, site and more-games addresses from a store type and settings values, and turns
 * store-app addresses into web pages. Each builder that puts a package name into its address first
 * passes it through one shared check, which logs a refusal. An empty string is the only sign of
 * failure. No state is kept, so calls need no order.
 */
#include "framework/core/platform.h"

#include "engine/core/log.h"
#include "engine/platform/open_url.h"
#include "engine/platform/printable.h"

namespace Zelk::SDK::Platforms {
namespace {

bool CheckedPackage(const std::string& package) {
  if (Platform::IsPackageName(package)) return true;
  engine::LogWarning("Platform: package name \"", engine::Printable(package, 64),
                     "\" is not a package name; no store address");
  return false;
}

}  // namespace

bool Platform::IsPackageName(std::string_view package) {
  if (package.empty() || package.size() > 255) return false;
  for (char c : package) {
    // The ASCII ranges are spelled out, so '/', '?', '&' and bytes outside ASCII are all refused.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string Platform::GetPathRateApp(EStoreType store, const std::string& package) {
  if (!CheckedPackage(package)) return {};
  switch (store) {
    case EStoreType::_GOOGLE_PLAY:
      return "market://details?id=" + package;
    case EStoreType::_HUAWEI:
      return kHuaweiAppShare + package;
    case EStoreType::_AMAZON:
      return kAmazonProduct + package;
    default:
      return {};
  }
}

std::string Platform::WebPageOf(const std::string& address) {
  // An empty result means the prefix did not match: both replacements are non-empty, so a match
  // yields text even with nothing after the prefix.
  const auto swap = [&](std::string_view from, std::string_view to) -> std::string {
    if (address.compare(0, from.size(), from) != 0) return {};
    return std::string(to) + address.substr(from.size());
  };
  if (std::string web = swap(kMarketDetails, kWebDetails); !web.empty()) return web;
  if (std::string web = swap(kMarketSearch, kWebDeveloper); !web.empty()) return web;
  return address;
}

std::string Platform::GetUrlSite(const std::string& urlYourSite, EStoreType store,
                                 const std::string& package) {
  std::string site = urlYourSite;
  while (!site.empty() && site.back() == '/') site.pop_back();
  // Mail addresses are turned away separately because a store path is appended below. Trailing
  // slashes are already gone, so a site ending in "//" still gets a single separator.
  if (!engine::IsOpenableUrl(site) || site.rfind("mailto:", 0) == 0) {
    engine::LogWarning("Platform: site address \"", engine::Printable(urlYourSite, 64),
                       "\" is not an http(s) address; no site address");
    return {};
  }
  if (!CheckedPackage(package)) return {};
  switch (store) {
    case EStoreType::_GOOGLE_PLAY:
      return site + "/googlePlay/" + package;
    case EStoreType::_HUAWEI:
      return site + "/huawei/" + package;
    case EStoreType::_AMAZON:
      return site + "/amazon/" + package;
    default:
      return site + "/" + package;  // a separator, so the address stays a path
  }
}

std::string Platform::GetUrlMoreGames(const std::string& developerName, EStoreType store,
                                      const std::string& package) {
  switch (store) {
    case EStoreType::_GOOGLE_PLAY:
      // Leaving the switch leads to the shared warning about the missing name; the Huawei address
      // is built from the package and ignores the developer name.
      if (developerName.empty()) break;
      return "market://search?q=pub:" + engine::PercentEncode(developerName);
    case EStoreType::_HUAWEI:
      if (!CheckedPackage(package)) return {};
      return kHuaweiAppShare + package;
    case EStoreType::_AMAZON:
      if (developerName.empty()) break;
      return kAmazonSearch + engine::PercentEncode(developerName);
    default:
      return {};
  }
  engine::LogWarning("Platform: no developer name is set; no more-games address");
  return {};
}

}  // namespace Zelk::SDK::Platforms
