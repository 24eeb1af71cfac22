// The ad configuration: it takes the configuration server's answers ("/init", "/gs", or none after a
// failure), turns their scenario into rule lists, starts the ad networks the rules name, reports the
// framework ready once (after the first answer, even one that gave no rules) and hands each list to the
// scenario of its ad type.
//
//   Duvorev::Create([] { CreateScenarios(); /* ready */ });
//   Duvorev::mi_this->OnInit(EAdUnitType::_SELECT, answerText);
//
// Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/rules.h"

namespace Zelk::SDK::Ads {

class Duvorev {
 public:
  static inline Duvorev* mi_this = nullptr;

  // Makes the instance once; later calls change nothing.
  static void Create(std::function<void()> onZelkDone);
  // Forgets the instance and the scenarios (a framework started again on a new engine).
  static void Reset();

  explicit Duvorev(std::function<void()> onZelkDone) : mDL_onZelkDone(std::move(onZelkDone)) {}

  // An "/init" answer (empty after a failure): parsed when not empty, then the own-ad addresses and the
  // session period are taken from the local store, then ParseScenarioNew.
  void OnInit(int adType, const std::string& json);
  // The scenario of `json` (the stored default rules when it is unreadable) for `adType`.
  void ParseScenarioNew(int adType, const std::string& json, bool isDefault);
  void OnScenarioGet(int adType, const std::string& json, bool isDefault) {
    ParseScenarioNew(adType, json, isDefault);
  }
  // The "/ETReward" answer: the rewarded-video limits.
  void OnRewardData(const std::string& json);

  // Start-up's time is up before the first configuration answer: reports ready now, with no rules yet.
  // The answer, whenever it comes, is then applied as it would have been in time (networks started,
  // the scenarios given their rules). False when ready was reported already.
  bool ReportReadyNow();

  bool isInitDone() const { return m_isInitDone; }
  const std::vector<AdNetworkInitStatus>& networks() const { return ml_adNetworkInitStatus; }

 private:
  static std::unique_ptr<Duvorev>& Instance();
  void ScenarioUpdate(int adType);

  std::function<void()> mDL_onZelkDone;
  bool m_isInitDone = false;
  std::map<int, RuleList> md_scenarioRulesAdType;
  std::vector<AdNetworkInitStatus> ml_adNetworkInitStatus;
};

}  // namespace Zelk::SDK::Ads
