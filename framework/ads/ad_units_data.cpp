/*
 * Builds the table of ad unit ids for the outside networks, either from configuration JSON or from
 * generated test names. Both builders loop over the network numbers, let ForNetwork pick the entry
 * and fill it under the name from EAdNetworkType::GetString. Bad input costs just the part it is
 * in, so one broken list leaves the other ids usable.
 */
#include "framework/ads/ad_units_data.h"

#include "engine/core/log.h"
#include "framework/ads/ad_types.h"

namespace Zelk::SDK::Ads {
namespace {

void ReadIds(const nlohmann::json& o, const char* key, AdUnitIds& out, const std::string& where) {
  if (!o.contains(key)) return;
  // The key must be known to exist here, because operator[] on a const json object has no defined
  // result for a missing key.
  const nlohmann::json& a = o[key];
  if (!a.is_array() || a.size() != 3) {
    engine::LogWarning("ad unit ids: ", where, ".", key, " is not a list of three ids; left empty");
    return;
  }
  // An element that is not a string becomes an empty id in its own slot, so the other price levels
  // keep their positions.
  for (size_t i = 0; i < 3; ++i) out[i] = a[i].is_string() ? a[i].get<std::string>() : std::string();
}

AdUnitsEntry ReadEntry(const nlohmann::json& data, const char* name) {
  AdUnitsEntry e;
  if (!data.contains(name)) return e;
  const nlohmann::json& o = data[name];
  if (!o.is_object()) {
    engine::LogWarning("ad unit ids: '", name, "' is not an object; left empty");
    return e;
  }
  if (o.contains("appId") && o["appId"].is_string()) e.m_AppId = o["appId"].get<std::string>();
  ReadIds(o, "banner", e.m_banner, name);
  ReadIds(o, "interstitial", e.m_interstitial, name);
  ReadIds(o, "reward", e.m_reward, name);
  return e;
}

// The order of the level names must match AdUnitIds, where index 0 is low; for "admob" the first
// banner id is "test-admob-banner-low".
AdUnitsEntry TestEntry(const std::string& network) {
  AdUnitsEntry e;
  e.m_AppId = "test-app-" + network;
  const char* levels[] = {"low", "medium", "high"};
  for (int i = 0; i < 3; ++i) {
    e.m_banner[i] = "test-" + network + "-banner-" + levels[i];
    e.m_interstitial[i] = "test-" + network + "-interstitial-" + levels[i];
    e.m_reward[i] = "test-" + network + "-reward-" + levels[i];
  }
  return e;
}

}  // namespace

AdUnitIds AdUnitsEntry::GetUnitType(int adType) const {
  switch (adType) {
    case EAdUnitType::_BANNER:
      return m_banner;
    case EAdUnitType::_INTERSTITIAL:
      return m_interstitial;
    case EAdUnitType::_REWARD:
      return m_reward;
    default:
      return {};
  }
}

const AdUnitsEntry* AdUnitsData::ForNetwork(int n) const {
  switch (n) {
    case EAdNetworkType::_ADMOB:
      return &m_admobAds;
    case EAdNetworkType::_FACEBOOK:
      return &m_facebookAds;
    case EAdNetworkType::_UNITY_ADS:
      return &m_unityAds;
    case EAdNetworkType::_HUADS:
      return &m_huaweiAds;
    case EAdNetworkType::_APPLOVIN:
      return &m_appLovinAds;
    case EAdNetworkType::_IRON_SOURCE:
      return &m_ironSource;
    default:
      return nullptr;
  }
}

AdUnitsData AdUnitsData::FromJson(const nlohmann::json& data) {
  AdUnitsData d;
  if (!data.is_object()) {
    // Null counts as no configuration and gives empty ids without a warning.
    if (!data.is_null()) engine::LogWarning("ad unit ids: not an object; every id is empty");
    return d;
  }
  // ForNetwork's result is dereferenced unchecked, which holds because it has a case for each
  // number from 3 to 8; widening the range needs a new case there first.
  for (int n = EAdNetworkType::_ADMOB; n <= EAdNetworkType::_IRON_SOURCE; ++n)
    *d.ForNetwork(n) = ReadEntry(data, EAdNetworkType::GetString(n).c_str());
  return d;
}

AdUnitsData AdUnitsData::Dummy() {
  AdUnitsData d;
  for (int n = EAdNetworkType::_ADMOB; n <= EAdNetworkType::_IRON_SOURCE; ++n)
    *d.ForNetwork(n) = TestEntry(EAdNetworkType::GetString(n));
  return d;
}

}  // namespace Zelk::SDK::Ads
