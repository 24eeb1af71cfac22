// A scenario works through the rule queue of one ad type from the front: the head rule chooses the
// network and the lowest acceptable price level, the loader loads an ad for it, and showings and
// failures are counted against the rule until it is used up and removed. An empty queue is refilled:
// from the server at most once per 55 s (and never in the scenario's first 34 s), else from the stored
// default rules at most once per 34 s; between the two it waits.
//
//   ScenarioInterstitial::Create();
//   auto run = ScenarioInterstitial::mc_this->SetScenario(rules);   // then run()
//
// Main thread only. The scenarios are made once, when the framework is ready, and live for the run.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "framework/ads/ad_unit_loader.h"
#include "framework/ads/ads_host.h"
#include "framework/ads/example_ad_unit.h"
#include "framework/ads/rules.h"

namespace Zelk::SDK::Ads {

class Scenario {
 public:
  virtual ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // Replaces the queue with `rules`, makes a unit for each network not seen before, and returns the
  // action that starts loading.
  virtual std::function<void()> SetScenario(const RuleList& rules);
  virtual std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(int eAdNetworkType,
                                                              const AdUnitIds& adUnits) = 0;
  // Loads for the first rule that can be served, dropping the ones that cannot; refills when empty.
  virtual void RunLoadNextAdUnit();

  void GetNewScenario();
  // One showing of the head rule (`price` 99 for an ad shown, else the price at which loading gave up).
  void OnShowing(int price);
  // 0 no unit, 6 shown, 3 not ready (reported once between two successful shows).
  int ShowFirstAvailableAdUnit();

  int adUnitType() const { return me_adUnitType; }
  const std::deque<RulePtr>& rules() const { return ml_listRules; }
  AdUnitLoader& loader() { return *mi_adUnitLoader; }
  ExampleAdUnit* unit(int network) const;
  bool waiting() const { return m_isWaiting; }
  long long timeLastScenarioGet() const { return m_timeLastScenarioGet; }

  std::function<void()> AC_RunLoadNextAdUnit;

 protected:
  explicit Scenario(int adUnitType);
  // The loaded-and-showing flag handed to the loader.
  virtual bool LoadedAndShowing() const { return false; }
  engine::Routine IEWaitingLoadNextScenario(double seconds);

  long long m_timeLastScenarioGet;
  long long m_timeLastScenarioGetLocal = 0;
  bool m_isWaiting = false;
  AdsRoutine m_waiting{"IEWaitingLoadNextScenario"};
  int me_adUnitType;
  std::deque<RulePtr> ml_listRules;
  std::map<int, std::unique_ptr<ExampleAdUnit>> md_adUnitExample;
  std::unique_ptr<AdUnitLoader> mi_adUnitLoader;
  bool m_isSend = true;
};

// The three ad unit ids of `adType` for an outside network, from the ads facade's id data; three
// empty ids for own networks and unknown ones.
AdUnitIds AdUnitIdsFor(int eAdNetworkType, int adType);

// Makes the three scenarios (once) and forgets them (tests, or a new engine).
void CreateScenarios();
void ResetScenarios();

}  // namespace Zelk::SDK::Ads
