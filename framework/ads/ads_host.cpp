/*
 * Finds the component that runs the ads' routines, ties each routine to its owner's lifetime, and
 * records the screen dimming and blocking state before passing it to the overlay's hooks.
 */
#include "framework/ads/ads_host.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "framework/core/zelk_interfaces.h"

namespace Zelk::SDK::Ads {
namespace {
engine::Ref<engine::Component>& SetHost() {
  static engine::Ref<engine::Component> host;
  return host;
}
}  // namespace

engine::Component* AdsHost::Get() {
  if (engine::Component* c = SetHost().get()) return c;
  return ZelkEntry::center ? ZelkEntry::center->routineHost() : nullptr;
}

void AdsHost::Set(engine::Component* host) {
  SetHost() = host;
}

AdsRoutine::AdsRoutine(const std::string& name) {
  // The counter is shared by all instances, so two routines both named "load" become, say,
  // "load#1" and "load#2" and can't stop each other.
  static int count = 0;
  name_ = name + "#" + std::to_string(++count);
}

bool AdsRoutine::Start(engine::Routine routine) {
  Stop();
  engine::Component* host = AdsHost::Get();
  if (!host) {
    engine::LogError("ads: no routine host for ", name_, "; it does not run");
    return false;
  }
  // The host is remembered so that Stop reaches the component the routine was started on, even if
  // AdsHost::Set has changed the current one since.
  host_ = host;
  handle_ = host->StartRoutine(name_, std::move(routine));
  return true;
}

void AdsRoutine::Stop() {
  if (engine::Component* host = host_.get()) host->StopRoutine(name_);
  host_ = nullptr;
  handle_ = {};
}

void AdsScreen::SetFullDarkScreen(bool on) {
  // The state is stored before the hook runs, so a hook that reads fullDarkScreen() sees the new
  // value.
  m_fullDark = on;
  if (onFullDarkScreen) onFullDarkScreen(on);
}
void AdsScreen::SetFullTouchBlocker(bool on) {
  m_fullBlock = on;
  if (onFullTouchBlocker) onFullTouchBlocker(on);
}
void AdsScreen::SetBannerTouchBlocker(bool on) {
  m_bannerBlock = on;
  if (onBannerTouchBlocker) onBannerTouchBlocker(on);
}

}  // namespace Zelk::SDK::Ads
