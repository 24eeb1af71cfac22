// The ad units of a scenario, one per network its rules name. A unit wraps the plugin's unit of an
// outside network (ClientAdUnitType) or the framework's own loader (own ads), and turns the ad's life
// (loaded, failed, showing, clicked, rewarded, closed, destroyed) into rule accounting, ad event reports
// and the next load:
//   - a failed load locks its price level for 34 s (outside networks) or is reported (own ads), then
//     the loader steps down a level or gives up (the rule is counted at the failed price, the next rule
//     loads);
//   - an answer that does not belong to a running load (a second answer, one after the load timed out)
//     is logged and ignored; a load not answered within kLoadTimeoutSeconds fails.
//
//   auto unit = std::make_unique<ExampleInterstitial>(EAdNetworkType::_ADMOB, ids, scenario);
//   unit->Load(false, EAdUnitPrice::_HIGH, ruleId, nullptr);
//
// Main thread only; a unit lives as long as its scenario.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "framework/ads/ad_units_data.h"
#include "framework/ads/ads_host.h"
#include "framework/ads/rules.h"
#include "framework/core/client_ad_unit_type.h"
#include "framework/core/native_plugin.h"

namespace Zelk::SDK::Ads {

class Scenario;

class IExampleAdUnit {
 public:
  virtual ~IExampleAdUnit() = default;
  virtual void SetGravity(EGravity gravity) = 0;
  virtual void Load(bool isLoadedAndShowing, int adUnitPrice, int ruleId,
                    const RuleCrossData* ruleCrossData) = 0;
  virtual int IsReady() const = 0;
  virtual bool Show(int showTime) = 0;
  virtual void Hide() = 0;
};

class ExampleAdUnit : public IExampleAdUnit, public Platforms::IOnClientAdUnit {
 public:
  static constexpr double kLoadTimeoutSeconds = 30;

  ~ExampleAdUnit() override;

  void SetGravity(EGravity) override {}
  void Load(bool isLoadedAndShowing, int adUnitPrice, int ruleId,
            const RuleCrossData* ruleCrossData) override = 0;
  bool Show(int showTime) override = 0;
  void Hide() override {}
  int IsReady() const override { return static_cast<int>(me_adUnitStatus); }
  virtual void Destroy() {}

  // IOnClientAdUnit: shared handling of the load answers; the rest per kind.
  void OnLoaded() override;
  void OnFailedToLoad(int errorCode, const std::string& errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnRewarded() override {}
  void OnClosed() override {}
  void OnDestroy() override {}

  int network() const { return me_adNetworkType; }
  EAdUnitStatus status() const { return me_adUnitStatus; }
  int price() const { return m_adUnitPrice; }
  // The price level `p` is locked now (a failed load less than 34 s ago).
  bool IsLock(int p) const;
  IClientAdUnit* client() const { return mi_clientAdUnit.get(); }

 protected:
  // `kind` decides which client unit is made: the plugin's for networks 3 to 8, the own loader for
  // 0 to 2, none for others.
  ExampleAdUnit(Platforms::AdUnitKind kind, int network, AdUnitIds ids, Scenario& scenario);

  void SetLock(int p);
  // Starts the client's load at level `m_adUnitPrice` (status _LOADING, time-out running).
  void StartClientLoad(int ruleId, const RuleCrossData* ruleCrossData);
  // The full-screen kinds' load: only a unit that is free (_NULL or _FAILED) and whose level is not
  // locked loads; any other fails at once with -9999 (a ready ad is thus loaded again for a new rule).
  void LoadWhenFree(int price, int ruleId, const RuleCrossData* ruleCrossData);
  // Shows the client unit of a _READY unit; false otherwise.
  bool ShowReady();
  // Hides and destroys the client unit; status _NULL.
  void DestroyClient();
  // Fails the current load at once with `code` (a locked level: -9999).
  void FailNow(int code);
  virtual void OnLoadReady() {}

  int m_ruleId = 0;
  std::string m_zelkAdId;
  AdUnitIds mm_adUnitsId;
  std::array<long long, 3> mm_timeLock{0, 0, 0};
  std::unique_ptr<IClientAdUnit> mi_clientAdUnit;
  int m_adUnitPrice = EAdUnitPrice::_HIGH;
  int me_adNetworkType;
  EAdUnitStatus me_adUnitStatus = EAdUnitStatus::_NULL;
  Scenario& mc_scenario;
  Platforms::AdUnitKind me_kind;

 private:
  engine::Routine IELoadTimeout(double seconds, int loadNumber);
  AdsRoutine m_timeout{"IEAdLoadTimeout"};
  int m_loadNumber = 0;
};

class ExampleBanner final : public ExampleAdUnit {
 public:
  ExampleBanner(int network, AdUnitIds ids, Scenario& scenario);
  void SetGravity(EGravity gravity) override;
  void Load(bool isLoadedAndShowing, int adUnitPrice, int ruleId,
            const RuleCrossData* ruleCrossData) override;
  bool Show(int showTime) override;
  void Hide() override;
  void Destroy() override;
  void OnShowing() override;
  void OnClicked() override;
  void OnDestroy() override;

 private:
  void OnLoadReady() override;
  bool m_isSendEventOnShowing = false;
  bool m_isLoadedAndShowing = false;
  double m_timeLoad = 0;
};

class ExampleInterstitial final : public ExampleAdUnit {
 public:
  ExampleInterstitial(int network, AdUnitIds ids, Scenario& scenario);
  void Load(bool isLoadedAndShowing, int adUnitPrice, int ruleId,
            const RuleCrossData* ruleCrossData) override;
  bool Show(int showTime) override;
  void Destroy() override;
  void OnClosed() override;
  void OnDestroy() override;
};

class ExampleReward final : public ExampleAdUnit {
 public:
  ExampleReward(int network, AdUnitIds ids, Scenario& scenario);
  void Load(bool isLoadedAndShowing, int adUnitPrice, int ruleId,
            const RuleCrossData* ruleCrossData) override;
  bool Show(int showTime) override;
  void Destroy() override;
  void OnRewarded() override;
  void OnClosed() override;
  void OnDestroy() override;
  bool rewardFinished() const { return m_isRewardFinished; }

 private:
  void OnLoadReady() override;
  bool m_isRewardFinished = false;
};

}  // namespace Zelk::SDK::Ads
