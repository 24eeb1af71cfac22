// The rewarded-video scenario: shows a ready rewarded video when the local store's daily limit and
// waiting time allow it (or when asked to ignore them), and answers the caller once with whether the
// reward was earned. Like the interstitial, a shown video that never ends is ended after kMaxShowSeconds
// without a reward.
#pragma once
#include <string>

#include "framework/ads/scenario.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Ads {

class ScenarioReward final : public Scenario {
 public:
  static inline ScenarioReward* mc_this = nullptr;
  static constexpr double kMaxShowSeconds = 120;

  static void Create();
  static void Reset();

  ScenarioReward();
  ~ScenarioReward() override;

  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(int eAdNetworkType, const AdUnitIds& adUnits) override;

  EAdUnitStatus IsReady() const;
  // Seconds until a rewarded video may be shown (0 when it may now).
  int RewardGetTimeToShowing() const;
  void Show(DL_OnRewardFinished onRewardFinished, bool isShowIgnore, const std::string& key,
            const std::string& value);
  void OnRewardFinished(bool isFinish);
  bool isShowIgnore() const { return m_isShowIgnorem; }

 private:
  engine::Routine IEShowBound(double seconds);

  bool m_isShowIgnorem = false;
  DL_OnRewardFinished mDl_onRewardFinished;
  std::string m_key;
  std::string m_value;
  AdsRoutine m_bound{"IERewardBound"};
};

}  // namespace Zelk::SDK::Ads
