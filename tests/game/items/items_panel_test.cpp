// The whole game with its shipped scene data, at the accessories station: a worn piece dragged, thrown in
// the bin, scaled, turned and flipped with the side panel, and what of it her file keeps.
#include <gtest/gtest.h>

#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/instruments/salon_links.h"
#include "game/items/delete_zone.h"
#include "game/items/items_controller.h"
#include "game/items/items_mover.h"
#include "game/items/items_scaler.h"
#include "game/items/items_scaler_button.h"
#include "game/items/single_items_game.h"
#include "game/shell/game_random.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

namespace {

constexpr int kClient = 1;
constexpr int kGlasses = 0, kHats = 1, kStickers = 6;
const char* const kScroll[] = {"glasse", "hats", "earring", "jewelry", "", "", "stick"};
const int kSlot[] = {0, 1, 2, 3, -1, -1, 4};

struct Game : testing_support::ShellGame {
  explicit Game(const std::filesystem::path& data) : ShellGame(data, 480, 270) {}

  // Into the salon with the client (her look continued when she has one) and on to the accessories.
  void ToAccessories() {
    EnterSalon(kClient);
    GoToStation(6);
  }
  static C_SingleItemsGame& Owner(int category) {
    return *static_cast<C_SingleItemsGame*>(
        C_ItemsController::mc_this->s_usedItems.c_itemsInfo.at(category).c_items.at(0).get());
  }
  // Item `item` of `category` picked from its scroll at station 6; the new piece.
  C_ItemsMuve* Wear(int category, int item) {
    const size_t before = Owner(category).l_muve.size();
    Tap(SalonButton(6, kSlot[category]));
    Seconds(0.6);
    Tap(std::string("Stage_Salon/Salon/ChoisePanel/Scroll_") + kScroll[category] + "/Content/Item_" +
        std::to_string(item));
    Seconds(0.5);
    EXPECT_EQ(Owner(category).l_muve.size(), before + 1);
    return Owner(category).l_muve.empty() ? nullptr : Owner(category).l_muve.back().get();
  }
  static engine::Vec2 At(const C_ItemsMuve& piece) {
    const engine::Vec3 p = piece.transform().position();
    return {p.x, p.y};
  }
  static engine::Vec2 At(const C_Touch& knob) {
    const engine::Vec3 p = knob.transform().position();
    return {p.x, p.y};
  }
  // Presses at `from`, moves through `path` and lifts, checking `during` after every move.
  void Hold(engine::Vec2 from, const std::vector<engine::Vec2>& path,
            const std::function<void()>& during = {}) {
    engine::Input::InjectTouch(0, engine::TouchAction::Down, Screen(from));
    h.Step(2);
    for (engine::Vec2 p : path) {
      engine::Input::InjectTouch(0, engine::TouchAction::Move, Screen(p));
      h.Step(2);
      if (during) during();
    }
    engine::Input::InjectTouch(0, engine::TouchAction::Up, Screen(path.empty() ? from : path.back()));
    h.Step(2);
  }
  static C_ItemsScaler& Panel() { return *C_ItemsScaler::mc_this; }
  static C_ItemsScalerButton& Knob(int i) { return *Panel().c_button[static_cast<size_t>(i)]; }
  // The panel up for `piece` with its knobs in place and touchable.
  void PanelUpFor(const C_ItemsMuve* piece) {
    ASSERT_TRUE(Until([&] { return Panel().shown() && Knob(0).mc_collider->enabled(); }, 2));
    ASSERT_EQ(Panel().target(), piece);
  }
};

struct ItemsPanel : ::testing::Test {
  void SetUp() override { GameRandom::Seed(5); }
  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_F(ItemsPanel, ADraggedHatStaysWhereItWasDroppedAfterARestart) {
  engine::Vec3 dropped;
  {
    Game g(dir.Path());
    g.ToAccessories();
    C_ItemsMuve* hat = g.Wear(kHats, 2);
    ASSERT_NE(hat, nullptr);
    const engine::Vec2 from = Game::At(*hat);
    const float depth = hat->transform().localPosition().z;
    const engine::Vec2 to{from.x - 0.25f, from.y - 0.1f};
    g.Hold(from, {{from.x - 0.1f, from.y}, to}, [&] {
      // Held: in front of everything, every piece untouchable, the bin showing.
      EXPECT_FLOAT_EQ(hat->transform().position().z, C_ItemsMuve::kDragDepth);
      EXPECT_FALSE(hat->mc_collider->enabled());
      EXPECT_FLOAT_EQ(C_DeleteZone::_get->alpha(), 0.5f);
    });
    EXPECT_NEAR(Game::At(*hat).x, to.x, 1e-3);
    EXPECT_NEAR(Game::At(*hat).y, to.y, 1e-3);
    EXPECT_TRUE(hat->mc_collider->enabled());
    EXPECT_FALSE(C_DeleteZone::_get->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hat->transform().localPosition().z, depth);  // back at its own depth
    const S_ClothingAndDress& record = Game::Owner(kHats).l_itemsInfo.back();
    dropped = hat->transform().localPosition();
    EXPECT_NEAR(record.l_usedPos.at(0).x, dropped.x, 1e-4);
    EXPECT_NEAR(record.l_usedPos.at(0).y, dropped.y, 1e-4);
    testing_support::FlushStorage();
  }
  Game again(dir.Path());
  again.EnterSalon(kClient);
  ASSERT_FALSE(Game::Owner(kHats).l_muve.empty());
  const engine::Vec3 back = Game::Owner(kHats).l_muve.back()->transform().localPosition();
  EXPECT_NEAR(back.x, dropped.x, 1e-4);
  EXPECT_NEAR(back.y, dropped.y, 1e-4);
}

TEST_F(ItemsPanel, AStickerDroppedInTheBinIsGoneFromHerLook) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* sticker = g.Wear(kStickers, 0);
  ASSERT_NE(sticker, nullptr);
  const size_t worn = Game::Owner(kStickers).l_itemsInfo.size();
  C_DeleteZone& zone = *C_DeleteZone::_get;
  const engine::Vec3 bin =
      zone.transform().TransformPoint(zone.GetComponent<engine::BoxCollider3D>()->center());
  const engine::Vec2 from = Game::At(*sticker);
  const engine::Vec2 off{from.x + 0.2f, from.y};
  std::vector<std::pair<float, float>> seen;  // zone alpha, sticker alpha after each move
  g.Hold(from, {off, {bin.x, bin.y}, off, {bin.x, bin.y}}, [&] {
    seen.emplace_back(zone.alpha(), sticker->GetComponent<engine::SpriteRenderer>()->color().a);
  });
  const std::vector<std::pair<float, float>> expected{{0.5f, 1}, {0.75f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}};
  EXPECT_EQ(seen, expected);
  EXPECT_FLOAT_EQ(zone.alpha(), 0);
  EXPECT_FALSE(zone.gameObject().activeSelf());
  EXPECT_EQ(Game::Owner(kStickers).l_muve.size(), worn - 1);
  EXPECT_EQ(Game::Owner(kStickers).l_itemsInfo.size(), worn - 1);
  const auto& saved = C_CharcaterController::mc_this->f_GetUsedCharacterInfo().s_stick.l_info;
  EXPECT_EQ(saved.size(), worn - 1);
  g.Seconds(0.5);
  EXPECT_FALSE(Game::Panel().gameObject().activeSelf());
}

// While a piece is held the bin is drawn whole where the station tabs were (they come back on the
// drop), and its lid lifts as the piece comes near: shut far off, wide open over the bin.
TEST_F(ItemsPanel, TheBinIsDrawnWhileAPieceIsHeldAndOpensAsThePieceNearsIt) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* sticker = g.Wear(kStickers, 0);
  ASSERT_NE(sticker, nullptr);
  C_DeleteZone& zone = *C_DeleteZone::_get;
  engine::GameObject& tabs = *g.h.scene().Find("Stage_Salon/Salon/Tabs");
  const engine::Vec3 bin =
      zone.transform().TransformPoint(zone.GetComponent<engine::BoxCollider3D>()->center());
  const engine::Vec2 from = Game::At(*sticker);
  std::vector<engine::Vec2> path;
  for (int i = 1; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    path.push_back({from.x + (bin.x - from.x) * t, from.y + (bin.y - from.y) * t});
  }
  path.push_back(from);  // and back out, so the sticker is kept
  std::vector<float> open;
  g.Hold(from, path, [&] {
    open.push_back(zone.open());
    EXPECT_TRUE(zone.gameObject().activeInHierarchy());
    EXPECT_FALSE(tabs.activeSelf());
    EXPECT_FLOAT_EQ(zone.ms_icon->color().a, 1);
    EXPECT_FLOAT_EQ(zone.ms_lid->color().a, 1);
    EXPECT_TRUE(zone.ms_icon->bounds().Overlaps(engine::Camera::main()->VisibleWorldRect()));
  });
  ASSERT_EQ(open.size(), path.size());
  EXPECT_FLOAT_EQ(open.front(), 0) << "shut while the piece is far";
  for (size_t i = 1; i + 1 < open.size(); ++i) EXPECT_GE(open[i], open[i - 1]) << i;
  EXPECT_FLOAT_EQ(open[open.size() - 2], 1) << "wide open over the bin";
  EXPECT_FALSE(zone.gameObject().activeSelf());
  EXPECT_TRUE(tabs.activeSelf());
  EXPECT_FLOAT_EQ(zone.open(), 0);
  EXPECT_EQ(Game::Owner(kStickers).l_muve.size(), 1u);
}

// A piece let go where it would be hidden (on the table, on the banner at the bottom edge, at the side
// edges or under the tabs) glides back to where she can see it, and that is the place her look keeps.
TEST_F(ItemsPanel, APieceDroppedOutOfSightComesBackIntoView) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* sticker = g.Wear(kStickers, 0);
  ASSERT_NE(sticker, nullptr);
  const engine::RectF screen = engine::Camera::main()->VisibleWorldRect();
  struct Case {
    const char* name;
    engine::Vec2 to;
  };
  const Case cases[] = {
      {"onto the table", {0.2f, -0.6f}},
      {"onto the banner at the bottom edge", {-0.3f, screen.y + 0.02f}},
      {"at the left edge", {screen.x + 0.02f, 0.2f}},
      {"under the tabs", {screen.xMax() - 0.05f, 0.35f}},
      {"at the top edge", {0.3f, screen.yMax() - 0.02f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vec2 from = Game::At(*sticker);
    g.Hold(from, {{(from.x + c.to.x) / 2, (from.y + c.to.y) / 2}, c.to});
    g.Seconds(0.5);
    const std::optional<engine::RectF> room = SalonLinks().f_pieceRoom();
    ASSERT_TRUE(room.has_value());
    // Kept inside, give or take her sway since the drop.
    const engine::Vec2 at = Game::At(*sticker);
    constexpr float kSway = 0.03f;
    EXPECT_GE(at.x, room->x + C_ItemsMuve::kInView - kSway);
    EXPECT_LE(at.x, room->xMax() - C_ItemsMuve::kInView + kSway);
    EXPECT_GE(at.y, room->y + C_ItemsMuve::kInView - kSway);
    EXPECT_LE(at.y, room->yMax() - C_ItemsMuve::kInView + kSway);
    const engine::Vec3 local = sticker->transform().localPosition();
    const S_ClothingAndDress& record = Game::Owner(kStickers).l_itemsInfo.back();
    EXPECT_NEAR(record.l_usedPos.at(0).x, local.x, 1e-4);
    EXPECT_NEAR(record.l_usedPos.at(0).y, local.y, 1e-4);
  }
  // The room itself: above the table and left of the tabs.
  const std::optional<engine::RectF> room = SalonLinks().f_pieceRoom();
  const engine::GameObject* tray = g.h.scene().Find("Stage_Salon/Salon/Table/Station_6/Tray");
  ASSERT_NE(tray, nullptr);
  EXPECT_NEAR(room->y, tray->GetComponent<engine::SpriteRenderer>()->bounds().yMax(), 1e-4);
  EXPECT_LT(room->xMax(), g.h.scene().Find("Stage_Salon/Salon/Tabs/Tab_0")->transform().position().x);
}

TEST_F(ItemsPanel, TheSlidersStayOnTheirTracksAndTheirValuesAreKept) {
  float scale = 0, turn = 0;
  {
    Game g(dir.Path());
    g.ToAccessories();
    C_ItemsMuve* hat = g.Wear(kHats, 1);
    ASSERT_NE(hat, nullptr);
    g.PanelUpFor(hat);
    struct Case {
      int knob;
      engine::Vec2 to;  // far beyond the track's end
      float sceneAt;    // where the knob stops (y for scale, x for turn)
      float value;      // what the piece then shows
    };
    for (const Case& c : {Case{0, {0, 3}, 0.5f, 1.6f}, Case{0, {0, -3}, -0.2f, 0.6f},
                          Case{1, {-3, 0}, -0.35f, 45}, Case{1, {3, 0}, 0.35f, -45}}) {
      C_ItemsScalerButton& knob = Game::Knob(c.knob);
      const engine::Vec2 from = Game::At(knob);
      const engine::Vec2 to = c.knob == 0 ? engine::Vec2{from.x, c.to.y} : engine::Vec2{c.to.x, from.y};
      g.Hold(from, {to});
      const engine::Vec3 at = knob.transform().position();
      EXPECT_NEAR(c.knob == 0 ? at.y : at.x, c.sceneAt, 1e-4) << "knob " << c.knob;
      if (c.knob == 0) {
        EXPECT_NEAR(hat->transform().localScale().x, c.value, 1e-3);
      } else {
        float z = hat->transform().eulerAngles().z;
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, c.value, 0.5);  // her head sways a little
      }
    }
    // The last slide of each knob is in her record: scale 0.6, turned 45 degrees clockwise.
    g.Hold(Game::At(Game::Knob(0)), {{Game::At(Game::Knob(0)).x, -3}});
    scale = Game::Owner(kHats).l_itemsInfo.back().m_scale;
    turn = Game::Owner(kHats).l_itemsInfo.back().m_rotate;
    EXPECT_NEAR(scale, 0.6f, 1e-3);
    EXPECT_NEAR(turn, 315, 0.5);
    testing_support::FlushStorage();
  }
  Game again(dir.Path());
  again.EnterSalon(kClient);
  ASSERT_FALSE(Game::Owner(kHats).l_muve.empty());
  const engine::Transform& hat = Game::Owner(kHats).l_muve.back()->transform();
  EXPECT_NEAR(hat.localScale().x, scale, 1e-3);
  EXPECT_NEAR(hat.localEulerAngles().z, turn, 1e-2);
}

TEST_F(ItemsPanel, ASecondPiecePressedTakesThePanelOverWithoutAFade) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* hat = g.Wear(kHats, 0);
  C_ItemsMuve* sticker = g.Wear(kStickers, 1);
  ASSERT_TRUE(hat && sticker);
  g.PanelUpFor(sticker);
  g.Hold(Game::At(Game::Knob(0)), {{Game::At(Game::Knob(0)).x, 3}});  // the sticker at its largest
  engine::Input::InjectTouch(0, engine::TouchAction::Down, g.Screen(Game::At(*hat)));
  g.h.Step(1);
  EXPECT_EQ(Game::Panel().target(), hat);
  EXPECT_TRUE(Game::Panel().shown());
  EXPECT_FLOAT_EQ(Game::Panel().ms_line[0]->color().a, 1);  // no fade out and in again
  EXPECT_TRUE(Game::Knob(0).gameObject().activeSelf());
  // The scale knob shows the hat's own scale, not the sticker's.
  EXPECT_NEAR(Game::Knob(0).transform().localPosition().y,
              Game::Knob(0).ac_pos.Evaluate(hat->transform().localScale().x), 1e-4);
  engine::Input::InjectTouch(0, engine::TouchAction::Up, g.Screen(Game::At(*hat)));
  g.h.Step(2);
}

TEST_F(ItemsPanel, ThePanelPutsItselfAwayFiveSecondsAfterItsLastUse) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* hat = g.Wear(kHats, 0);
  g.PanelUpFor(hat);
  g.Seconds(3);
  g.Hold(Game::At(Game::Knob(0)),
         {{Game::At(Game::Knob(0)).x, 0.3f}});  // a slide starts the five seconds anew
  g.Seconds(4);
  EXPECT_TRUE(Game::Panel().shown());
  g.Seconds(1.5);
  EXPECT_FALSE(Game::Panel().gameObject().activeSelf());
  EXPECT_FALSE(Game::Knob(0).gameObject().activeSelf());
}

TEST_F(ItemsPanel, NewGlassesStartInFrontAndTheLayerKnobSendsThemBack) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* glasses = g.Wear(kGlasses, 1);
  ASSERT_NE(glasses, nullptr);
  const float made = Game::Owner(kGlasses).l_itemsInfo.back().l_usedPos.at(0).z;
  EXPECT_EQ(glasses->layer(), 0);
  EXPECT_NEAR(glasses->transform().localPosition().z, made - 2, 1e-4);
  const int front = glasses->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  g.PanelUpFor(glasses);
  g.TapAt(g.Screen(Game::At(Game::Knob(2))));
  EXPECT_EQ(glasses->layer(), 1);
  EXPECT_NEAR(glasses->transform().localPosition().z, made, 1e-4);
  EXPECT_LT(glasses->GetComponent<engine::SpriteRenderer>()->sortingOrder(), front);  // drawn under again
}

}  // namespace

namespace {

TEST_F(ItemsPanel, APressOnTheClientOrOnATrackPutsThePanelAway) {
  Game g(dir.Path());
  g.ToAccessories();
  C_Character* client = C_CharcaterController::mc_this->c_usedCharacter.get();
  ASSERT_TRUE(client && client->mc_collider);
  const engine::Bounds2D box = client->mc_collider->bounds();
  struct Case {
    const char* what;
    std::function<engine::Vec2()> where;
  };
  const Case cases[] = {
      {"her lap, where nothing is worn",
       [&] {
         return engine::Vec2{(box.min.x + box.max.x) / 2, box.min.y + 0.04f};
       }},
      {"the scale track away from its knob",
       [] {
         const engine::Vec3 t = Game::Panel().ms_line[0]->transform().position();
         const float knob = Game::Knob(0).transform().position().y;
         return engine::Vec2{t.x, knob > t.y ? t.y - 0.3f : t.y + 0.3f};
       }},
  };
  for (const Case& c : cases) {
    C_ItemsMuve* hat = g.Wear(kHats, 0);
    g.PanelUpFor(hat);
    g.TapAt(g.Screen(c.where()));
    g.Seconds(0.5);
    EXPECT_FALSE(Game::Panel().gameObject().activeSelf()) << c.what;
    EXPECT_EQ(Game::Owner(kHats).l_muve.back().get(), hat) << c.what;  // nothing was picked up or lost
  }
}

}  // namespace

namespace {

TEST_F(ItemsPanel, ThePanelAndTheBinFitLandscapeAndPortraitScreens) {
  for (const engine::Vec2 size : {engine::Vec2{480, 270}, engine::Vec2{270, 480}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    testing_support::TempDir data;
    testing_support::ShellGame g(data.Path(), static_cast<int>(size.x), static_cast<int>(size.y));
    g.EnterSalon(kClient);
    g.GoToStation(6);
    Game::Panel().f_Activ(true, nullptr);
    C_DeleteZone::_get->f_SetWork(1);
    g.Seconds(1);
    const engine::RectF screen = engine::Camera::main()->VisibleWorldRect();
    for (const engine::SpriteRenderer* sr :
         Game::Panel().gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      const engine::RectF r = sr->bounds();
      EXPECT_TRUE(r.x >= screen.x - 1e-3f && r.xMax() <= screen.xMax() + 1e-3f && r.y >= screen.y &&
                  r.yMax() <= screen.yMax())
          << sr->gameObject().name() << " leaves the screen";
    }
    EXPECT_NEAR(C_DeleteZone::_get->transform().position().x, screen.xMax(), 1e-3);
    const engine::RectF bin = C_DeleteZone::_get->ms_bg->bounds();
    EXPECT_TRUE(bin.y >= screen.y && bin.yMax() <= screen.yMax());
    C_DeleteZone::_get->f_SetWork(0);
  }
}

}  // namespace

namespace {

engine::Vec2 WorldOf(Game& g, const std::string& path) {
  const engine::GameObject* go = g.h.scene().Find(path);
  EXPECT_NE(go, nullptr) << path;
  const engine::Vec3 p = go ? go->transform().position() : engine::Vec3{};
  return {p.x, p.y};
}

// Controls drawn over the client (the panel's knobs, the station buttons and tabs, a strip, the makeup
// frames) take their taps before a worn piece lying under them, even one sent to the front; the piece
// stays where it was.
TEST_F(ItemsPanel, ControlsDrawnOverHerTakeTheirTapsBeforeAWornPieceUnderThem) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* glasses = g.Wear(kGlasses, 1);
  ASSERT_NE(glasses, nullptr);
  ASSERT_EQ(glasses->layer(), 0);  // in front, the nearest of her pieces
  g.PanelUpFor(glasses);
  auto slideUnder = [&](engine::Vec2 at) {
    const engine::Vec3 p = glasses->transform().position();
    glasses->transform().SetPosition({at.x, at.y, p.z});
    g.h.Step();
    return at;
  };

  // The turn knob turns the piece lying under it.
  const engine::Vec2 knob = slideUnder(Game::At(Game::Knob(1)));
  g.Hold(knob, {{knob.x + 0.2f, knob.y}});
  // Her head sways a little; a drag would have taken the glasses 0.2 along.
  EXPECT_NEAR(Game::At(*glasses).x, knob.x, 0.02) << "the glasses were dragged instead of the knob";
  float turned = glasses->transform().eulerAngles().z;
  if (turned > 180) turned -= 360;
  EXPECT_LT(turned, -5);

  // A station button opens its strip, and the strip gives a new hat.
  const std::string button = testing_support::ShellGame::SalonButton(6, kSlot[kHats]);
  slideUnder(WorldOf(g, button));
  g.Tap(button);
  g.Seconds(0.6);
  const engine::GameObject* strip = g.h.scene().Find("Stage_Salon/Salon/ChoisePanel/Scroll_hats");
  EXPECT_TRUE(strip && strip->activeInHierarchy()) << "the glasses took the button's tap";
  const size_t hats = Game::Owner(kHats).l_muve.size();
  const std::string item = "Stage_Salon/Salon/ChoisePanel/Scroll_hats/Content/Item_0";
  slideUnder(WorldOf(g, item));
  g.Tap(item);
  g.Seconds(0.5);
  EXPECT_EQ(Game::Owner(kHats).l_muve.size(), hats + 1) << "the glasses took the strip's tap";

  // A station tab takes her to its station; there a lens shape is picked through the piece, and its frame
  // stays open.
  slideUnder(WorldOf(g, testing_support::ShellGame::SalonTab(4)));
  g.GoToStation(4);
  g.Tap(testing_support::ShellGame::SalonButton(4, 5));
  g.Seconds(0.6);
  const std::string lens = "Stage_Salon/Salon/Table/Station_4/Frame_lenses";
  slideUnder(WorldOf(g, lens + "/Pupil_2"));
  g.Tap(lens + "/Pupil_2");
  g.Seconds(0.3);
  const engine::GameObject* frame = g.h.scene().Find(lens);
  EXPECT_TRUE(frame && frame->activeInHierarchy()) << "the glasses took the lens shape's tap";
  EXPECT_EQ(C_CharcaterController::mc_this->c_usedCharacter->ms_pupilSprite.at(2),
            C_CharcaterController::mc_this->c_usedCharacter->c_headAndPupil->c_pupil[0]->ms_pupil->sprite());
}

}  // namespace

namespace {

// While a grown-up overlay (settings, the parental gate, a dialog, a full-screen ad) covers the salon, its
// blocker takes every touch: not a worn piece, an open strip nor the panel's knobs, all of which stand
// far out in front of the client, may be reached under it.
TEST_F(ItemsPanel, AnOverlaysBlockerKeepsTouchesFromPiecesStripsAndThePanel) {
  Game g(dir.Path());
  g.ToAccessories();
  C_ItemsMuve* glasses = g.Wear(kGlasses, 1);
  ASSERT_NE(glasses, nullptr);
  ASSERT_EQ(glasses->layer(), 0);
  g.PanelUpFor(glasses);
  g.Tap(testing_support::ShellGame::SalonButton(6, kSlot[kHats]));
  g.Seconds(0.6);
  const std::string item = "Stage_Salon/Salon/ChoisePanel/Scroll_hats/Content/Item_0";
  ASSERT_NE(g.h.scene().Find(item), nullptr);

  // A full-screen 3D box right in front of the main camera, nearer than anything the game draws: where an
  // overlay's blocker stands while settings, a dialog or an ad covers the game.
  constexpr float kBlockerDepth = 0.5f;
  engine::GameObject& blocker = g.h.scene().CreateObject("FullScreen3D");
  blocker.AddComponent<engine::BoxCollider3D>().SetSize({100, 100, 0.1f});
  const engine::Vec3 eye = engine::Camera::main()->transform().position();
  blocker.transform().SetPosition({eye.x, eye.y, eye.z + kBlockerDepth});
  g.h.Step();

  const engine::Vec2 at = Game::At(*glasses);
  g.Hold(at, {{at.x + 0.3f, at.y}});
  EXPECT_NEAR(Game::At(*glasses).x, at.x, 0.02) << "the glasses were dragged under the overlay";
  const float scale = glasses->transform().localScale().x;
  g.Hold(Game::At(Game::Knob(0)), {{Game::At(Game::Knob(0)).x, 3}});
  EXPECT_FLOAT_EQ(glasses->transform().localScale().x, scale) << "the size knob moved under the overlay";
  const size_t hats = Game::Owner(kHats).l_muve.size();
  g.Tap(item);
  g.Seconds(0.5);
  EXPECT_EQ(Game::Owner(kHats).l_muve.size(), hats) << "a hat was picked under the overlay";
}

}  // namespace
