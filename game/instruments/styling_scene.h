// Builds the styling instruments from data/instruments_style.json: the hair dryer, the comb, the five
// irons, the scissors and the hair-growing shampoo, each an object with its picture, particles (and the
// scissors' cut line) as children, built hidden (f_Activ(false)) for the instrument controller to pick.
//
//   const nlohmann::json data = LoadStylingData();
//   S_StylingInstruments tools = BuildStylingInstruments(scene, data, salonRoot);
//   tools.dryer->f_Activ(true);
//   controller.a_instrument[3] = tools.f_Get(E_Instrument::combo);   // the controller's list, by kind
//
// The tree of one instrument: "<Name>" (the instrument, its stroke edge; stays put) holding the moving
// part ("Dryer", "Picture" or "Blades"/"Bottle") with the picture and particles. A missing or mistyped
// value is logged, naming the field, and its default is used; the build never fails.
#pragma once
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "game/characters/e_instrument.h"
#include "game/instruments/combo.h"
#include "game/instruments/hair_dryer.h"
#include "game/instruments/hair_iron.h"
#include "game/instruments/scissor.h"
#include "game/instruments/shampoo_grow.h"

struct S_StylingInstruments {
  C_Hairbray* dryer = nullptr;
  C_Combo* comb = nullptr;
  std::array<C_HairIron*, kHairIronCount> irons{};
  C_Scissor* scissors = nullptr;
  C_ShampooGrow* shampooGrow = nullptr;

  // The instrument of kind `_kind` (hairdryer, combo, scissors, shampoo_grow, hair_iron_0 .. hair_iron_4),
  // for the instrument controller's list; null for every other kind.
  A_Instrument* f_Get(E_Instrument _kind) const;
};

// data/instruments_style.json, or an empty object (logged) when it is missing or broken.
nlohmann::json LoadStylingData();

C_Hairbray& BuildHairDryer(engine::Scene& scene, const nlohmann::json& data,
                           engine::Transform* parent = nullptr);
C_Combo& BuildComb(engine::Scene& scene, const nlohmann::json& data, engine::Transform* parent = nullptr);
// Iron `index` (0 .. kHairIronCount - 1), giving its form from the data (hair_iron_<index> by default).
C_HairIron& BuildHairIron(engine::Scene& scene, const nlohmann::json& data, int index,
                          engine::Transform* parent = nullptr);
C_Scissor& BuildScissors(engine::Scene& scene, const nlohmann::json& data,
                         engine::Transform* parent = nullptr);
C_ShampooGrow& BuildShampooGrow(engine::Scene& scene, const nlohmann::json& data,
                                engine::Transform* parent = nullptr);
// Every one of them.
S_StylingInstruments BuildStylingInstruments(engine::Scene& scene, const nlohmann::json& data,
                                             engine::Transform* parent = nullptr);
