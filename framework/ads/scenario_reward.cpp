/*
 * Runs one rewarded video at a time and ends it with one answer to the caller. An accepted Show
 * stores the callback, key and value, and the stored callback doubles as the mark that a video is
 * running. OnRewardFinished is the common way out for a normal end, a refused start, the time
 * limit in IEShowBound and the destructor.
 */
#include "framework/ads/scenario_reward.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/db_local.h"
#include "framework/ui/ad_layout_interfaces.h"

namespace Zelk::SDK::Ads {
namespace {
std::unique_ptr<ScenarioReward>& Instance() {
  static std::unique_ptr<ScenarioReward> instance;
  return instance;
}
}  // namespace

void ScenarioReward::Create() {
  if (mc_this) return;
  Instance() = std::make_unique<ScenarioReward>();
  mc_this = Instance().get();
  if (ZelkAds::mi_thisGet && ZelkAds::mi_thisGet->IsAnyOwnNetworkOn() && UI::AdLayouts::createReward)
    UI::AdLayouts::createReward();
}

void ScenarioReward::Reset() {
  mc_this = nullptr;
  Instance().reset();
}

ScenarioReward::ScenarioReward() : Scenario(EAdUnitType::_REWARD) {}

ScenarioReward::~ScenarioReward() {
  m_bound.Stop();
  // A caller still waiting when the scenario is torn down is told there is no reward instead of
  // being left without an answer.
  if (mDl_onRewardFinished) OnRewardFinished(false);
}

std::unique_ptr<ExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(int network, const AdUnitIds& ids) {
  return std::make_unique<ExampleReward>(network, ids, *this);
}

EAdUnitStatus ScenarioReward::IsReady() const {
  return static_cast<EAdUnitStatus>(mi_adUnitLoader->IsReady());
}

int ScenarioReward::RewardGetTimeToShowing() const {
  // A negative wait counts as 0. A missing store also gives 0, although Show then refuses unless
  // it is told to ignore the limits.
  return dbLocal::mi_this ? std::max(dbLocal::mi_this->isRewardTimeOk(), 0) : 0;
}

void ScenarioReward::Show(DL_OnRewardFinished done, bool isShowIgnore, const std::string& key,
                          const std::string& value) {
  if (!ZelkAds::mi_thisGet || !ZelkAds::mi_thisGet->rewardIsUse()) {
    if (done) done(false, key, value);
    return;
  }
  if (mDl_onRewardFinished) {
    // One rewarded video at a time: the second caller gets no reward and the first keeps its answer.
    engine::LogWarning("ScenarioReward: Show while a rewarded video runs; answered at once");
    if (done) done(false, key, value);
    return;
  }
  mDl_onRewardFinished = std::move(done);
  m_key = key;
  m_value = value;
  m_isShowIgnorem = isShowIgnore;
  const bool allowed = isShowIgnore || (dbLocal::mi_this && dbLocal::mi_this->isRewardAvailable());
  if (allowed && ShowFirstAvailableAdUnit() == 6) {
    AdsScreen::SetFullTouchBlocker(true);
    m_bound.Start(IEShowBound(kMaxShowSeconds));
    return;
  }
  // The limits refused or no unit could be shown. The callback is already stored, so the usual way
  // out answers it and frees the slot for the next Show.
  OnRewardFinished(false);
}

engine::Routine ScenarioReward::IEShowBound(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  if (!mDl_onRewardFinished) co_return;
  engine::LogWarning("ScenarioReward: the rewarded video did not end within ", seconds,
                     " s; ended unrewarded");
  if (ExampleAdUnit* u = mi_adUnitLoader->current()) u->Destroy();
  OnRewardFinished(false);
  AC_RunLoadNextAdUnit();
}

void ScenarioReward::OnRewardFinished(bool isFinish) {
  m_bound.Stop();
  AdsScreen::SetFullTouchBlocker(false);
  // The slot is emptied before the call, so a callback that asks for another video is not turned
  // away by the running check in Show.
  DL_OnRewardFinished done = std::move(mDl_onRewardFinished);
  mDl_onRewardFinished = nullptr;
  if (done) done(isFinish, m_key, m_value);
}

}  // namespace Zelk::SDK::Ads
