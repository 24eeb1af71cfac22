// The ad unit ids of the outside networks, per ad type and price level, and each network's application
// id (set in the scene on the facade object). The test ids stand in when the ads facade's testing flag
// is set.
//
//   const AdUnitsEntry* admob = data.ForNetwork(EAdNetworkType::_ADMOB);
//   AdUnitIds ids = admob->GetUnitType(EAdUnitType::_BANNER);       // low, medium, high
#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace Zelk::SDK::Ads {

using AdUnitIds = std::array<std::string, 3>;  // low, medium, high

struct AdUnitsEntry {
  std::string m_AppId;  // empty for the networks that have none
  AdUnitIds m_banner, m_interstitial, m_reward;

  // The ids of banner (0), interstitial (1) or reward (2); three empty ids for any other type.
  AdUnitIds GetUnitType(int adType) const;
  std::string GetAppId() const { return m_AppId; }
};

struct AdUnitsData {
  AdUnitsEntry m_admobAds, m_facebookAds, m_unityAds, m_huaweiAds, m_appLovinAds, m_ironSource;

  // The entry of an outside network (3 ... 8), or null.
  const AdUnitsEntry* ForNetwork(int eAdNetworkType) const;
  AdUnitsEntry* ForNetwork(int eAdNetworkType) {
    return const_cast<AdUnitsEntry*>(static_cast<const AdUnitsData*>(this)->ForNetwork(eAdNetworkType));
  }

  // From {"admob": {"appId": "...", "banner": [low, medium, high], "interstitial": [...], "reward": [...]},
  // "facebook", "unityads", "huads", "applovin", "ironsource"}; missing or malformed parts stay empty
  // (logged).
  static AdUnitsData FromJson(const nlohmann::json& data);
  // Test ids for every network.
  static AdUnitsData Dummy();
};

}  // namespace Zelk::SDK::Ads
