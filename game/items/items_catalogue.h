// The item catalogue from the scene data ("data/items_catalogue.json"): per item category, where its
// holders hang on a client's figure, how they draw, and the catalogue of each holder for the salon figure
// and for the standing figure of the start screen.
//
//   S_ItemsCatalogue cat = LoadItemsCatalogue();
//   const S_ItemsCategoryData& hats = cat.categories[1];
//   hats.holders[0].salon[4]   // hat 4 as a record: its id, sprite paths and places, turn 0, scale 1
//
// File layout (every key but "categories" may be left out):
//   {"categories": [ {                      // in category order: glasses, hats, earrings, jewellery,
//       "name": "hats",                     //   dress, pants, stickers
//       "parent": "Pose/Head",              // the figure's object the anchors hang under
//       "at": {"salon": [0, 0], "stand": [0, 0]},   // the anchor's place under it, per figure
//       "offsets": [[0, 0.02], ...],        // per client id, added to "at"
//       "order": 200, "max_start": 6, "mask": true, "earring": false, "glasses": false,
//       "holders": [ {"salon": [ITEM, ...], "stand": [ITEM, ...]} ]   // "stand" defaults to "salon"
//   } ],
//   "overlays": [ {"parent": "Pose", "at": {...}, "order": 26,
//                  "salon": "Sprite/Dress/arms_{id}", "stand": "Sprite/Dress/arms_stand_{id}"} ] }
// ITEM: {"sprites": [{"path": "Sprite/Hats/hat_4", "pos": [0, 0.31]}, ...]}
//
// A wrong value is logged with the file and the key and takes its default; an item that is not an object
// stays in the list as an item without sprites, so the ids of the others do not move.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/characters/s_clothing_and_dress.h"

struct S_ItemsHolderData {
  std::vector<S_ClothingAndDress> salon, stand;
};

struct S_ItemsCategoryData {
  std::string name;
  std::string parent = "Pose/Head";
  engine::Vec2 atSalon{0, 0}, atStand{0, 0};
  std::vector<engine::Vec2> offsets;  // by client id
  int order = 0;
  int maxStart = 0;
  bool mask = true;
  bool earring = false;
  bool glasses = false;
  std::vector<S_ItemsHolderData> holders;

  engine::Vec2 Offset(int client) const {
    return client >= 0 && static_cast<size_t>(client) < offsets.size() ? offsets[static_cast<size_t>(client)]
                                                                       : engine::Vec2{0, 0};
  }
};

struct S_ItemsOverlayData {
  std::string parent = "Pose";
  engine::Vec2 atSalon{0, 0}, atStand{0, 0};
  int order = 0;
  std::string salon, stand;  // resource paths; "{id}" stands for the client id
};

struct S_ItemsCatalogue {
  std::vector<S_ItemsCategoryData> categories;
  std::vector<S_ItemsOverlayData> overlays;
};

S_ItemsCatalogue ItemsCatalogueFrom(const nlohmann::json& data, std::string_view source);
// Reads the file; an empty catalogue (logged) when it is missing or not JSON.
S_ItemsCatalogue LoadItemsCatalogue(std::string_view path = "data/items_catalogue.json");
// `pattern` with every "{id}" replaced by the client id.
std::string ItemsPathFor(const std::string& pattern, int client);
