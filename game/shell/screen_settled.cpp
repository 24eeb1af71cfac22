/*
 * Combines stage, touch and routine state into one answer; a missing manager or touch controller
 * counts as not settled.
 */
#include "game/shell/screen_settled.h"

#include "engine/core/scene.h"
#include "game/shell/game_manager.h"
#include "game/shell/touch_controller.h"

bool f_ScreenSettled(const engine::Scene& _scene) {
  const C_GameMananger* manager = C_GameMananger::mc_this.get();
  const C_TouchController* touch = C_TouchController::mc_this.get();
  return manager && manager->a_usedLevel && touch && touch->m_clik && !touch->c_touch &&
         !_scene.AnyRoutineRunning("IEActiv");
}
