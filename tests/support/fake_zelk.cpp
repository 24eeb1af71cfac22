/*
 * Puts one fake object behind the framework's global entry points and notes calls by name in the
 * order they arrive. Callbacks are answered inside the call or moved into pending fields,
 * depending on the method and the test's switches.
 */
#include "support/fake_zelk.h"

#include <algorithm>

namespace testing_support {

void FakeZelk::Install() {
  Zelk::ZelkEntry::center = this;
  Zelk::ZelkEntry::centerExtra = this;
  Zelk::ZelkEntry::fader = this;
  Zelk::ZelkEntry::create = nullptr;
}

// An entry point that another fake has taken over since is left alone, and a second call changes
// nothing.
void FakeZelk::Uninstall() {
  if (Zelk::ZelkEntry::center == this) Zelk::ZelkEntry::center = nullptr;
  if (Zelk::ZelkEntry::centerExtra == this) Zelk::ZelkEntry::centerExtra = nullptr;
  if (Zelk::ZelkEntry::fader == this) Zelk::ZelkEntry::fader = nullptr;
}

int FakeZelk::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool FakeZelk::GetMusic() {
  calls.push_back("GetMusic");
  return music;
}

bool FakeZelk::GetSound() {
  calls.push_back("GetSound");
  return sound;
}

void FakeZelk::LoadScenaSetting(Zelk::DL_OnZelkSettingClosed closed, Zelk::DL_OnZelkDone finish) {
  calls.push_back("LoadScenaSetting");
  pendingSettingClosed = std::move(closed);
  pendingSettingDone = std::move(finish);
}

void FakeZelk::AppQuitTry(Zelk::DL_OnButtonResponce answer) {
  calls.push_back("AppQuitTry");
  pendingQuitAnswer = std::move(answer);
}

void FakeZelk::InterstitialShow(Zelk::DL_OnInterstitialBeforeShow before,
                                Zelk::DL_OnInterstitialClosed closed) {
  calls.push_back("InterstitialShow");
  if (!answerInterstitialAtOnce) {
    pendingBefore = std::move(before);
    pendingClosed = std::move(closed);
    return;
  }
  // An ad that shows gives before(true), before(false) and then closed with _CLOSED; without one,
  // only closed is called, with _NOT_USED.
  if (interstitialShowsAd && before) before(true);
  if (interstitialShowsAd && before) before(false);
  if (closed) closed(interstitialShowsAd ? Zelk::EAdUnitStatus::_CLOSED : Zelk::EAdUnitStatus::_NOT_USED);
}

void FakeZelk::StartingTo100(Zelk::OnFader a, Zelk::OnFader b) {
  calls.push_back("StartingTo100");
  if (faderAtOnce) {
    if (a) a();
    if (b) b();
  }
}

void FakeZelk::Fade(const char* name, Zelk::OnFader cb) {
  calls.push_back(name);
  if (faderAtOnce) {
    if (cb) cb();
  } else {
    // There is one slot, so a second fade before the first is answered replaces its callback.
    pendingFader = std::move(cb);
  }
}

}  // namespace testing_support
