// Where the ads run their frame-stepped routines (waiting for the next scenario, load time-outs, the
// bound on a full-screen ad) and how they dim and block the screen while a full-screen ad is up.
//
//   AdsHost::Set(&component);      // tests; otherwise the facade's routine host is used
//   AdsScreen::SetFullDarkScreen(true);
//
// The screen hooks are filled by the overlay root; without it they only record the state. Main thread.
#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace Zelk::SDK::Ads {

struct AdsHost {
  // The set host while it lives, else the facade's routine host, else null (logged by the caller).
  static engine::Component* Get();
  static void Set(engine::Component* host);
};

// One routine of an ads object on the host, under a name of its own (so stopping it stops nothing
// else). It is stopped when this object goes: the routine may refer to its owner.
class AdsRoutine {
 public:
  explicit AdsRoutine(const std::string& name);
  ~AdsRoutine() { Stop(); }
  AdsRoutine(const AdsRoutine&) = delete;
  AdsRoutine& operator=(const AdsRoutine&) = delete;

  // Stops a running one first. False (logged) without a host: the routine does not run.
  bool Start(engine::Routine routine);
  void Stop();
  bool running() const { return host_.get() != nullptr && handle_.running(); }

 private:
  std::string name_;
  engine::Ref<engine::Component> host_;
  engine::RoutineHandle handle_;
};

struct AdsScreen {
  static inline std::function<void(bool)> onFullDarkScreen;
  static inline std::function<void(bool)> onFullTouchBlocker;
  static inline std::function<void(bool)> onBannerTouchBlocker;

  static void SetFullDarkScreen(bool on);
  static void SetFullTouchBlocker(bool on);
  static void SetBannerTouchBlocker(bool on);
  static bool fullDarkScreen() { return m_fullDark; }
  static bool fullTouchBlocker() { return m_fullBlock; }
  static bool bannerTouchBlocker() { return m_bannerBlock; }

 private:
  static inline bool m_fullDark = false, m_fullBlock = false, m_bannerBlock = false;
};

}  // namespace Zelk::SDK::Ads
