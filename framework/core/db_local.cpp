/*
 * Maps the framework's settings to keys of the engine's store and holds no values itself. Create
 * comes first: it sets mi_this and fills a new store. Getters fall back to a fixed value when
 * there is no store, and setters then do nothing. Most setters save the file at once, while the
 * client id and the first-start mark wait for the end of the frame.
 */
#include "framework/core/db_local.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "framework/core/engine_services.h"

namespace Zelk::SDK::Ads {
namespace {

int GetInt(const char* key, int fallback) {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  return prefs ? prefs->GetInt(key, fallback) : fallback;
}

std::string GetString(const char* key) {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  return prefs ? prefs->GetString(key) : std::string();
}

// `flush`: write the store file now rather than at the end of the frame.
void PutInt(const char* key, int value, bool flush) {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  if (!prefs) return;
  prefs->SetInt(key, value);
  if (flush) prefs->Save();
}

void PutString(const char* key, const std::string& value, bool flush) {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  if (!prefs) return;
  // A refused text also skips the save, since nothing has changed.
  if (!prefs->SetString(key, value)) {
    engine::LogWarning("dbLocal: ", key, " not stored: the text is not valid UTF-8");
    return;
  }
  if (flush) prefs->Save();
}

}  // namespace

void dbLocal::Create() {
  static dbLocal instance;
  if (!mi_this) mi_this = &instance;
  WriteDefaults();
}

void dbLocal::WriteDefaults() {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  // The marker's presence counts, not its value, which is 0. Once it is there, a key that goes
  // missing is not written again and the getters use their fallbacks.
  if (!prefs || prefs->Has(mk_marker)) return;
  prefs->SetInt(mk_marker, 0);
  prefs->SetInt(mk_sessionPeriod, kFirstSessionPeriod);
  prefs->SetInt(mk_videoVolume, kVideoVolume);
  prefs->SetString(ScenarioRulesKey(0), kRulesBanner);
  prefs->SetString(ScenarioRulesKey(1), kRulesInterstitial);
  prefs->SetString(ScenarioRulesKey(2), kRulesReward);
  prefs->SetInt(mk_rewardCountPerDayMax, kRewardCountPerDayMax);
  prefs->SetInt(mk_rewardCountShowing24, kFirstRewardCountShowing24);
  prefs->SetInt(mk_rewardNextShowAvailable, 0);
  prefs->Save();
}

std::string dbLocal::ScenarioRulesKey(int adType) {
  switch (adType) {
    case 0:
      return std::string(mk_scenarioRules) + "Banner";
    case 1:
      return std::string(mk_scenarioRules) + "Interstitial";
    case 2:
      return std::string(mk_scenarioRules) + "Reward";
    default:
      return {};
  }
}

bool dbLocal::firstStart() const {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  // The missing key is what means first start, so without a store each start looks like the first.
  return !prefs || !prefs->Has(mk_isFirstStart);
}

void dbLocal::SetFirstStart(bool) {
  // The argument is ignored: even SetFirstStart(true) writes the key and ends the first start.
  PutInt(mk_isFirstStart, 1, false);
}

std::string dbLocal::clientID() const {
  return GetString(mk_clientID);
}
void dbLocal::SetClientID(const std::string& clientId) {
  PutString(mk_clientID, clientId, false);
}

int dbLocal::sessionPeriod() const {
  // The fallback of 10 serves a missing key; a newly filled store gives 13, written by
  // WriteDefaults.
  return GetInt(mk_sessionPeriod, kSessionPeriodMin);
}
void dbLocal::SetSessionPeriod(int seconds) {
  // A period of 4 is stored as 10, one of 30 stays 30.
  PutInt(mk_sessionPeriod, std::max(seconds, kSessionPeriodMin), true);
}

int dbLocal::videoVolume() const {
  return GetInt(mk_videoVolume, kVideoVolume);
}
void dbLocal::SetVideoVolume(int volume) {
  PutInt(mk_videoVolume, volume, true);
}

std::string dbLocal::domenUrlClick() const {
  return GetString(mk_domenUrlClick);
}
void dbLocal::SetDomenUrlClick(const std::string& url) {
  PutString(mk_domenUrlClick, url, true);
}
std::string dbLocal::domenUrlImage() const {
  return GetString(mk_domenUrlImage);
}
void dbLocal::SetDomenUrlImage(const std::string& url) {
  PutString(mk_domenUrlImage, url, true);
}
std::string dbLocal::domenUrlVideo() const {
  return GetString(mk_domenUrlVideo);
}
void dbLocal::SetDomenUrlVideo(const std::string& url) {
  PutString(mk_domenUrlVideo, url, true);
}

std::string dbLocal::GetScenarioRules(int adType) const {
  const std::string key = ScenarioRulesKey(adType);
  return key.empty() ? std::string() : GetString(key.c_str());
}

void dbLocal::SetScenarioRules(int adType, const std::string& text) {
  const std::string key = ScenarioRulesKey(adType);
  if (key.empty()) {
    engine::LogWarning("dbLocal: SetScenarioRules: ad type ", adType, " keeps no rules; ignored");
    return;
  }
  // Keeps the stored queue. A stored empty text would look to readers like an ad type without
  // rules.
  if (text.empty()) return;
  PutString(key.c_str(), text, true);
}

void dbLocal::SetRewardData(int countPerDayMax, int rewardCountShowing24, int rewardNextShowAvailable) {
  engine::KeyValueStore* prefs = FrameworkPrefs();
  if (!prefs) return;
  // Set directly rather than through PutInt, so that one Save writes the three values together.
  prefs->SetInt(mk_rewardCountPerDayMax, countPerDayMax);
  prefs->SetInt(mk_rewardCountShowing24, rewardCountShowing24);
  prefs->SetInt(mk_rewardNextShowAvailable, rewardNextShowAvailable);
  prefs->Save();
}

bool dbLocal::isRewardAvailable() const {
  const int max = GetInt(mk_rewardCountPerDayMax, kRewardCountPerDayMax);
  // A negative maximum, such as the default -1, means no daily limit. The count is then not read,
  // so the first stored count of 55 does not matter.
  if (max < 0) return true;
  return GetInt(mk_rewardCountShowing24, 0) < max && isRewardTimeOk() >= 0;
}

int dbLocal::isRewardTimeOk() const {
  // Subtracts in 64 bits, as the difference of two large values may not fit an int; the clamp then
  // brings it into range. A stamp of 1000 read at 900 gives 100, at 1060 it gives -60.
  const std::int64_t rest = std::int64_t{GetInt(mk_rewardNextShowAvailable, 0)} - FrameworkUnixSeconds();
  return static_cast<int>(
      std::clamp<std::int64_t>(rest, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Zelk::SDK::Ads
