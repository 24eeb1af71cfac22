// The banner scenario. A banner stays visible for its rule's show time, counted in seconds of visible,
// unpaused time by the usage timer; when that runs out the unit is destroyed and the next one loads.
// The game pauses and resumes it through the ads facade (BannerHide / BannerShow); it starts paused.
#pragma once
#include "framework/ads/scenario.h"

namespace Zelk::SDK::Ads {

class ScenarioBanner final : public Scenario {
 public:
  static inline ScenarioBanner* mc_this = nullptr;

  static void Create();
  static void Reset();

  ScenarioBanner();
  ~ScenarioBanner() override;

  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(int eAdNetworkType, const AdUnitIds& adUnits) override;

  void Show();
  void Hide();
  void SetPause(bool isPause);
  void SetGravity();
  void OnTimerFinish();

  bool isShow() const { return m_isShow; }
  bool isPause() const { return m_isPause; }
  // Read and cleared by a banner unit that loaded without the loaded-and-showing flag.
  bool TakeShowAfterLoading();

 protected:
  bool LoadedAndShowing() const override { return m_ShowAfterLoading || !m_isPause; }

 private:
  bool m_ShowAfterLoading = false;
  bool m_isShow = false;
  bool m_isPause = true;
};

}  // namespace Zelk::SDK::Ads
