// Builds the washing instruments from scene data (data/instruments_wash.json): the bubble pool, the
// shampoo bottle with its foam, the shower rig with its water and steam, and the towel. Every instrument
// object starts hidden and inactive; the shower starts away (off screen, water off).
//
//   const nlohmann::json data = LoadWashingData();
//   S_WashingBuild wash = BuildWashing(scene, data, salonRoot);
//   wash.shampoo->f_Activ(true);                 // what the instrument controller does on a choice
//   wash.shower->f_Activ(); wash.showerMuve->f_Activ(true);
//
// Missing or mistyped values keep the built-in defaults, with a log line naming the field.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "game/instruments/buble.h"
#include "game/instruments/shampoo.h"
#include "game/instruments/shower.h"
#include "game/instruments/towel.h"

struct S_WashingBuild {
  C_BubleController* bubbles = nullptr;
  C_Shampoo* shampoo = nullptr;
  C_Shower* shower = nullptr;
  C_ShowerMuve* showerMuve = nullptr;  // the instrument object of the shower
  C_Towel* towel = nullptr;
};

// The scene data; an empty object (logged) when the file is missing or not JSON.
nlohmann::json LoadWashingData();

// Each builder reads its own section of `data` ("bubbles", "shampoo", "shower", "towel") and puts its
// objects under `parent` (null: the scene root).
C_BubleController& BuildBubbles(engine::Scene& scene, const nlohmann::json& data, engine::Transform* parent = nullptr);
// The foam of `pool` is made at the bottle's nozzle; the pool is initialised again with it.
C_Shampoo& BuildShampoo(engine::Scene& scene, const nlohmann::json& data, C_BubleController& pool,
                        engine::Transform* parent = nullptr);
// The shower rig, and its instrument object in `*muve` when given.
C_Shower& BuildShower(engine::Scene& scene, const nlohmann::json& data, C_ShowerMuve** muve = nullptr,
                      engine::Transform* parent = nullptr);
C_Towel& BuildTowel(engine::Scene& scene, const nlohmann::json& data, engine::Transform* parent = nullptr);

// All four, the pool first.
S_WashingBuild BuildWashing(engine::Scene& scene, const nlohmann::json& data, engine::Transform* parent = nullptr);
