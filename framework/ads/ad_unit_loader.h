// The loader of one scenario: it takes the rule at the head of the queue and loads an ad for it on the
// rule's network unit, starting at the highest price level and stepping down to the rule's lowest
// acceptable one. A rule of price _HIGH is tried once, _MEDIUM at levels 2 and 1, _LOW at 2, 1 and 0.
//
//   loader.SetAdUnit(unit);
//   loader.RunLoader(false, EAdUnitPrice::_LOW, ruleId, showTime, nullptr);   // unit.Load(..., 2, ...)
//   // the unit answers: SetLoadReady() or SetLoadFailed() (false: given up)
//
// Main thread only.
#pragma once
#include <functional>
#include <optional>

#include "framework/ads/rules.h"

namespace Zelk::SDK::Ads {

class ExampleAdUnit;

class IAdUnitLoader {
 public:
  virtual ~IAdUnitLoader() = default;
  virtual void Clear() = 0;
  virtual void SetAdUnit(ExampleAdUnit* unit) = 0;
  virtual void RunLoader(bool isLoadedAndShowing, int eAdUnitPriceMin, int ruleId, int showTime,
                         const RuleCrossData* ruleCrossData) = 0;
  virtual int IsReady() const = 0;
  virtual void Hide() = 0;
  virtual int ShowAdUnitReady() = 0;
  virtual void OnTimerFinish() = 0;
};

class IOnAdUnitLoader {
 public:
  virtual ~IOnAdUnitLoader() = default;
  virtual void SetLoadReady() = 0;
  virtual bool SetLoadFailed() = 0;
};

class AdUnitLoader final : public IAdUnitLoader, public IOnAdUnitLoader {
 public:
  AdUnitLoader();

  // Rule id -1.
  void Clear() override;
  void SetAdUnit(ExampleAdUnit* unit) override { mi_exampleAdUnit = unit; }
  // `ruleCrossData` is copied: the rule may leave the queue while its ad is loading.
  void RunLoader(bool isLoadedAndShowing, int eAdUnitPriceMin, int ruleId, int showTime,
                 const RuleCrossData* ruleCrossData) override;
  // The current unit's status (0 without a unit).
  int IsReady() const override;
  void Hide() override;
  // 0 without a unit; 6 when the unit showed, 3 when it could not.
  int ShowAdUnitReady() override;
  // The banner time is over: the current unit is destroyed.
  void OnTimerFinish() override;

  void SetLoadReady() override { m_eAdUnitPriceStep = EAdUnitPrice::_HIGH; }
  // One level lower and the next load; false once below the lowest level (given up).
  bool SetLoadFailed() override;

  ExampleAdUnit* current() const { return mi_exampleAdUnit; }
  int ruleId() const { return m_ruleId; }
  int priceStep() const { return m_eAdUnitPriceStep; }
  int priceMin() const { return m_eAdUnitPriceMin; }
  int showTime() const { return m_showTime; }

  std::function<void()> AC_RunLoaderNext;

 private:
  void RunLoaderNext();

  bool m_isLoadedAndShowing = false;
  int m_ruleId = -1;
  int m_eAdUnitPriceMin = EAdUnitPrice::_HIGH;
  int m_eAdUnitPriceStep = EAdUnitPrice::_HIGH;
  int m_showTime = 0;
  std::optional<RuleCrossData> m_ruleCrossData;
  ExampleAdUnit* mi_exampleAdUnit = nullptr;
};

}  // namespace Zelk::SDK::Ads
