// The hair's scene data: per client her start layout (strand records, roots, natural colour) from
// "data/clients.json", and the strand pictures per iron form and colouring (plain, and each gradient of
// "data/hair_gradients.json") with their length stages and wet looks.
//
//   S_HairData data = LoadHairData();
//   C_HairsController& hair = BuildHairs(scene, std::move(data));   // hairs_scene.h
//
// Strand files are <folder>/strand_<form>_L<stage>[_wet].svg, loaded with their root (top centre) as the
// pivot. A missing file is logged and drawn as the placeholder. A client entry with a bad strand list
// is logged and gets no strands; the others keep their places.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/characters/e_instrument.h"
#include "game/characters/hair_gradient_svg.h"
#include "game/characters/record_json.h"
#include "game/characters/s_all_hair_info.h"
#include "game/characters/s_hair_form_info.h"

struct S_HairData {
  std::array<S_HairFormInfo, kHairIronCount> s_hairFormInfo;  // hair_iron_0 .. hair_iron_4
  std::vector<S_AllHairInfo> s_hairStartPosInfos;             // by client id
  std::vector<std::vector<engine::Vec2>> ml_roots;  // by client id, per strand: root from the head pivot
  std::vector<engine::Color> mc_colorStart;         // by client id: the natural hair colour
  int m_gradientCount = 0;                          // gradient ids run from 1 to this
};

// `clients` is the content of clients.json, `gradients` that of hair_gradients.json (null: none);
// `source` names the client file in log lines.
S_HairData HairDataFrom(const RecordJson& clients, std::string_view source, const RecordJson& gradients);
// The gradients of hair_gradients.json's content, by gradient number from 1 at index 0 (a bad entry
// keeps its place as white to white, logged).
std::vector<S_HairGradient> ReadGradients(const RecordJson& gradients);
S_HairData LoadHairData(std::string_view clientsPath = "data/clients.json",
                        std::string_view gradientsPath = "data/hair_gradients.json");
