// For tests of a client's hair and looks: the roster as a new run has it, with one client picked.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/characters/character_controller.h"
#include "game/characters/client_start_looks.h"

namespace testing_support {

// A "Roster" object that has read every client's file and picked `client`; a client seen for the first
// time is given her start look.
inline C_CharcaterController& MakeClientRoster(engine::Scene& scene, int client) {
  auto& roster = scene.CreateObject("Roster").AddComponent<C_CharcaterController>();
  roster.f_SetStartLooks(LoadClientStartLooks());
  roster.f_Init();
  roster.f_SetInit();
  roster.m_idCharacter = client;
  if (roster.f_NewCaracterReturn(client)) roster.f_SetNewCharacterInfo();
  return roster;
}

}  // namespace testing_support
