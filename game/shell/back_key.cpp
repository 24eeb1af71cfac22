#include "game/shell/back_key.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/shell/button.h"
#include "game/shell/game_manager.h"
#include "game/shell/touch_controller.h"
#include "game/shell/ui.h"

namespace {
// Fully shown and not busy: a button still popping in (or pressed already) is not pressed again.
bool Idle(const C_Button& b) {
  return b.gameObject().activeInHierarchy() && !b.IsRoutineRunning("IEActiv") &&
         !b.IsRoutineRunning("IEClik");
}
}  // namespace

C_Button* C_BackKey::f_Target() {
  const C_UI* ui = C_UI::mc_this.get();
  if (!ui) return nullptr;
  for (E_Buttons wanted : {E_Buttons::home, E_Buttons::returnChoise, E_Buttons::quit}) {
    for (C_Button* b : ui->c_buttons)
      if (b && b->e_enum == wanted && Idle(*b)) return b;
  }
  return nullptr;
}

void C_BackKey::LateUpdate() {
  if (!engine::Input::backPressed()) return;
  const C_TouchController* touch = C_TouchController::mc_this.get();
  if (!touch || !touch->m_clik) return;
  const C_GameMananger* manager = C_GameMananger::mc_this.get();
  if (manager && manager->switching()) return;
  // While the settings overlay fades in over the game, the buttons under it are not pressed.
  if (const C_UI* ui = C_UI::mc_this.get(); ui && ui->m_settingsOpen) return;
  C_Button* target = f_Target();
  if (!target) {
    engine::LogInfo("back key: no home or quit button on screen; ignored");
    return;
  }
  target->StartRoutine("IEClik", target->IEClik());
}
