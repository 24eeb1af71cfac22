/*
 * Runs one coroutine that turns unscaled frame time into whole seconds and calls Tick for them,
 * which advances the session and banner counters and fires their callbacks. A static pointer owns
 * the instance and mc_this mirrors it from Create until Reset. The constructor starts the routine
 * on the host and the destructor stops it.
 */
#include "framework/core/thread_timer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Zelk::SDK::Ads {

std::unique_ptr<ThreadTimer>& ThreadTimer::Instance() {
  static std::unique_ptr<ThreadTimer> instance;
  return instance;
}

void ThreadTimer::Create(engine::Component& host) {
  if (mc_this) return;
  Instance() = std::make_unique<ThreadTimer>(host);
  mc_this = Instance().get();
}

void ThreadTimer::Reset() {
  mc_this = nullptr;
  Instance().reset();
}

ThreadTimer::ThreadTimer(engine::Component& host) : mc_host(&host) {
  host.StartRoutine(kRoutineName, IETimer());
}

ThreadTimer::~ThreadTimer() {
  // The routine refers to this object: it must not outlive it.
  if (mc_host) mc_host->StopRoutine(kRoutineName);
}

void ThreadTimer::SetSessionPeriod(int seconds) {
  if (seconds < kSessionPeriodMin) {
    engine::LogWarning("ThreadTimer: session period ", seconds, " s is below ", kSessionPeriodMin,
                       " s; using ", kSessionPeriodMin);
  }
  m_sessionSendPeriod = std::max(seconds, kSessionPeriodMin);
}

bool ThreadTimer::StartingTimerBanner(int bannerTime) {
  bool started = false;
  if (m_bannerTime == -1) {
    if (bannerTime < 0) {
      engine::LogWarning("ThreadTimer: banner time ", bannerTime,
                         " s; the banner period ends at the next tick");
    }
    // -1 marks that no period runs, so a negative time is stored as 0 instead.
    m_bannerTime = std::max(bannerTime, 0);
    m_isBannerActive = true;
    started = true;
  }
  m_isBannerShow = true;
  return started;
}

int ThreadTimer::GetActiveTimeInSecond(int addTime) {
  m_activeTimeSecond += addTime;
  return m_activeTimeSecond;
}

void ThreadTimer::Stop() {
  m_isRun = false;
  if (mc_host) mc_host->StopAllRoutines();
}

engine::Routine ThreadTimer::IETimer() {
  while (m_isRun) {
    co_await engine::NextFrame();
    // The delta of a paused frame is dropped; the fraction gathered before it is kept.
    if (m_isAppPause) continue;
    _timeSecOne += engine::Time::unscaledDeltaTime();
    // A long frame counts every whole second in it.
    while (_timeSecOne >= 1.0 && m_isRun) {
      _timeSecOne -= 1.0;
      Tick();
    }
  }
}

void ThreadTimer::Tick() {
  ++m_activeTimeSecond;
  if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
    // Moves on by one period, not up to the active time, so added seconds are caught up one report
    // per tick. With period 13 and 30 seconds added at 13, tick 44 reports 26 and tick 45 reports
    // 39.
    m_sessionTime += m_sessionSendPeriod;
    if (mDL_onSessionTime) mDL_onSessionTime(m_sessionTime);
  }
  if (m_isBannerActive && m_isBannerShow) {
    --m_bannerTime;
    if (m_bannerTime <= 0) {
      // Cleared before the callback, so that the callback can start a new period at once.
      m_isBannerActive = false;
      m_isBannerShow = false;
      m_bannerTime = -1;
      if (mDL_onBannerTimerFinish) mDL_onBannerTimerFinish();
    }
  }
}

}  // namespace Zelk::SDK::Ads
