/*
 * Keeps a frame's active state and its pause flag in step, and holds back the view's update while
 * the frame is paused.
 */
#include "framework/ui/settings/a_frame.h"

#include "engine/core/game_object.h"
#include "framework/ui/settings/layout_settings.h"

namespace Zelk::SDK::UI {

void AFrame::Show() {
  gameObject().SetActive(true);
  m_isPause = false;
}

void AFrame::Hide() {
  // Deactivating ends a running animation too.
  m_isPause = true;
  gameObject().SetActive(false);
}

bool AFrame::animating() const {
  // True only for a routine started under the kAnimation name.
  return IsRoutineRunning(kAnimation);
}

void AFrame::Update() {
  if (m_isPause) return;
  AView::Update();
}

void AFrame::PassOn(AButton& button) {
  // Without a settings layout the press is dropped.
  if (LayoutSettings::mi_this) LayoutSettings::mi_this->OnClick(button);
}

}  // namespace Zelk::SDK::UI
