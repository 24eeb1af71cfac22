// Store and site addresses, built from the store type and the package name (and the maker's site or
// developer name). Every piece that comes from settings is checked: a package name must be letters,
// digits, '.', '_' or '-'; a developer name is percent-encoded into the query; a site must be an
// http(s) address. A piece that fails its check gives an empty address (logged), and an empty address
// is never opened.
//
//   Platform::GetPathRateApp(EStoreType::_GOOGLE_PLAY, "com.studio.salon")  // "market://details?id=..."
//
// Any thread (plain functions, logging only).
#pragma once
#include <string>
#include <string_view>

#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Platforms {

struct Platform {
  static constexpr const char* kHuaweiAppShare = "https://appgallery.huawei.com/marketshare/app/C";
  static constexpr const char* kAmazonProduct = "https://www.amazon.com/gp/product/";
  static constexpr const char* kAmazonSearch = "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3A";

  static bool IsPackageName(std::string_view package);

  static std::string GetPathRateApp(EStoreType store, const std::string& package);
  static std::string GetUrlSite(const std::string& urlYourSite, EStoreType store, const std::string& package);
  static std::string GetUrlMoreGames(const std::string& developerName, EStoreType store,
                                     const std::string& package);

  // The address as this device opens it: a store app's address ("market://...", which only a phone
  // with the store can open) becomes the store's web page; every other address is unchanged.
  static std::string WebPageOf(const std::string& address);
  static constexpr const char* kMarketDetails = "market://details?id=";
  static constexpr const char* kMarketSearch = "market://search?q=pub:";
  static constexpr const char* kWebDetails = "https://play.google.com/store/apps/details?id=";
  static constexpr const char* kWebDeveloper = "https://play.google.com/store/apps/developer?id=";
};

}  // namespace Zelk::SDK::Platforms
