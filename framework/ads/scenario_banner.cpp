/*
 * Shows, hides and replaces the banner on top of the shared rule queue. SetPause is the switch
 * between hidden and visible, and Show does nothing while paused. The usage timer ends a banner's
 * time through a delegate that leads to OnTimerFinish, which starts the next load. m_isShow and
 * the banner touch blocker change together, so a change to one needs the other.
 */
#include "framework/ads/scenario_banner.h"

#include "engine/core/log.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/thread_timer.h"
#include "framework/ui/ad_layout_interfaces.h"

namespace Zelk::SDK::Ads {
namespace {
// Owns the scenario; mc_this is only a plain pointer to it and stays null while the constructor
// runs.
std::unique_ptr<ScenarioBanner>& Instance() {
  static std::unique_ptr<ScenarioBanner> instance;
  return instance;
}
}  // namespace

void ScenarioBanner::Create() {
  if (mc_this) return;
  Instance() = std::make_unique<ScenarioBanner>();
  mc_this = Instance().get();
  if (ThreadTimer::mc_this) {
    ThreadTimer::mc_this->mDL_onBannerTimerFinish = [] {
      // mc_this is read when the timer fires, not captured, so a call after Reset does nothing.
      if (mc_this) mc_this->OnTimerFinish();
    };
  }
  if (ZelkAds::mi_thisGet && ZelkAds::mi_thisGet->IsAnyOwnNetworkOn() && UI::AdLayouts::createBanner)
    UI::AdLayouts::createBanner();
}

void ScenarioBanner::Reset() {
  // Cleared before the object is destroyed, so code reached from the destructor sees no scenario
  // rather than one half gone.
  mc_this = nullptr;
  Instance().reset();
}

ScenarioBanner::ScenarioBanner() : Scenario(EAdUnitType::_BANNER) {
  if (ZelkAds::mi_thisGet) m_ShowAfterLoading = ZelkAds::mi_thisGet->bannerStartAwake();
}

ScenarioBanner::~ScenarioBanner() {
  if (ThreadTimer::mc_this) ThreadTimer::mc_this->mDL_onBannerTimerFinish = nullptr;
}

std::unique_ptr<ExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(int network, const AdUnitIds& ids) {
  return std::make_unique<ExampleBanner>(network, ids, *this);
}

bool ScenarioBanner::TakeShowAfterLoading() {
  const bool show = m_ShowAfterLoading;
  m_ShowAfterLoading = false;
  return show;
}

void ScenarioBanner::Show() {
  if (m_isPause) return;
  const int result = ShowFirstAvailableAdUnit();
  // 3 means nothing was ready, so a load is started. Result 0, no unit, leaves the state as it
  // was.
  if (result == 3) {
    m_isShow = false;
    AdsScreen::SetBannerTouchBlocker(false);
    AC_RunLoadNextAdUnit();
  } else if (result == 6) {
    m_isShow = true;
    AdsScreen::SetBannerTouchBlocker(true);
  }
}

void ScenarioBanner::Hide() {
  if (!m_isShow) return;
  m_isShow = false;
  if (ThreadTimer::mc_this) ThreadTimer::mc_this->BannerSetHide();
  mi_adUnitLoader->Hide();
  AdsScreen::SetBannerTouchBlocker(false);
}

void ScenarioBanner::SetPause(bool isPause) {
  if (isPause == m_isPause) return;
  // The new state must be stored before Show, which returns at once while m_isPause is set. A load
  // started from there also gets the loaded-and-showing flag as true.
  m_isPause = isPause;
  if (isPause) {
    Hide();
  } else {
    Show();
  }
}

void ScenarioBanner::SetGravity() {
  const EGravity g = ZelkAds::mi_thisGet ? ZelkAds::mi_thisGet->eBannerGravity() : EGravity::BOTTOM;
  // Every unit is told, not just the one on screen, so a later banner from another network has the
  // same position.
  for (auto& [network, unit] : md_adUnitExample) {
    if (network != EAdNetworkType::_ERROR && unit) unit->SetGravity(g);
  }
  if (UI::AdLayouts::banner) UI::AdLayouts::banner->SetGravity(g);
}

void ScenarioBanner::OnTimerFinish() {
  m_isShow = false;
  AdsScreen::SetBannerTouchBlocker(false);
  mi_adUnitLoader->OnTimerFinish();
  AC_RunLoadNextAdUnit();
}

}  // namespace Zelk::SDK::Ads
