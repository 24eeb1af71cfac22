// Builds the item choice scrolls of the salon's panel buttons from their files,
// "data/scrolls/<category>.json" (format: assets/data/scrolls/README.md), with the look shared by all
// scrolls from "data/items_scroll.json", and the new-item store with its defaults
// ("data/new_items.json").
//
//   A_ChoicePanel* scroll = BuildItemScroll(scene, salon, E_ScrollChoiseCategory::stick, halfWidth);
//   button.c_scroll = scroll;               // opens and closes with the button
//
// The strip runs along the screen above the panel, from the left edge to the station tabs.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene.h"
#include "game/characters/e_scroll_choice_category.h"

class C_SrollChoiseItems;
class C_ClickItemsBuyController;

// The categories whose panel button opens an item scroll (not the colour frames, not the hair
// extensions).
bool IsItemScrollCategory(E_ScrollChoiseCategory _enum);
// The file-name form of a category ("glasse", "photoBG").
std::string CategoryFileName(E_ScrollChoiseCategory _enum);

// The scroll of `scrollData` (a scroll file's content) under `parent`, closed. `style` is the shared
// look; `halfWidth` half the screen's width in scene units; `lift` raises the strip above a panel
// whose buttons take more than one row. Never null: a broken file gives an empty strip (logged).
C_SrollChoiseItems& BuildItemScroll(engine::Scene& scene, engine::Transform& parent,
                                    E_ScrollChoiseCategory category, const nlohmann::json& scrollData,
                                    const nlohmann::json& style, float halfWidth, float lift = 0);
// The same from the files of the assets; null, logged, when the category has no scroll file.
C_SrollChoiseItems* BuildItemScroll(engine::Scene& scene, engine::Transform& parent,
                                    E_ScrollChoiseCategory category, float halfWidth, float lift = 0);

// The lift for a screen of the given half width, asked again at every layout: the panel under the
// strip may take more or fewer rows after a turn.
using ScrollLift = std::function<float(float halfWidth)>;
C_SrollChoiseItems& BuildItemScroll(engine::Scene& scene, engine::Transform& parent,
                                    E_ScrollChoiseCategory category, const nlohmann::json& scrollData,
                                    const nlohmann::json& style, float halfWidth, ScrollLift lift);
C_SrollChoiseItems* BuildItemScroll(engine::Scene& scene, engine::Transform& parent,
                                    E_ScrollChoiseCategory category, float halfWidth, ScrollLift lift);

// The new-item store under `parent`, its defaults read, hooked into the salon's start
// (S_SalonLinks::f_initClickInfo).
C_ClickItemsBuyController& BuildItemMarks(engine::Scene& scene, engine::Transform& parent);
