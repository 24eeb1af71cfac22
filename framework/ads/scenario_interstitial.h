// The interstitial scenario: shows a ready interstitial at most once per the facade's period, hides the
// banner meanwhile, dims and blocks the screen, and answers the caller's closed callback exactly once
// per Show. An ad that is shown but never ends (a plugin that sends no close) is ended by the framework
// after kMaxShowSeconds, so a caller waiting for closed never waits forever.
#pragma once
#include "framework/ads/scenario.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Ads {

class ScenarioInterstitial final : public Scenario {
 public:
  static inline ScenarioInterstitial* mc_this = nullptr;
  static constexpr double kMaxShowSeconds = 60;

  static void Create();
  static void Reset();

  ScenarioInterstitial();
  ~ScenarioInterstitial() override;

  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(int eAdNetworkType, const AdUnitIds& adUnits) override;

  EAdUnitStatus IsReady() const;
  void Show(DL_OnInterstitialBeforeShow onInterstitialBeforeShow,
            DL_OnInterstitialClosed onInterstitialClosed);
  // The ad has gone.
  void Destroy();

  long long timeShowingLast() const { return m_timeShowingLast; }
  bool isShowing() const { return m_isShowing; }

 private:
  void Finish(EAdUnitStatus status);
  engine::Routine IEShowBound(double seconds);

  long long m_timeShowingLast = -999;
  DL_OnInterstitialClosed mDL_OnInterstitialClosed;
  DL_OnInterstitialBeforeShow mDL_OnInterstitialBeforeShow;
  bool m_isShowing = false;
  AdsRoutine m_bound{"IEInterstitialBound"};
};

}  // namespace Zelk::SDK::Ads
