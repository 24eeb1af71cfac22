/*
 * Builds two pages with one button each, without icons, and swallows the tap on that button; a tap
 * on another button, of whatever class, is handed on through PassOn.
 */
#include "framework/ui/settings/frame_profile.h"

#include "engine/core/game_object.h"
#include "framework/ui/settings/button_setting.h"

namespace Zelk::SDK::UI {

FrameProfile& FrameProfile::Build(engine::GameObject& obj) {
  auto& f = obj.AddComponent<FrameProfile>();
  f.BuildButtons({{EButtonSettings::_SING_IN, "profilesignIn"}}, false);
  return f;
}

void FrameProfile::OnClick(AButton& button) {
  auto* b = dynamic_cast<AButtonSetting*>(&button);
  if (b && b->me_button == EButtonSettings::_SING_IN) return;  // no accounts in this build
  PassOn(button);
}

FrameSuport& FrameSuport::Build(engine::GameObject& obj) {
  auto& f = obj.AddComponent<FrameSuport>();
  f.BuildButtons({{EButtonSettings::_NONE, "suportemail"}}, false);
  return f;
}

void FrameSuport::OnClick(AButton& button) {
  auto* b = dynamic_cast<AButtonSetting*>(&button);
  // _NONE is the kind Build gives the support button itself, so this test catches that button.
  if (b && b->me_button == EButtonSettings::_NONE) return;
  PassOn(button);
}

}  // namespace Zelk::SDK::UI
