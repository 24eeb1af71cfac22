/*
 * Shows one interstitial at a time and gives the screen back afterwards. Show stores the closed
 * callback, checks the settings, the period and readiness, then blocks the screen and shows the
 * ad. The end arrives through Destroy, called for a closed ad or by the time bound, and Finish is
 * the one place that answers the stored callback. Destroy also starts the next load.
 */
#include "framework/ads/scenario_interstitial.h"

#include "engine/core/log.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/zelk_ads.h"
#include "framework/ui/ad_layout_interfaces.h"

namespace Zelk::SDK::Ads {
namespace {
std::unique_ptr<ScenarioInterstitial>& Instance() {
  static std::unique_ptr<ScenarioInterstitial> instance;
  return instance;
}
}  // namespace

void ScenarioInterstitial::Create() {
  if (mc_this) return;
  Instance() = std::make_unique<ScenarioInterstitial>();
  mc_this = Instance().get();
  if (ZelkAds::mi_thisGet && ZelkAds::mi_thisGet->IsAnyOwnNetworkOn() && UI::AdLayouts::createInterstitial)
    UI::AdLayouts::createInterstitial();
}

void ScenarioInterstitial::Reset() {
  mc_this = nullptr;
  Instance().reset();
}

ScenarioInterstitial::ScenarioInterstitial() : Scenario(EAdUnitType::_INTERSTITIAL) {}

ScenarioInterstitial::~ScenarioInterstitial() {
  m_bound.Stop();
  // A caller still waiting is answered: nothing more will come.
  if (mDL_OnInterstitialClosed) Finish(EAdUnitStatus::_CLOSED);
}

std::unique_ptr<ExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(int network, const AdUnitIds& ids) {
  return std::make_unique<ExampleInterstitial>(network, ids, *this);
}

// The loader's number is cast directly, so its values and those of EAdUnitStatus must stay in
// step.
EAdUnitStatus ScenarioInterstitial::IsReady() const {
  return static_cast<EAdUnitStatus>(mi_adUnitLoader->IsReady());
}

// Also used for refusals, where nothing was shown, so it leaves the screen blockers to Destroy.
void ScenarioInterstitial::Finish(EAdUnitStatus status) {
  m_isShowing = false;
  m_bound.Stop();
  if (mDL_OnInterstitialBeforeShow) {
    DL_OnInterstitialBeforeShow before = mDL_OnInterstitialBeforeShow;
    before(false);
  }
  // The callback is taken out of the member before the call: it may call Show again and store a
  // new one, which must not be wiped afterwards. It also means a second Finish has nobody left to
  // answer.
  DL_OnInterstitialClosed closed = std::move(mDL_OnInterstitialClosed);
  mDL_OnInterstitialClosed = nullptr;
  if (closed) closed(status);
}

void ScenarioInterstitial::Show(DL_OnInterstitialBeforeShow before, DL_OnInterstitialClosed closed) {
  if (m_isShowing) {
    // One interstitial at a time: the second caller is answered at once and the first keeps its answer.
    engine::LogWarning("ScenarioInterstitial: Show while an interstitial is on screen; answered at once");
    if (closed) closed(EAdUnitStatus::_WAIT_PERIOD);
    return;
  }
  // Stored ahead of the checks, because the refusals below answer through Finish.
  mDL_OnInterstitialClosed = std::move(closed);
  const IZelkAdsGet* get = ZelkAds::mi_thisGet;
  const long long now = GetUnixTimeStampSeconds();
  // The period runs from the start of the last shown ad. With a last show at 1000 and a period of
  // 60, 1059 is refused and 1060 is allowed. The initial -999 lets the first show through for
  // ordinary periods.
  if (!get || !get->interstitialIsUse() || now < m_timeShowingLast + get->interstitialPeriodShow()) {
    Finish(EAdUnitStatus::_WAIT_PERIOD);
    return;
  }
  const EAdUnitStatus status = IsReady();
  if (status != EAdUnitStatus::_READY) {
    Finish(status);
    return;
  }
  if (ZelkAds::mi_this) ZelkAds::mi_this->BannerHide();
  if (ZelkAds::mi_this) ZelkAds::mi_this->BannerSetFon(false);
  AdsScreen::SetFullDarkScreen(true);
  AdsScreen::SetFullTouchBlocker(true);
  mDL_OnInterstitialBeforeShow = std::move(before);
  if (mDL_OnInterstitialBeforeShow) {
    DL_OnInterstitialBeforeShow call = mDL_OnInterstitialBeforeShow;
    call(true);
  }
  // Set before the ad is shown, so an end reported from inside the call takes the full path
  // through Destroy.
  m_isShowing = true;
  if (ShowFirstAvailableAdUnit() != 6) {
    AdsNet::Get().CrashError("ScenarioInterstitial", "Show", "11122", "this should never happen");
    // The screen is given back and the caller answered, so the game goes on.
    Destroy();
    return;
  }
  m_timeShowingLast = now;
  m_bound.Start(IEShowBound(kMaxShowSeconds));
}

engine::Routine ScenarioInterstitial::IEShowBound(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  // The ad may have ended during the wait, in which case there is nothing to give back.
  if (!m_isShowing) co_return;
  engine::LogWarning("ScenarioInterstitial: the interstitial did not end within ", seconds, " s; ended");
  if (ExampleAdUnit* u = mi_adUnitLoader->current()) u->Destroy();
  Destroy();
}

void ScenarioInterstitial::Destroy() {
  if (!m_isShowing) {
    // An ad that went without being shown by Show (a late answer): only the next load.
    AC_RunLoadNextAdUnit();
    return;
  }
  // The screen is restored before Finish, so the closed callback finds the game visible and open
  // to touches. The next load starts after the caller has its answer.
  AdsScreen::SetFullDarkScreen(false);
  if (ZelkAds::mi_this) ZelkAds::mi_this->BannerSetFon(ZelkAds::mi_this->BannerShow());
  AdsScreen::SetFullTouchBlocker(false);
  Finish(EAdUnitStatus::_SHOWED);
  AC_RunLoadNextAdUnit();
}

}  // namespace Zelk::SDK::Ads
