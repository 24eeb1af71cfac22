/*
 * Builds two sets of item holders from one catalogue and wires them to a single C_ItemsController.
 * Start holders sit on the standing figures, one set per client; salon holders exist once per
 * category and carry a list of anchors, one per client, to move between. Both sets are filled by
 * client and category index, so a missing figure still leaves an entry in its place. Salon holders
 * report changes through mDL_OnChange to the controller, and the salon links reach it through
 * mc_this.
 */
#include "game/items/items_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/instruments/salon_links.h"
#include "game/items/hat_fit.h"
#include "game/items/items_controller.h"
#include "game/items/items_panel_scene.h"
#include "game/items/single_items_game_dress.h"
#include "game/items/single_items_start.h"
#include "game/shell/game_manager.h"
#include "game/shell/stage_start.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Positions in catalogue.categories, so the catalogue's order matters. kStickers also ends the
// start loop, which leaves stickers off the standing figures.
constexpr int kHats = 1, kDress = 4, kPants = 5, kStickers = 6;

// The anchor of a category on one figure: an empty object under the figure's part, at the category's place.
GameObject* Anchor(engine::Scene& scene, GameObject& figure, const std::string& parent, engine::Vec2 at,
                   const std::string& name) {
  Transform* base = figure.transform().Find(parent);
  if (!base) {
    engine::LogWarning("item holders: figure ", figure.name(), " has no '", parent, "'; ", name,
                       " hangs on the figure itself");
    // The figure itself stands in for a missing part, so the function still returns an anchor; the
    // offset then counts from the figure's origin.
    base = &figure.transform();
  }
  GameObject& anchor = scene.CreateObject(name, base);
  anchor.transform().SetLocalPosition({at.x, at.y, 0});
  return &anchor;
}

void Overlay(engine::Scene& scene, GameObject& figure, const S_ItemsOverlayData& o, bool salon, int client) {
  const std::string path = ItemsPathFor(salon ? o.salon : o.stand, client);
  // An empty path means this client has no such overlay here, and no object is made for it.
  if (path.empty()) return;
  GameObject* go = Anchor(scene, figure, o.parent, salon ? o.atSalon : o.atStand, "ItemsOverlay");
  auto& sr = go->AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
  sr.SetSortingOrder(o.order);
  // Only a figure with a C_Character lists the overlay among its mask renderers; on other figures
  // it is just drawn.
  if (auto* c = figure.GetComponent<C_Character>()) c->ms_maskActivSR.emplace_back(&sr);
}

}  // namespace

C_ItemsController* BuildItemsScene(engine::Scene& scene, C_GameMananger& manager) {
  return BuildItemsScene(scene, manager, LoadItemsCatalogue());
}

C_ItemsController* BuildItemsScene(engine::Scene& scene, C_GameMananger& manager,
                                   const S_ItemsCatalogue& catalogue) {
  C_CharcaterController* roster = manager.c_characterController;
  // The start stage must be the first level; an empty list or another type there gives null and
  // ends the build below.
  auto* start = manager.a_levels.empty() ? nullptr : dynamic_cast<C_MG_Start*>(manager.a_levels[0]);
  if (!roster || !start) {
    engine::LogError("item holders: the roster or the start stage is missing; no items can be worn");
    return nullptr;
  }
  GameObject& root = scene.CreateObject("Items");
  auto& controller = root.AddComponent<C_ItemsController>();
  // Set only after the check above, so a failed build leaves the manager's pointer as it was.
  manager.c_itemsController = &controller;
  const int clients = static_cast<int>(roster->c_character.size());

  // Start holders: one group per standing figure, categories 0 to 5.
  for (int id = 0; id < clients; ++id) {
    S_ItemsGroupGeneral group;
    group.ms_name = "client_" + std::to_string(id);
    // There may be fewer standing figures than clients. Such a client gets a null figure and a
    // group whose categories have no holders, which keeps s_items indexed by client id.
    A_CharacterAnimation* figure = static_cast<size_t>(id) < start->a_characterAnim.size()
                                       ? start->a_characterAnim[static_cast<size_t>(id)].get()
                                       : nullptr;
    for (size_t c = 0; c < catalogue.categories.size() && c < kStickers; ++c) {
      const S_ItemsCategoryData& cat = catalogue.categories[c];
      S_ItemsInfo info;
      info.name = cat.name;
      if (figure) {
        GameObject* anchor = Anchor(scene, figure->gameObject(), cat.parent, cat.atStand + cat.Offset(id),
                                    "Items_" + cat.name);
        for (size_t h = 0; h < cat.holders.size(); ++h) {
          GameObject& go =
              scene.CreateObject("Start_" + cat.name + "_" + std::to_string(h), &anchor->transform());
          auto& owner = go.AddComponent<C_SingleItemsStart>();
          owner.l_itemsInfo = cat.holders[h].stand;
          // Never more than the catalogue holds: a maxStart of 6 with 4 stand records gives 4, so
          // a draw below this limit is a valid index.
          owner.m_maxIdStart = std::min<int>(cat.maxStart, static_cast<int>(owner.l_itemsInfo.size()));
          // Holders of one category stack in order: with cat.order 10, holder 0 sorts at 10 and
          // holder 1 at 11.
          owner.m_sortingOrder = cat.order + static_cast<int>(h);
          owner.m_mask = false;  // the pick cards and the left frame have no mask
          owner.m_usedId = -1;
          // Hidden until f_SetUsedStart is given a valid item.
          go.SetActive(false);
          info.c_items.emplace_back(&owner);
        }
      }
      // Added even without a figure, so a category keeps the same index in each group.
      group.c_itemsInfo.push_back(std::move(info));
    }
    for (const S_ItemsOverlayData& o : catalogue.overlays)
      if (figure) Overlay(scene, figure->gameObject(), o, false, id);
    controller.s_items.push_back(std::move(group));
  }

  // Salon holders: each category's anchors on every salon figure, the holders starting on client 0's.
  controller.s_usedItems.ms_name = "salon";
  for (size_t c = 0; c < catalogue.categories.size() && c < kItemCategories; ++c) {
    const S_ItemsCategoryData& cat = catalogue.categories[c];
    std::vector<engine::Ref<GameObject>> anchors;
    for (int id = 0; id < clients; ++id) {
      C_Character* figure = roster->c_character[static_cast<size_t>(id)].get();
      GameObject* anchor = figure ? Anchor(scene, figure->gameObject(), cat.parent,
                                           cat.atSalon + cat.Offset(id), "Items_" + cat.name)
                                  : nullptr;
      // A hat rests on her strands where they stand above the hair on her head.
      if (anchor && c == kHats) {
        auto& fit = anchor->AddComponent<C_HatFit>();
        fit.m_idClient = id;
        // The head is whatever the anchor hangs on: the part named by cat.parent, or the figure
        // when that part was not found.
        fit.mt_head = anchor->transform().parent();
        // Read after Anchor has set the position, so it is the hat's resting height from the
        // catalogue with this client's offset included.
        fit.m_baseY = anchor->transform().localPosition().y;
      }
      // A null goes in for a missing figure, because f_SetParent indexes this list by client id;
      // skipping it would shift later clients onto the wrong anchors.
      anchors.emplace_back(anchor);
    }
    S_ItemsInfo info;
    info.name = cat.name;
    for (size_t h = 0; h < cat.holders.size(); ++h) {
      // With no clients, or a null first anchor, the holder waits under the root until f_SetParent
      // moves it.
      GameObject* parent = anchors.empty() ? &root : anchors[0].get();
      GameObject& go = scene.CreateObject("Worn_" + cat.name + "_" + std::to_string(h),
                                          parent ? &parent->transform() : &root.transform());
      // Dress and trousers are picked whole by catalogue id, so they get the holder whose sprites
      // never become movable pieces.
      const bool fixed = c == kDress || c == kPants;
      C_SingleItemsGame& owner =
          fixed ? go.AddComponent<C_SingleItemsGameDress>() : go.AddComponent<C_SingleItemsGame>();
      owner.mt_parent = anchors;
      owner.m_sortingOrder = cat.order + static_cast<int>(h);
      owner.m_mask = cat.mask;
      owner.m_earring = cat.earring;
      owner.m_glasses = cat.glasses;
      // Movable holders need an id of 0 or more here: C_SingleItemsGame::f_InitGame treats a
      // negative one as "nothing worn" and drops the saved records. Fixed holders start with no
      // item picked.
      owner.m_usedId = fixed ? -1 : 0;
      if (fixed) owner.l_itemsInfo = cat.holders[h].salon;
      // The callback keeps a Ref and tests it on each change, so it does nothing once that Ref is
      // empty.
      engine::Ref<C_ItemsController> self = &controller;
      owner.mDL_OnChange = [self](std::span<const S_ClothingAndDress> list, A_ClothingAndDecor& who) {
        if (self) self->f_SetNewDecorInfo(list, who);
      };
      info.c_items.emplace_back(&owner);
    }
    controller.s_usedItems.c_itemsInfo.push_back(std::move(info));
  }
  for (int id = 0; id < clients; ++id)
    if (C_Character* figure = roster->c_character[static_cast<size_t>(id)].get())
      for (const S_ItemsOverlayData& o : catalogue.overlays)
        Overlay(scene, figure->gameObject(), o, true, id);

  S_SalonLinks& links = SalonLinks();
  // Both links look up mc_this when they are called, so they hold no pointer to the controller
  // built here.
  links.f_activItemsCollider = [](bool on) {
    C_ItemsController::mc_this.Call(&C_ItemsController::f_ActivItemsCollider, on, true);
  };
  links.f_ActivMaskCharacter = [](bool inside) {
    C_ItemsController::mc_this.Call(&C_ItemsController::f_ActivMaskCharacter, inside);
  };
  // The panel and the bin live on the salon stage; a scene without one (tests of the holders alone)
  // goes without them.
  if (manager.a_levels.size() > 2) BuildItemsPanelScene(scene, manager);
  return &controller;
}
