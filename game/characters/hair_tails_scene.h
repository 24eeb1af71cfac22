// The hair extensions' scene data ("data/tails.json") and their assembly under the hair controller.
//
//   S_HairTailsData data = LoadHairTailsData();                        // pictures loaded, values checked
//   C_HairTails& tails = BuildHairTails(scene, hair, std::move(data)); // hair.a_tails set, all hidden
//
// tails.json: {"folder": "Sprite/Character/Tail", "forms": [5 names, hair_iron_0 .. 4], "tails": [{"name",
// "art", "pieces": [{"at": [x, y, z], "at_client": {"<id>": [x, y, z]}, "size": [w, h], "max_rotate",
// "min_max_scale": [min, max], "back": bool, "mirror": bool}]}]}. Pictures are <folder>/<art>_<form>.svg
// and _wet.svg, root at the top centre; the gradients of hair_gradients.json recolour them. A bad value
// is logged and takes its default; an extension without pieces is left out.
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "game/characters/hair_tails_part.h"
#include "game/characters/hairs_controller.h"
#include "game/characters/record_json.h"

struct S_HairTailPieceData {
  engine::Vec3 m_at{0, 0, 0};
  std::map<int, engine::Vec3> md_atClient;
  engine::Vec2 m_size{0.3f, 0.6f};
  float m_maxRotate = 10;
  engine::Vec2 m_minMaxScale{0.6f, 1.4f};
  bool m_back = true;     // behind the head and body
  bool m_mirror = false;  // drawn mirrored (the right one of a pair)
};

struct S_HairTailData {
  std::string m_name;
  std::array<S_TailPictures, kHairIronCount> ml_pictures;  // hair_iron_0 .. hair_iron_4
  std::vector<S_HairTailPieceData> l_pieces;
};

struct S_HairTailsData {
  std::vector<S_HairTailData> l_tails;
  std::vector<S_HairGradient> ml_gradients;  // gradient ids from 1
};

// `tails` is the content of tails.json, `gradients` that of hair_gradients.json; `source` names the file.
S_HairTailsData HairTailsDataFrom(const RecordJson& tails, std::string_view source,
                                  const RecordJson& gradients);
S_HairTailsData LoadHairTailsData(std::string_view tailsPath = "data/tails.json",
                                  std::string_view gradientsPath = "data/hair_gradients.json");
// Builds the extensions under the hair controller, hands them to it and links the salon's extension
// scroll to C_HairsController::f_ChoiseTail.
C_HairTails& BuildHairTails(engine::Scene& scene, C_HairsController& hair, S_HairTailsData data);
