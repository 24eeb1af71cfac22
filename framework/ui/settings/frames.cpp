/*
 * Keeps at most one frame in front and sends it the taps, while language and orientation go to
 * hidden frames too, so that a frame is ready when it is shown.
 */
#include "framework/ui/settings/frames.h"

#include "framework/ui/parental_gate.h"
#include "framework/ui/settings/frame_legal.h"
#include "framework/ui/settings/frame_profile.h"
#include "framework/ui/settings/frame_settings.h"

namespace Zelk::SDK::UI {

Frames::~Frames() {
  if (mi_this == this) mi_this = nullptr;
}

std::vector<AFrame*> Frames::all() const {
  std::vector<AFrame*> out;
  // Pointers that are not set are skipped, so callers can use the result without null tests.
  for (AFrame* f : std::initializer_list<AFrame*>{mc_frameParentControl, mc_frameSettings, mc_frameLegal,
                                                  mc_frameProfile, mc_frameSuport})
    if (f) out.push_back(f);
  return out;
}

void Frames::Init() {
  mi_this = this;
  mi_aFrameActive = nullptr;
  for (AFrame* f : all()) f->Init();
}

void Frames::Show(AFrame& frame) {
  // Showing the frame that is already in front skips the hiding but still runs its Show, which
  // lets the settings page read its switches again.
  if (mi_aFrameActive && mi_aFrameActive != &frame) mi_aFrameActive->Hide();
  mi_aFrameActive = &frame;
  frame.Show();
}

void Frames::OnClick(AButton& button) {
  // With no frame in front the tap is dropped.
  if (mi_aFrameActive) mi_aFrameActive->OnClick(button);
}

void Frames::SetLanguage(int languageID) {
  for (AFrame* f : all()) f->SetLanguage(languageID);
}

void Frames::SetOrientationPortrait() {
  for (AFrame* f : all()) f->SetOrientationPortrait();
}

void Frames::SetOrientationLandscape() {
  for (AFrame* f : all()) f->SetOrientationLandscape();
}

void Frames::Hide() {
  if (mi_aFrameActive) mi_aFrameActive->Hide();
  mi_aFrameActive = nullptr;
}

}  // namespace Zelk::SDK::UI
