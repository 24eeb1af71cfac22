// Assembles the item holders into the game scene from the catalogue (items_catalogue.h): on every client's
// standing figure of the start screen an anchor per category with her start holders and, on every salon
// figure, the anchors that the salon holders move between; the fixed overlays (her arms and hands over
// whatever she wears); the item controller, handed to the game manager; and the salon's links to it.
//
//   C_GameMananger* manager = BuildShellScene(scene);   // calls BuildItemsScene after the roster
//
// Runs after the roster is built (it needs the figures); without them it logs and builds nothing.
#pragma once
#include "engine/core/scene.h"
#include "game/items/items_catalogue.h"

class C_GameMananger;
class C_ItemsController;

C_ItemsController* BuildItemsScene(engine::Scene& scene, C_GameMananger& manager,
                                   const S_ItemsCatalogue& catalogue);
C_ItemsController* BuildItemsScene(engine::Scene& scene, C_GameMananger& manager);
