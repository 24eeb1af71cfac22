/*
 * Walks one rule down the price levels: RunLoader stores the rule and loads at the highest level,
 * and each SetLoadFailed loads one level lower until the rule's minimum is passed. SetAdUnit has
 * to come first, since without a unit no load starts.
 */
#include "framework/ads/ad_unit_loader.h"

#include "framework/ads/example_ad_unit.h"

namespace Zelk::SDK::Ads {

AdUnitLoader::AdUnitLoader() : AC_RunLoaderNext([this] { RunLoaderNext(); }) {}

void AdUnitLoader::Clear() {
  m_ruleId = -1;
}

void AdUnitLoader::RunLoader(bool isLoadedAndShowing, int eAdUnitPriceMin, int ruleId, int showTime,
                             const RuleCrossData* ruleCrossData) {
  m_isLoadedAndShowing = isLoadedAndShowing;
  // An unknown minimum counts as _HIGH, so such a rule gets a single try.
  m_eAdUnitPriceMin = EAdUnitPrice::IsLevel(eAdUnitPriceMin) ? eAdUnitPriceMin : EAdUnitPrice::_HIGH;
  m_ruleId = ruleId;
  m_showTime = showTime;
  m_ruleCrossData.reset();
  if (ruleCrossData) m_ruleCrossData = *ruleCrossData;
  m_eAdUnitPriceStep = EAdUnitPrice::_HIGH;
  RunLoaderNext();
}

void AdUnitLoader::RunLoaderNext() {
  if (!mi_exampleAdUnit) return;
  mi_exampleAdUnit->Load(m_isLoadedAndShowing, m_eAdUnitPriceStep, m_ruleId,
                         m_ruleCrossData ? &*m_ruleCrossData : nullptr);
}

bool AdUnitLoader::SetLoadFailed() {
  // With a minimum of 1, the first failure takes the step from 2 to 1 and loads again; the second
  // takes it to 0 and gives up.
  --m_eAdUnitPriceStep;
  if (m_eAdUnitPriceStep < m_eAdUnitPriceMin) return false;
  AC_RunLoaderNext();
  return true;
}

int AdUnitLoader::IsReady() const {
  return mi_exampleAdUnit ? mi_exampleAdUnit->IsReady() : 0;
}

void AdUnitLoader::Hide() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Hide();
}

int AdUnitLoader::ShowAdUnitReady() {
  if (!mi_exampleAdUnit) return 0;
  return mi_exampleAdUnit->Show(m_showTime) ? 6 : 3;
}

void AdUnitLoader::OnTimerFinish() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Destroy();
}

}  // namespace Zelk::SDK::Ads
