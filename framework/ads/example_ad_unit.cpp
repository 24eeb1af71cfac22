/*
 * Runs one ad unit, on one network, from load to close, and reports its events. A load sets
 * _LOADING and calls the client, whose answer arrives at OnLoaded or OnFailedToLoad; both accept
 * it only in that status. A failure steps the scenario's loader to the next price level, or asks
 * the scenario for its next ad once the loader gives up. Banners show themselves after loading
 * when wanted, while interstitials and rewarded videos wait for Show.
 */
#include "framework/ads/example_ad_unit.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/own_ad_loader.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ads/scenario_reward.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/thread_timer.h"
#include "framework/ui/ad_layout_interfaces.h"

namespace Zelk::SDK::Ads {

using Platforms::AdUnitKind;
using Platforms::ClientAdUnitType;

namespace {

// The switch has no default; the _ERROR after it covers values outside the three kinds.
int AdTypeOf(AdUnitKind kind) {
  switch (kind) {
    case AdUnitKind::Banner:
      return EAdUnitType::_BANNER;
    case AdUnitKind::Interstitial:
      return EAdUnitType::_INTERSTITIAL;
    case AdUnitKind::Reward:
      return EAdUnitType::_REWARD;
  }
  return EAdUnitType::_ERROR;
}

// The own-ad layout of the kind, made on first use.
void CreateOwnLayout(AdUnitKind kind) {
  void (*create)() = kind == AdUnitKind::Banner         ? UI::AdLayouts::createBanner
                     : kind == AdUnitKind::Interstitial ? UI::AdLayouts::createInterstitial
                                                        : UI::AdLayouts::createReward;
  if (create) create();
}

EGravity BannerGravity() {
  return ZelkAds::mi_thisGet ? ZelkAds::mi_thisGet->eBannerGravity() : EGravity::BOTTOM;
}

}  // namespace

// --- shared ---

ExampleAdUnit::ExampleAdUnit(AdUnitKind kind, int network, AdUnitIds ids, Scenario& scenario)
    : mm_adUnitsId(std::move(ids)), me_adNetworkType(network), mc_scenario(scenario), me_kind(kind) {
  // A network that is neither own nor outside, such as _GAME_OFFERS (9), gets no client; its loads
  // then fail with _ERROR_CODE_INTERNAL_ERROR in StartClientLoad.
  if (EAdNetworkType::IsOwn(network)) {
    CreateOwnLayout(kind);
    mi_clientAdUnit = CreateOwnLoader(kind, *this);
  } else if (EAdNetworkType::IsOutside(network)) {
    auto client = std::make_unique<ClientAdUnitType>(this);
    switch (kind) {
      case AdUnitKind::Banner:
        client->CreateBanner(network, BannerGravity());
        break;
      case AdUnitKind::Interstitial:
        client->CreateInterstitial(network);
        break;
      case AdUnitKind::Reward:
        client->CreateReward(network);
        break;
    }
    mi_clientAdUnit = std::move(client);
  }
}

ExampleAdUnit::~ExampleAdUnit() {
  // The time-out routine uses this object, so it is stopped before anything is torn down.
  m_timeout.Stop();
  mi_clientAdUnit.reset();
}

bool ExampleAdUnit::IsLock(int p) const {
  if (!EAdUnitPrice::IsLevel(p)) return false;
  // The last second is still locked: with a period of 30 s, a level locked at 1000 stays locked
  // through 1030 and is free at 1031.
  return mm_timeLock[p] + _MIN_REQUEST_PERIOD_ADUTIN >= GetUnixTimeStampSeconds();
}

void ExampleAdUnit::SetLock(int p) {
  if (!EAdUnitPrice::IsLevel(p)) return;
  const long long now = GetUnixTimeStampSeconds();
  // A running lock is not extended. With the same 30 s, a failure at 1010 keeps the start at 1000,
  // so repeated failures cannot hold a level locked for good.
  if (mm_timeLock[p] + _MIN_REQUEST_PERIOD_ADUTIN < now) mm_timeLock[p] = now;
}

// Callers must have set m_adUnitPrice to a level from 0 to 2, as it indexes the id array. Status,
// load number and time-out are set before the client is asked, so even an answer given inside Load
// is accepted and stops the timer.
void ExampleAdUnit::StartClientLoad(int ruleId, const RuleCrossData* ruleCrossData) {
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  const int number = ++m_loadNumber;
  if (!mi_clientAdUnit) {
    FailNow(EAdUnitLoadFailed::_ERROR_CODE_INTERNAL_ERROR);
    return;
  }
  m_timeout.Start(IELoadTimeout(kLoadTimeoutSeconds, number));
  if (EAdNetworkType::IsOwn(me_adNetworkType)) {
    // Rule and ad id are kept for the events sent later. Outside networks report rule 0 and an
    // empty ad id.
    m_ruleId = ruleId;
    m_zelkAdId = ruleCrossData ? ruleCrossData->m_zelkAdId : std::string();
    mi_clientAdUnit->Load(me_adNetworkType, ruleCrossData, ruleId);
  } else {
    m_ruleId = 0;
    m_zelkAdId.clear();
    mi_clientAdUnit->Load(mm_adUnitsId[m_adUnitPrice], m_adUnitPrice);
  }
}

engine::Routine ExampleAdUnit::IELoadTimeout(double seconds, int loadNumber) {
  co_await engine::WaitRealSeconds(seconds);
  // The number ties the wait to its own load: if load 4 has ended and load 5 is running, the wait
  // of load 4 ends without failing load 5.
  if (me_adUnitStatus != EAdUnitStatus::_LOADING || loadNumber != m_loadNumber) co_return;
  engine::LogWarning("ad unit: ", EAdNetworkType::GetString(me_adNetworkType), " ",
                     Platforms::AdUnitKindName(me_kind), " load not answered within ", seconds, " s; failed");
  OnFailedToLoad(EAdUnitLoadFailed::kTimedOut, "no answer");
}

// Shared by interstitials and rewarded videos. Only a unit in _NULL or _FAILED may ask its client;
// otherwise, or while the level is locked, the attempt fails as kLocked and the loader moves on
// without a request.
void ExampleAdUnit::LoadWhenFree(int price, int ruleId, const RuleCrossData* cross) {
  m_adUnitPrice = EAdUnitPrice::IsLevel(price) ? price : EAdUnitPrice::_HIGH;
  const bool free = me_adUnitStatus == EAdUnitStatus::_FAILED || me_adUnitStatus == EAdUnitStatus::_NULL;
  if (!free || IsLock(m_adUnitPrice)) {
    FailNow(EAdUnitLoadFailed::kLocked);
    return;
  }
  StartClientLoad(ruleId, cross);
}

bool ExampleAdUnit::ShowReady() {
  if (me_adUnitStatus != EAdUnitStatus::_READY) return false;
  if (mi_clientAdUnit) mi_clientAdUnit->Show();
  return true;
}

// Hidden first, then destroyed. _NULL makes the unit free for LoadWhenFree again.
void ExampleAdUnit::DestroyClient() {
  if (mi_clientAdUnit) {
    mi_clientAdUnit->Hide();
    mi_clientAdUnit->Destroy();
  }
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleAdUnit::FailNow(int code) {
  // OnFailedToLoad ignores anything outside _LOADING, so the status is set first to let an
  // immediate failure take the normal path through the loader.
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  OnFailedToLoad(code, code == EAdUnitLoadFailed::kLocked ? "price level locked" : "no client unit");
}

void ExampleAdUnit::OnLoaded() {
  if (me_adUnitStatus != EAdUnitStatus::_LOADING) {
    engine::LogWarning("ad unit: ", EAdNetworkType::GetString(me_adNetworkType), " ",
                       Platforms::AdUnitKindName(me_kind), " loaded without a running load; ignored");
    return;
  }
  m_timeout.Stop();
  // _READY must stand before OnLoadReady, because a banner may be shown from there and its Show
  // refuses any other status.
  me_adUnitStatus = EAdUnitStatus::_READY;
  mc_scenario.loader().SetLoadReady();
  OnLoadReady();
}

void ExampleAdUnit::OnFailedToLoad(int code, const std::string& message) {
  if (me_adUnitStatus != EAdUnitStatus::_LOADING) {
    engine::LogWarning("ad unit: ", EAdNetworkType::GetString(me_adNetworkType), " ",
                       Platforms::AdUnitKindName(me_kind), " load failure (", code,
                       ") without a running load; ignored");
    return;
  }
  m_timeout.Stop();
  // Set before the loader steps on: the next level may load on this same unit, and LoadWhenFree
  // accepts _FAILED but not _LOADING.
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  const int adType = AdTypeOf(me_kind);
  engine::LogDebug("ad unit: ", EAdNetworkType::GetString(me_adNetworkType), " ",
                   Platforms::AdUnitKindName(me_kind), " failed at level ", m_adUnitPrice, ": ", code, " ",
                   message);
  // A kLocked failure asked no network, so it sends no event and sets no lock. Otherwise own
  // networks report the failure, except for network errors, and outside networks lock the level
  // that failed.
  if (code != EAdUnitLoadFailed::kLocked) {
    if (EAdNetworkType::IsOwn(me_adNetworkType)) {
      if (code != EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR)
        AdsNet::Get().SendEventLoadFailed(me_adNetworkType, adType, m_adUnitPrice, m_zelkAdId, code);
    } else {
      SetLock(m_adUnitPrice);
    }
  }
  // Only the loader's current unit steps the loader on.
  if (mc_scenario.loader().current() != this) return;
  // For a rule of price _MEDIUM, a failure at level 2 makes the loader try level 1 and return
  // true; a failure at level 1 returns false, and the scenario goes on to its next ad.
  if (!mc_scenario.loader().SetLoadFailed()) {
    mc_scenario.OnShowing(m_adUnitPrice);
    mc_scenario.RunLoadNextAdUnit();
  }
}

void ExampleAdUnit::OnShowing() {
  // A real showing passes 99, outside the levels 0 to 2 that a given-up load passes.
  mc_scenario.OnShowing(99);
  AdsNet::Get().SendEventShowing(me_adNetworkType, AdTypeOf(me_kind), m_adUnitPrice, m_ruleId, m_zelkAdId);
}

void ExampleAdUnit::OnClicked() {
  AdsNet::Get().SendEventClick(me_adNetworkType, AdTypeOf(me_kind), m_adUnitPrice, m_ruleId, m_zelkAdId);
}

// --- banner ---

ExampleBanner::ExampleBanner(int network, AdUnitIds ids, Scenario& scenario)
    : ExampleAdUnit(AdUnitKind::Banner, network, std::move(ids), scenario) {}

void ExampleBanner::SetGravity(EGravity gravity) {
  if (mi_clientAdUnit) mi_clientAdUnit->SetGravity(gravity);
}

// Unlike LoadWhenFree this does not look at the status, so a banner can be loaded again while it
// is ready or on screen; only the price lock holds it back.
void ExampleBanner::Load(bool isLoadedAndShowing, int price, int ruleId, const RuleCrossData* cross) {
  m_isLoadedAndShowing = isLoadedAndShowing;
  m_adUnitPrice = EAdUnitPrice::IsLevel(price) ? price : EAdUnitPrice::_HIGH;
  if (IsLock(m_adUnitPrice)) {
    FailNow(EAdUnitLoadFailed::kLocked);
    return;
  }
  if (!EAdNetworkType::IsOwn(me_adNetworkType)) m_timeLoad = engine::Time::unscaledTime();
  StartClientLoad(ruleId, cross);
}

void ExampleBanner::OnLoadReady() {
  bool show = true;
  // A banner replacing one on screen is shown at once; otherwise the scenario decides whether a
  // show was waiting for this load.
  if (!m_isLoadedAndShowing) {
    show = ScenarioBanner::mc_this && ScenarioBanner::mc_this->TakeShowAfterLoading();
  }
  if (show && ScenarioBanner::mc_this) ScenarioBanner::mc_this->Show();
}

// The event flag is set before the client shows, since OnShowing reads it. Without a timer each
// show counts as a new one.
bool ExampleBanner::Show(int showTime) {
  if (me_adUnitStatus != EAdUnitStatus::_READY) return false;
  if (ThreadTimer::mc_this) {
    // A new banner period opens only when none runs; showing again within it counts nothing new.
    const bool started = ThreadTimer::mc_this->StartingTimerBanner(showTime);
    if (started) m_isSendEventOnShowing = true;
  } else {
    m_isSendEventOnShowing = true;
  }
  if (mi_clientAdUnit) mi_clientAdUnit->Show();
  return true;
}

void ExampleBanner::OnShowing() {
  // One event per banner period: show, hide and show again within the same period reports a single
  // showing, because the flag is cleared by the first.
  if (!m_isSendEventOnShowing) return;
  m_isSendEventOnShowing = false;
  ExampleAdUnit::OnShowing();
}

void ExampleBanner::OnClicked() {
  ExampleAdUnit::OnClicked();
  // A click ends the banner period early, after the event has gone out with this ad's ids.
  if (ThreadTimer::mc_this) ThreadTimer::mc_this->FinishTimerBanner();
}

// The status stays as it is, so a ready banner can be shown again without a new load.
void ExampleBanner::Hide() {
  if (mi_clientAdUnit) mi_clientAdUnit->Hide();
}

void ExampleBanner::Destroy() {
  Hide();
  if (mi_clientAdUnit) mi_clientAdUnit->Destroy();
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleBanner::OnDestroy() {
  Destroy();
  mc_scenario.RunLoadNextAdUnit();
}

// --- interstitial ---

ExampleInterstitial::ExampleInterstitial(int network, AdUnitIds ids, Scenario& scenario)
    : ExampleAdUnit(AdUnitKind::Interstitial, network, std::move(ids), scenario) {}

void ExampleInterstitial::Load(bool, int price, int ruleId, const RuleCrossData* cross) {
  LoadWhenFree(price, ruleId, cross);
}

bool ExampleInterstitial::Show(int) {
  return ShowReady();
}

void ExampleInterstitial::Destroy() {
  DestroyClient();
}

// Frees the unit only; the next load is not started here but from OnDestroy.
void ExampleInterstitial::OnClosed() {
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleInterstitial::OnDestroy() {
  // The live interstitial scenario does its own teardown; a unit of any other scenario just asks
  // for the next ad.
  if (ScenarioInterstitial::mc_this == &mc_scenario) {
    ScenarioInterstitial::mc_this->Destroy();
  } else {
    mc_scenario.RunLoadNextAdUnit();
  }
}

// --- rewarded video ---

ExampleReward::ExampleReward(int network, AdUnitIds ids, Scenario& scenario)
    : ExampleAdUnit(AdUnitKind::Reward, network, std::move(ids), scenario) {}

void ExampleReward::Load(bool, int price, int ruleId, const RuleCrossData* cross) {
  LoadWhenFree(price, ruleId, cross);
}

void ExampleReward::OnLoadReady() {
  // Cleared for each new ad, so a reward earned on the previous video cannot count for this one.
  m_isRewardFinished = false;
  if (EAdNetworkType::IsOwn(me_adNetworkType))
    AdsNet::Get().SendEventLoaded(me_adNetworkType, EAdUnitType::_REWARD, m_adUnitPrice, m_zelkAdId);
}

bool ExampleReward::Show(int) {
  return ShowReady();
}

void ExampleReward::Destroy() {
  DestroyClient();
  m_isRewardFinished = false;
}

// Only notes that the reward was earned and reports it; the scenario hears the result in OnClosed,
// so this has to come before the close.
void ExampleReward::OnRewarded() {
  m_isRewardFinished = true;
  const bool ignore = ScenarioReward::mc_this && ScenarioReward::mc_this->isShowIgnore();
  AdsNet::Get().SendEventRewarded(
      [](const std::string& json, int) {
        // The answer comes on a later frame, when the configuration may have been reset, so the
        // instance is looked up then and nothing of this unit is captured.
        if (Duvorev::mi_this) Duvorev::mi_this->OnRewardData(json);
      },
      me_adNetworkType, m_adUnitPrice, m_ruleId, m_zelkAdId, ignore);
}

void ExampleReward::OnClosed() {
  // The unit is already free when the scenario gets the result. A video closed before OnRewarded
  // passes false.
  me_adUnitStatus = EAdUnitStatus::_NULL;
  if (ScenarioReward::mc_this == &mc_scenario) ScenarioReward::mc_this->OnRewardFinished(m_isRewardFinished);
}

void ExampleReward::OnDestroy() {
  m_isRewardFinished = false;
  mc_scenario.RunLoadNextAdUnit();
}

}  // namespace Zelk::SDK::Ads
