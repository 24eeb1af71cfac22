/*
 * Runs the item holders against a small in-memory catalogue and a temporary data folder, then
 * checks the shipped catalogue's pictures. The fixture builds an engine, a roster and figures, and
 * can tear them down and rebuild them on the same folder, which stands for quitting and starting
 * the game again. A test sets or draws a start outfit, takes a client, sends picks through the
 * roster, and then compares three views of her look: the pieces in the holders, the roster's
 * record and the saved file. Item categories are addressed by their position in the catalogue, so
 * its order matters to the tests.
 */
#include "game/items/items_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"
#include "engine/platform/storage_system.h"
#include "engine/render/resources.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/characters/look_file.h"
#include "game/items/items_scene.h"
#include "game/items/single_items_game.h"
#include "game/items/single_items_start.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_random.h"
#include "game/shell/stage_start.h"
#include "support/flush_storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using nlohmann::json;

namespace {

// Sizes the roster's records and both sets of figures, so valid client ids here are 0 to 2.
constexpr int kClients = 3;

// A small catalogue: three glasses, three hats, two earring pairs, two necklaces, three dresses drawn by
// two holders (body and sleeves), two trousers, stickers.
json Catalogue() {
  // Item i of a category: `stem` + i + `suffix` (+ "_l" / "_r" for a pair).
  auto items = [](const std::string& stem, const std::string& suffix, int n, int sprites = 1) {
    // Positions differ per item so that a test can tell them apart: the index moves the left or
    // single sprite in x, while a right sprite stays at -0.25. Item 1 of a pair gets x 0.26 and
    // -0.25, both at y -0.2.
    json list = json::array();
    for (int i = 0; i < n; ++i) {
      json s = json::array();
      for (int k = 0; k < sprites; ++k)
        s.push_back({{"path", stem + std::to_string(i) + suffix + (sprites > 1 ? (k ? "_r" : "_l") : "")},
                     {"pos", {k ? -0.25 : 0.25 + 0.01 * i, -0.1 * (i + 1)}}});
      list.push_back({{"sprites", s}});
    }
    return list;
  };
  // The salon and standing pictures share a stem and differ by suffix: dress 2 is dress_2 and
  // dress_2_sleeves in the salon, dress_2_stand and dress_2_stand_sleeves on the standing figure.
  const std::string dress = "Sprite/Dress/dress_", pants = "Sprite/Pants/pants_";
  // The order gives the category numbers used below: glasses 0, hats 1, earrings 2, jewelry 3,
  // dress 4, pants 5, stickers 6. Inserting a category in the middle would shift every index in
  // the tests.
  return {
      {"categories",
       {{{"name", "glasses"},
         {"max_start", 3},
         {"glasses", true},
         {"holders", {{{"salon", items("Sprite/Glasses/glasses_", "", 3)}}}}},
        {{"name", "hats"}, {"max_start", 2}, {"holders", {{{"salon", items("Sprite/Hats/hat_", "", 3)}}}}},
        {{"name", "earrings"},
         {"max_start", 2},
         {"earring", true},
         {"holders", {{{"salon", items("Sprite/Earrings/earring_", "", 2, 2)}}}}},
        {{"name", "jewelry"},
         {"parent", "Pose"},
         {"max_start", 2},
         {"holders", {{{"salon", items("Sprite/Jewelry/jewelry_", "", 2)}}}}},
        {{"name", "dress"},
         {"parent", "Pose"},
         {"max_start", 3},
         {"holders",
          {{{"salon", items(dress, "", 3)}, {"stand", items(dress, "_stand", 3)}},
           {{"salon", items(dress, "_sleeves", 3)}, {"stand", items(dress, "_stand_sleeves", 3)}}}}},
        {{"name", "pants"},
         {"parent", "Pose"},
         {"max_start", 2},
         {"holders", {{{"salon", items(pants, "", 2)}, {"stand", items(pants, "_stand", 2)}}}}},
        {{"name", "stickers"}, {"at", {{"salon", {0.15, -0.13}}}}}}}};
}
using Paths = std::vector<std::string>;

// One run of the game's items on a data folder: the roster, a salon figure and a standing figure per
// client (each with "Pose/Head"), the start stage and the item holders built from the catalogue above.
struct ItemsTest : ::testing::Test {
  // Declared before the engine, so it is destroyed after it; it also outlives each Restart, which
  // is how saved looks carry over.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Engine> game;
  // This and the next pointer are borrowed from the running scene. Restart replaces both, so a
  // reference taken through them must not be used across a Restart.
  C_CharcaterController* roster = nullptr;
  C_ItemsController* items = nullptr;

  void SetUp() override { Restart(); }

  // Assembles the scene by hand in dependency order: manager and start stage, then roster and
  // figures, then the item holders that are built on them.
  void Restart() {
    items = nullptr;
    // The old engine is destroyed before the next one is constructed; assigning directly would
    // keep two engines alive on the same data folder for a moment.
    game.reset();
    game = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    game->EmplaceSystem<engine::StorageSystem>(dir.Path());
    engine::Scene& scene = game->scene();
    engine::GameObject& managerObj = scene.CreateObject("Manager");
    managerObj.SetActive(false);  // assembled only, never started
    auto& manager = managerObj.AddComponent<C_GameMananger>();
    auto& start = scene.CreateObject("Start").AddComponent<C_MG_Start>();
    manager.a_levels = {&start};
    roster = &scene.CreateObject("Roster").AddComponent<C_CharcaterController>();
    // One default record per client, handed over before f_Init runs.
    roster->f_SetStartLooks(std::vector<S_UsedCharacterInfo>(kClients));
    manager.c_characterController = roster;
    // Figures are appended in id order, so the index in c_character and a_characterAnim is the
    // client's id.
    for (int id = 0; id < kClients; ++id) {
      roster->c_character.emplace_back(
          &Figure(scene, "Salon_" + std::to_string(id)).AddComponent<C_Character>());
      start.a_characterAnim.emplace_back(
          &Figure(scene, "Stand_" + std::to_string(id)).AddComponent<A_CharacterAnimation>());
    }
    roster->f_Init();
    roster->f_SetInit();
    items = BuildItemsScene(scene, manager, ItemsCatalogueFrom(Catalogue(), "test catalogue"));
    // A failed ASSERT returns from Restart at once, so f_Init is not called through a null
    // pointer.
    ASSERT_NE(items, nullptr);
    items->f_Init();
  }

  // Gives the Pose/Head path by which the catalogue's "Pose" parent and the sticker anchor are
  // reached.
  static engine::GameObject& Figure(engine::Scene& scene, const std::string& name) {
    engine::GameObject& root = scene.CreateObject(name);
    engine::GameObject& pose = scene.CreateObject("Pose", &root.transform());
    scene.CreateObject("Head", &pose.transform());
    return root;
  }

  // Client `id` taken for the first time, as the start stage does it.
  void TakeFresh(int id) {
    // The call below takes no id, so the client has to be selected first; Continue follows the
    // same order.
    roster->m_idCharacter = id;
    roster->f_SetNewCharacterInfo();
  }
  // Client `id` continued from her saved look.
  void Continue(int id) {
    roster->m_idCharacter = id;
    items->f_SetUsedCharacter();
  }
  // Dress is the one category in the test catalogue with a second holder (the sleeves), hence the
  // default of 0. The static_cast is not checked at run time.
  C_SingleItemsGame& Worn(int category, int holder = 0) {
    return *static_cast<C_SingleItemsGame*>(items->s_usedItems.c_itemsInfo[category].c_items[holder].get());
  }
  // The sprite paths the holder shows, in child order.
  std::vector<std::string> Shown(A_ClothingAndDecor& owner) {
    std::vector<std::string> out;
    for (engine::GameObject* child : owner.f_GetChildObj()) {
      auto* sr = child->GetComponent<engine::SpriteRenderer>();
      // A child without a picture still adds an entry, so a comparison fails visibly instead of
      // skipping it.
      out.push_back(sr && sr->sprite() ? sr->sprite()->name() : "(none)");
    }
    return out;
  }
  const S_UsedCharacterInfo& Record(int id) { return roster->s_usedCharacterInfo[id]; }
  // Her look as her file holds it.
  S_UsedCharacterInfo File(int id) {
    // Pending writes have to reach the disk before the file is read back.
    testing_support::FlushStorage();
    // A file that can't be read becomes empty text, and the result of parsing it is judged by the
    // check below.
    LookRead read = LookFromText(game->GetSystem<engine::StorageSystem>()
                                     ->files()
                                     .ReadFile(LookFileName(id), testing_support::kAnySize)
                                     .value_or(""));
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(read.ok()) << read.Describe();
    return read.info;
  }
};

// Counts filled slots only, so the result can be smaller than l_muve.size().
int Pieces(const C_SingleItemsGame& owner) {
  int n = 0;
  for (const auto& piece : owner.l_muve)
    if (piece) ++n;
  return n;
}

TEST_F(ItemsTest, StartOutfitsFollowTheirOdds) {
  // A fixed seed makes the draws repeatable, so the tolerances below can't fail by chance from one
  // run to the next.
  GameRandom::Seed(7);
  const int runs = 2000;
  std::map<int, int> worn;  // by category: start clients wearing one
  for (int run = 0; run < runs; ++run) {
    items->f_SetStart();
    // The six drawn categories are covered; stickers (6) have no start items.
    for (const S_ItemsGroupGeneral& group : items->s_items)
      for (int c = 0; c < 6; ++c) {
        const int id = group.c_itemsInfo[c].l_idItems.at(0);
        auto* first = group.c_itemsInfo[c].c_items[0].get();
        // Checks the upper bound alone, since -1 is a valid draw meaning nothing is worn.
        ASSERT_LT(id, first->f_GetLenght()) << "category " << c << " drew past its start items";
        EXPECT_EQ(first->m_usedId, id);
        EXPECT_EQ(first->gameObject().activeSelf(), id >= 0);
        if (id >= 0) ++worn[c];
      }
  }
  // 2000 runs times 3 clients is 6000 draws per category. Glasses should be worn in about 1500 of
  // them, and the 0.03 margin allows 180 either way. Being a double, it also keeps the divisions
  // below from truncating.
  const double total = runs * kClients;
  EXPECT_NEAR(worn[0] / total, 0.25, 0.03);
  for (int c : {1, 2, 3}) EXPECT_NEAR(worn[c] / total, 0.5, 0.03) << "category " << c;
  // Dress and trousers are compared exactly: no client may start without them.
  EXPECT_EQ(worn[4], total);
  EXPECT_EQ(worn[5], total);
}

TEST_F(ItemsTest, AClientTakenFirstWearsHerStartOutfit) {
  // Arguments are client, category and item, with -1 for none. The outfit is fixed here, before
  // she is taken, so the result doesn't depend on the random draw.
  items->f_SetRandomItems(1, 0, -1);  // no glasses
  items->f_SetRandomItems(1, 1, 1);
  items->f_SetRandomItems(1, 2, 0);
  items->f_SetRandomItems(1, 3, -1);
  items->f_SetRandomItems(1, 4, 2);
  items->f_SetRandomItems(1, 5, 1);
  TakeFresh(1);

  const S_UsedCharacterInfo saved = File(1);
  ASSERT_EQ(saved.s_glasses.l_info.size(), 1u);
  // Wearing nothing is saved as one empty record, not as an empty list.
  EXPECT_EQ(saved.s_glasses.l_info[0], C_ItemsController::f_GetEmpty());
  ASSERT_EQ(saved.s_hats.l_info.size(), 1u);
  EXPECT_EQ(saved.s_hats.l_info[0].l_path, Paths{"Sprite/Hats/hat_1"});
  ASSERT_EQ(saved.s_dress.l_info.size(), 2u);  // one per dress holder, the standing figure's records
  EXPECT_EQ(saved.s_dress.l_info[0].l_path, Paths{"Sprite/Dress/dress_2_stand"});
  EXPECT_EQ(saved.s_dress.l_info[1].l_path, Paths{"Sprite/Dress/dress_2_stand_sleeves"});
  EXPECT_EQ(saved.s_pants.l_info.at(0).m_usedId, 1);
  EXPECT_EQ(saved.s_stick.l_info, std::vector<S_ClothingAndDress>{C_ItemsController::f_GetEmpty()});
  // The start outfit alone doesn't mark her as used; a pick does, as the next test checks.
  EXPECT_FALSE(saved.m_used);

  // The salon holders hang on her figure and show the same outfit, with the salon's own dress pictures.
  EXPECT_TRUE(Worn(0).f_GetChildObj().empty());
  EXPECT_EQ(Shown(Worn(1)), Paths{"Sprite/Hats/hat_1"});
  EXPECT_EQ(Shown(Worn(2)), (Paths{"Sprite/Earrings/earring_0_l", "Sprite/Earrings/earring_0_r"}));
  EXPECT_EQ(Shown(Worn(4, 0)), Paths{"Sprite/Dress/dress_2"});
  EXPECT_EQ(Shown(Worn(4, 1)), Paths{"Sprite/Dress/dress_2_sleeves"});
  EXPECT_EQ(Shown(Worn(5)), Paths{"Sprite/Pants/pants_1"});
  // Taking her hangs the holders under her own figure, not just near it.
  EXPECT_TRUE(Worn(1).transform().IsChildOf(roster->c_character[1]->transform()));
}

// Every category's pick, as the salon's scroll reports it through the roster, is in her file and worn
// again after a restart.
TEST_F(ItemsTest, EveryPickIsSavedAndWornAgainAfterARestart) {
  struct Case {
    // The roster's number is the item category plus 5: 5 is glasses (0), 9 is dress (4), 11 is
    // stickers (6).
    int pick;  // the roster's item category
    int id;
    int category;  // the item category
    int holder;
    Paths shown;  // what the holder shows after the pick (on top of her start outfit: none here)
  };
  // What a holder wears: a fixed holder's pictures; a movable one's records, one piece each.
  auto Worn = [&](int category, int holder) {
    // The lambda has the same name as the fixture's method, so this-> is needed to reach the
    // method.
    C_SingleItemsGame& owner = this->Worn(category, holder);
    if (category == 4 || category == 5) return Shown(owner);
    Paths paths;
    for (const S_ClothingAndDress& r : owner.l_itemsInfo)
      paths.insert(paths.end(), r.l_path.begin(), r.l_path.end());
    // A mismatch adds a marker entry, which makes the comparison fail with a readable reason. An
    // earring pair gives two paths and must have two pieces.
    if (Pieces(owner) != static_cast<int>(paths.size())) paths.push_back("(pieces and records differ)");
    return paths;
  };
  // Dress appears twice because one pick has to change both of its holders.
  const std::vector<Case> cases = {
      {5, 2, 0, 0, {"Sprite/Glasses/glasses_2"}},
      {6, 1, 1, 0, {"Sprite/Hats/hat_1"}},
      {7, 1, 2, 0, {"Sprite/Earrings/earring_1_l", "Sprite/Earrings/earring_1_r"}},
      {8, 0, 3, 0, {"Sprite/Jewelry/jewelry_0"}},
      {9, 1, 4, 0, {"Sprite/Dress/dress_1"}},
      {9, 1, 4, 1, {"Sprite/Dress/dress_1_sleeves"}},
      {10, 0, 5, 0, {"Sprite/Pants/pants_0"}},
      {11, 3, 6, 0, {"Sprite/Stickers/sticker_3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pick category " + std::to_string(c.pick) + ", holder " + std::to_string(c.holder));
    // Cases share one data folder and one client, so her start outfit is cleared each time to
    // leave just the pick on show.
    for (int j = 0; j < 6; ++j) items->f_SetRandomItems(2, j, -1);  // she starts with nothing on
    TakeFresh(2);
    roster->f_ChoiseItems(c.pick, c.id);
    EXPECT_EQ(Worn(c.category, c.holder), c.shown);
    EXPECT_TRUE(File(2).m_used);

    Restart();
    Continue(2);
    EXPECT_EQ(Worn(c.category, c.holder), c.shown);
  }
}

TEST_F(ItemsTest, AnEarringPickIsALeftAndARightPieceEachKeptOnce) {
  items->f_SetRandomItems(0, 2, -1);
  TakeFresh(0);
  roster->f_ChoiseItems(7, 1);
  const std::vector<S_ClothingAndDress> saved = File(0).s_earrings.l_info;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].l_path, Paths{"Sprite/Earrings/earring_1_l"});
  EXPECT_EQ(saved[1].l_path, Paths{"Sprite/Earrings/earring_1_r"});
  // The left piece has the catalogue's x for item 1, 0.25 + 0.01; the right one is not shifted by
  // the index.
  EXPECT_FLOAT_EQ(saved[0].l_usedPos.at(0).x, 0.26f);
  EXPECT_FLOAT_EQ(saved[1].l_usedPos.at(0).x, -0.25f);
  EXPECT_EQ(Pieces(Worn(2)), 2);

  Restart();
  Continue(0);
  EXPECT_EQ(Shown(Worn(2)), (Paths{"Sprite/Earrings/earring_1_l", "Sprite/Earrings/earring_1_r"}));
  // Still two after loading: putting the saved pieces back on must not append their records a
  // second time.
  EXPECT_EQ(Worn(2).l_itemsInfo.size(), 2u);
}

TEST_F(ItemsTest, PiecesAccumulateAndAStickerStartsAtItsAnchor) {
  for (int j = 0; j < 6; ++j) items->f_SetRandomItems(0, j, -1);
  TakeFresh(0);
  // The same hat twice on purpose: a repeated pick adds another piece with its own record instead
  // of replacing the first.
  roster->f_ChoiseItems(6, 2);
  roster->f_ChoiseItems(6, 2);
  EXPECT_EQ(Pieces(Worn(1)), 2);
  EXPECT_EQ(Record(0).s_hats.l_info.size(), 2u);

  roster->f_ChoiseItems(11, 4);
  ASSERT_EQ(Record(0).s_stick.l_info.size(), 1u);  // the start's empty record is not a sticker
  const S_ClothingAndDress sticker = Record(0).s_stick.l_info[0];
  EXPECT_EQ(sticker.m_usedId, 4);
  EXPECT_EQ(sticker.l_path, Paths{"Sprite/Stickers/sticker_4"});
  // The saved place is relative to the sticker anchor, so a new sticker is at zero here while its
  // world position, checked below, equals the anchor's.
  EXPECT_FLOAT_EQ(sticker.l_usedPos.at(0).x, 0);
  EXPECT_FLOAT_EQ(sticker.l_usedPos.at(0).y, 0);
  EXPECT_FLOAT_EQ(sticker.m_rotate, 0);
  EXPECT_FLOAT_EQ(sticker.m_scale, 1);
  const engine::Vec3 at = Worn(6).f_GetChildObj().at(0)->transform().position();
  const engine::Vec3 anchor =
      roster->c_character[0]->transform().Find("Pose/Head/Items_stickers")->position();
  EXPECT_NEAR(at.x, anchor.x, 1e-5);
  EXPECT_NEAR(at.y, anchor.y, 1e-5);
}

TEST_F(ItemsTest, AMovedPieceKeepsItsPlaceTurnAndScaleWhileAnotherChanges) {
  for (int j = 0; j < 6; ++j) items->f_SetRandomItems(0, j, -1);
  TakeFresh(0);
  roster->f_ChoiseItems(5, 0);
  roster->f_ChoiseItems(5, 1);
  // Changes the transform directly, as a drag or slider would, then calls f_ChangeItemsInfo so
  // that the record follows. Without that last call the restart would have nothing new to load.
  auto move = [&](int i, engine::Vec3 pos, float turn, float scale) {
    C_ItemsMuve& piece = *Worn(0).l_muve.at(i);
    piece.transform().SetLocalPosition(pos);
    piece.transform().SetLocalEulerAngles({0, 0, turn});
    piece.transform().SetLocalScale({scale, scale, 1});
    piece.f_ChangeItemsInfo();
  };
  move(0, {0.1f, 0.2f, 0}, 30, 1.5f);
  move(1, {-0.1f, 0, 0}, -20, 0.8f);  // stored as 340 degrees

  Restart();
  Continue(0);
  ASSERT_EQ(Pieces(Worn(0)), 2);
  const engine::Transform& first = Worn(0).l_muve[0]->transform();
  EXPECT_NEAR(first.localPosition().x, 0.1f, 1e-5);
  EXPECT_NEAR(first.localPosition().y, 0.2f, 1e-5);
  EXPECT_NEAR(first.localEulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(first.localScale().x, 1.5f, 1e-5);
  EXPECT_NEAR(Worn(0).l_itemsInfo[1].m_rotate, 340, 1e-3);
  // Glasses 1 was picked, yet the id reads 0, so after a move the sprite path is what identifies
  // the item.
  EXPECT_EQ(Worn(0).l_itemsInfo[1].m_usedId, 0);  // a rewritten record
  EXPECT_EQ(Worn(0).l_itemsInfo[1].l_path, Paths{"Sprite/Glasses/glasses_1"});
}

TEST_F(ItemsTest, EmptyAndBrokenRecordsAreDroppedTheBrokenOnesWithALogLine) {
  // Fields are id, paths, positions, turn and scale. This is the one record of the five that
  // should survive.
  S_ClothingAndDress good{2, {"Sprite/Hats/hat_2"}, {{0, 0.3f, 0}}, 10, 1.2f};
  S_ClothingAndDress noSprite{1, {}, {}, 0, 1};
  S_ClothingAndDress allEmpty{1, {"Empty"}, {{0, 0, 0}}, 0, 1};
  S_ClothingAndDress negative{-3, {"Sprite/Hats/hat_0"}, {{0, 0, 0}}, 0, 1};
  const std::vector<S_ClothingAndDress> saved = {C_ItemsController::f_GetEmpty(), noSprite, good, allEmpty,
                                                 negative};
  testing_support::LogCapture log;
  Worn(1).f_InitGame(0, saved);
  EXPECT_EQ(Worn(1).l_itemsInfo.size(), 1u);
  EXPECT_EQ(Shown(Worn(1)), Paths{"Sprite/Hats/hat_2"});
  EXPECT_EQ(Pieces(Worn(1)), 1);
  // Three lines for five records: the one without a sprite, the one whose path is "Empty" and the
  // one with a negative id. The plain empty record is dropped silently, as it is the normal way to
  // say nothing is worn.
  EXPECT_EQ(log.Count("is dropped"), 3);

  // A saved dress id past the catalogue shows nothing and says so.
  Worn(4).f_InitGame(0, S_ClothingAndDress{9, {}, {}, 0, 0});
  EXPECT_TRUE(Worn(4).f_GetChildObj().empty());
  EXPECT_EQ(log.Count("no item 9"), 1);
}

TEST_F(ItemsTest, DressAndTrousersAreFixedAndReplaced) {
  TakeFresh(1);
  roster->f_ChoiseItems(9, 0);
  roster->f_ChoiseItems(9, 2);
  roster->f_ChoiseItems(10, 1);
  for (int holder : {0, 1}) {
    // Dress 0 was picked before dress 2, so a single child shows that the first was removed rather
    // than covered.
    EXPECT_EQ(Worn(4, holder).f_GetChildObj().size(), 1u);
    EXPECT_EQ(Pieces(Worn(4, holder)), 0);
    for (engine::GameObject* child : Worn(4, holder).f_GetChildObj())
      EXPECT_EQ(child->GetComponent<C_ItemsMuve>(), nullptr);
  }
  EXPECT_EQ(Shown(Worn(4, 1)), Paths{"Sprite/Dress/dress_2_sleeves"});
  EXPECT_EQ(Shown(Worn(5)), Paths{"Sprite/Pants/pants_1"});
  // After a pick the fixed categories store just the id, with no paths, positions, turn or scale;
  // the pictures come from the catalogue when she is dressed.
  const S_UsedCharacterInfo saved = File(1);
  for (const S_ClothingAndDress& d : saved.s_dress.l_info)
    EXPECT_EQ(d, (S_ClothingAndDress{2, {}, {}, 0, 0}));
  EXPECT_EQ(saved.s_pants.l_info.at(0), (S_ClothingAndDress{1, {}, {}, 0, 0}));
}

// The shipped catalogue: every item has its picture, and every client's figure in the game gets holders.
TEST(ItemsCatalogueData, EveryItemHasItsPicture) {
  const S_ItemsCatalogue cat = LoadItemsCatalogue();
  ASSERT_EQ(cat.categories.size(), 7u);
  // Lower bounds for categories 0 to 5, so adding items to the shipped data doesn't break the
  // test. Stickers have no entry, as their pictures are checked through the overlays.
  const std::vector<size_t> atLeast = {8, 8, 8, 8, 8, 6};
  for (size_t c = 0; c < 6; ++c) {
    SCOPED_TRACE(cat.categories[c].name);
    for (const S_ItemsHolderData& holder : cat.categories[c].holders) {
      EXPECT_GE(holder.salon.size(), atLeast[c]);
      // Salon and standing lists are matched by item id, so a shorter one would leave an item
      // without a counterpart.
      EXPECT_EQ(holder.stand.size(), holder.salon.size());
      for (const auto* list : {&holder.salon, &holder.stand})
        for (const S_ClothingAndDress& item : *list)
          for (const std::string& path : item.l_path)
            EXPECT_NE(engine::Resources::FindSprite(path), nullptr) << path;
    }
    // Start items are the first maxStart of the list, so the limit must not exceed what the first
    // holder has.
    EXPECT_LE(cat.categories[c].maxStart, static_cast<int>(cat.categories[c].holders[0].salon.size()));
  }
  for (const S_ItemsOverlayData& o : cat.overlays)
    for (int id = 0; id < 6; ++id)
      EXPECT_NE(engine::Resources::FindSprite(ItemsPathFor(o.salon, id)), nullptr);
}

}  // namespace
