// The usage timer: a once-per-second tick, run as a frame-stepped routine on the framework's routine host
// on the main thread. It counts the seconds the application is in use (not paused), hands the session
// time to `mDL_onSessionTime` every `m_sessionSendPeriod` seconds, and counts down the visible time of
// the current banner, calling `mDL_onBannerTimerFinish` when it has run out.
//
//   ThreadTimer::Create(facade);                              // once; starts ticking
//   ThreadTimer::mc_this->mDL_onSessionTime = [](int s) { NetRequest::mi_this->SendSessionTime(s); };
//   ThreadTimer::mc_this->StartingTimerBanner(30);            // a banner period of 30 visible seconds
//
// Time is the frame's unscaled delta, so a game that slows its clock does not change the usage count.
// Main thread only.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Zelk::SDK::Ads {

using DL_OnSessionTime = std::function<void(int _sessionTime)>;
using DL_OnTimerFinish = std::function<void()>;

class ThreadTimer {
 public:
  static inline ThreadTimer* mc_this = nullptr;
  static constexpr const char* kRoutineName = "IEThreadTimer";
  static constexpr int kSessionPeriodMin = 10;

  // Makes the timer once and starts its routine on `host` (the facade). Later calls change nothing.
  static void Create(engine::Component& host);
  // Stops the routine and forgets the instance (tests, or a framework started again on a new engine).
  static void Reset();

  explicit ThreadTimer(engine::Component& host);
  ~ThreadTimer();
  ThreadTimer(const ThreadTimer&) = delete;
  ThreadTimer& operator=(const ThreadTimer&) = delete;

  // Seconds between session reports; below 10 is raised to 10 (logged).
  void SetSessionPeriod(int _seconds);
  void OnAppPause(bool _isPause) { m_isAppPause = _isPause; }
  // Starts a banner period of `_bannerTime` visible seconds when none runs; in every case the banner
  // counts as visible. True when a period was started.
  bool StartingTimerBanner(int _bannerTime);
  // Ends the banner period at the next tick.
  void FinishTimerBanner() { m_bannerTime = 0; }
  // The banner is not visible: its time stops until it is shown again.
  void BannerSetHide() { m_isBannerShow = false; }
  // Adds `_addTime` to the active seconds and returns the new total.
  int GetActiveTimeInSecond(int _addTime);
  // Ends the ticking and every routine of the host.
  void Stop();

  int activeTimeSecond() const { return m_activeTimeSecond; }
  int sessionTime() const { return m_sessionTime; }
  int sessionSendPeriod() const { return m_sessionSendPeriod; }
  int bannerTime() const { return m_bannerTime; }
  bool isBannerActive() const { return m_isBannerActive; }
  bool isBannerShow() const { return m_isBannerShow; }
  bool isRun() const { return m_isRun; }
  bool isAppPause() const { return m_isAppPause; }

  DL_OnSessionTime mDL_onSessionTime;
  DL_OnTimerFinish mDL_onBannerTimerFinish;

 private:
  static std::unique_ptr<ThreadTimer>& Instance();
  engine::Routine IETimer();
  void Tick();

  double _timeSecOne = 0;  // towards the next whole second
  int m_activeTimeSecond = 0;
  int m_sessionTime = 0;
  int m_sessionSendPeriod = 13;
  bool m_isBannerActive = false;
  bool m_isBannerShow = false;
  int m_bannerTime = -1;  // -1: no banner period runs
  bool m_isRun = true;
  bool m_isAppPause = false;
  engine::Ref<engine::Component> mc_host;
};

}  // namespace Zelk::SDK::Ads
