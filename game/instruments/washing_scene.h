// Builds the washing instruments from scene data (data/instruments_wash.json): the bubble pool, the
// shampoo bottle with its foam, the shower rig with its water and steam, and the towel. Every instrument
// object starts hidden and inactive; the shower starts away (off screen, water off).
//
//   const nlohmann::json data = LoadWashingData();
//   S_WashingBuild wash = BuildWashing(scene, data, salonRoot);
//   wash.shampoo->f_Activ(true);                 // what the instrument controller does on a choice
//   wash.shower->f_Activ(); wash.showerMover->f_Activ(true);
//
// What the instruments work with, all found at the moment they are used, so they may be set in any
// order: the hair (C_HairsController::mc_this, whose strands carry the tag "Hair" and their trigger
// boxes), the client who reacts (InstrumentClient::mc_character), the sounds (C_Sound::mc_this), and the
// fade gate (C_TouchController::mc_this->m_clik). The scene needs the Input and Physics2DSystem systems.
// The particles (foam, water, steam) live under the instruments, in world space. When another client
// takes the chair, `bubbles->f_Init()` frees every bubble, since the strands serve every client.
//
// Missing or mistyped values keep the built-in defaults, with a log line naming the field.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/shampoo.h"
#include "game/instruments/shower.h"
#include "game/instruments/towel.h"

struct S_WashingBuild {
  C_BubleController* bubbles = nullptr;
  C_Shampoo* shampoo = nullptr;
  C_Shower* shower = nullptr;
  C_ShowerMuve* showerMover = nullptr;  // the instrument object of the shower
  C_Towel* towel = nullptr;
};

// The scene data; an empty object (logged) when the file is missing or not JSON.
nlohmann::json LoadWashingData();

// Each builder reads its own section of `data` ("bubbles", "shampoo", "shower", "towel") and puts its
// objects under `parent` (null: the scene root).
C_BubleController& BuildBubbles(engine::Scene& scene, const nlohmann::json& data,
                                engine::Transform* parent = nullptr);
// The foam of `pool` is made at the bottle's nozzle; the pool is initialised again with it.
C_Shampoo& BuildShampoo(engine::Scene& scene, const nlohmann::json& data, C_BubleController& pool,
                        engine::Transform* parent = nullptr);
// The shower rig, and its instrument object in `*mover` when given.
C_Shower& BuildShower(engine::Scene& scene, const nlohmann::json& data, C_ShowerMuve** mover = nullptr,
                      engine::Transform* parent = nullptr);
C_Towel& BuildTowel(engine::Scene& scene, const nlohmann::json& data, engine::Transform* parent = nullptr);

// All four, the pool first.
S_WashingBuild BuildWashing(engine::Scene& scene, const nlohmann::json& data,
                            engine::Transform* parent = nullptr);
