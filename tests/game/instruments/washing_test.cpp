// The washing instruments on a client's hair, driven by scripted touches exactly as a player's: shampoo
// puts bubbles on the strands, the shower rinses them and washes the bubbles off, the towel dries and
// pulls the strands; each release saves the hair, and the saved look is laid out again after a restart.
// Also: the bubble pool's reuse, the shower's comings and goings, two fingers, strokes cut short, and
// strokes while touch handling is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/hairs_scene.h"
#include "game/characters/look_file.h"
#include "game/instruments/washing_scene.h"
#include "game/shell/game_random.h"
#include "game/shell/touch_controller.h"
#include "support/client_roster.h"
#include "support/flush_storage.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 0;
constexpr int kWidth = 320, kHeight = 180;  // 90 pixels per scene unit, the origin at (160, 90)

Vec2 Screen(Vec2 world) {
  // World y points up and touch y points down, hence the minus: the point (1, 0.5) lands on pixel
  // (160 + 90, 90 - 45) = (250, 45).
  return {kWidth / 2.0f + 90 * world.x, kHeight / 2.0f - 90 * world.y};
}

// The salon's washing corner: client 0's hair on a head anchor, the roster with its files in a data folder
// that outlives restarts, the touch controller, and the washing instruments from the game's data.
class Washing : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // A new run of the game: a new engine, the roster reads the files, the hair is laid out from them.
  void Start() {
    // The pointers into the old scene are dropped first, then the old engine is destroyed, and
    // only then is a new one built. Without the explicit reset, make_unique would construct the
    // second engine while the first was still alive.
    wash = {};
    h.reset();
    h = std::make_unique<testing_support::Headless>(kWidth, kHeight);
    GameRandom::Seed(11);
    h->engine().EmplaceSystem<Input>();
    h->engine().EmplaceSystem<Physics2DSystem>();
    // The folder belongs to the fixture and not to the engine, so a second Start() finds the files
    // the first run saved. This is what makes it a restart and not a fresh game.
    h->engine().EmplaceSystem<StorageSystem>(dir.Path());
    roster = &testing_support::MakeClientRoster(h->scene(), kClient);
    touch = &h->scene().CreateObject("Touch").AddComponent<C_TouchController>();
    // Touches only reach the instruments while m_clik is true; the last test turns it off to show
    // that.
    touch->m_clik = true;
    anchor = &h->scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0, -0.6f, 0});
    hair = &BuildHairs(h->scene(), LoadHairData());
    hair->f_Init();
    hair->f_Activ(*anchor);
    wash = BuildWashing(h->scene(), LoadWashingData());
    h->Step();
  }

  size_t Count() const { return hair->f_StrandCount(); }
  C_Hair& Strand(size_t i) { return *hair->c_hair.at(i); }

  // The box around every strand in use.
  Bounds2D HairBox() {
    Bounds2D box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (size_t i = 0; i < Count(); ++i) {
      Bounds2D b = Strand(i).mc_collider->bounds();
      box.min = glm::min(box.min, b.min);
      box.max = glm::max(box.max, b.max);
    }
    return box;
  }

  // Left to right across the hair at `dy` above the middle of it.
  std::vector<Vec2> Across(float dy = 0, int points = 40) {
    Bounds2D box = HairBox();
    const float y = box.center().y + dy;
    std::vector<Vec2> path;
    // The path overshoots the hair by 0.05 on both sides, so the stroke enters and leaves it. With
    // 40 points there are 39 gaps: hair 1.85 wide gives a step of 1.95 / 39 = 0.05 per frame. At
    // least two points are needed, since the divisor is points - 1.
    for (int i = 0; i < points; ++i)
      path.push_back({box.min.x - 0.05f + (box.size().x + 0.1f) * i / (points - 1), y});
    return path;
  }

  // The first point left to right across the hair where a strand lies.
  Vec2 OnHair() {
    // The box is not filled with hair all over, so the physics is asked point by point. If no
    // strand is met, the failure is recorded and the origin returned, and the caller carries on.
    for (Vec2 p : Across())
      for (Collider2D* c : Physics2D::OverlapPointAll(p))
        if (c->CompareTag("Hair")) return p;
    ADD_FAILURE() << "no strand across the hair";
    return {};
  }

  // One frame per point: down at the first, moves along the rest. The finger stays down.
  void Drag(int finger, const std::vector<Vec2>& path) {
    // The path must hold at least one point. Each touch gets its own frame, so that the instrument
    // meets the strands at each point and does not see just the last one.
    Input::InjectTouch(finger, TouchAction::Down, Screen(path.front()));
    h->Step();
    for (size_t i = 1; i < path.size(); ++i) {
      Input::InjectTouch(finger, TouchAction::Move, Screen(path[i]));
      h->Step();
    }
  }
  void Lift(int finger, Vec2 at) {
    Input::InjectTouch(finger, TouchAction::Up, Screen(at));
    h->Step(2);
  }
  void Stroke(const std::vector<Vec2>& path) {
    Drag(1, path);
    Lift(1, path.back());
  }

  // Takes the same steps as a change of instrument by the player: all are put down, the shower is
  // sent off, and its head is called in again only when the mover is the one chosen.
  void Choose(A_Instrument& instrument) {
    wash.shampoo->f_Activ(false);
    wash.towel->f_Activ(false);
    wash.showerMover->f_Activ(false);
    wash.shower->f_ShowerDiactiv();
    if (&instrument == wash.showerMover) wash.shower->f_Activ();
    instrument.f_Activ(true);
    h->Step(40);  // the shower has flown in
  }

  std::string SavedText() {
    // Pending writes are flushed before the file is read. If the file does not exist yet the
    // result is an empty string, so a before and after comparison also works for the first save.
    testing_support::FlushStorage();
    std::ifstream in(dir / LookFileName(kClient));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::set<const Transform*> StrandsWithBubbles() {
    // A used bubble is a child of the strand's transform, so collecting the parents gives the
    // foamed strands; two bubbles on one strand count once.
    std::set<const Transform*> out;
    for (C_Buble* b : wash.bubbles->c_buble)
      if (b->m_used) out.insert(b->transform().parent());
    return out;
  }

  // The folder is declared before the engine and therefore destroyed after it, since the engine's
  // storage works in it.
  testing_support::TempDir dir;
  std::unique_ptr<testing_support::Headless> h;
  C_CharcaterController* roster = nullptr;
  C_TouchController* touch = nullptr;
  Transform* anchor = nullptr;
  C_HairsController* hair = nullptr;
  S_WashingBuild wash;
};

// --- shampoo ---

TEST_F(Washing, AShampooStrokeFoamsTheStrandsItCrosses) {
  Choose(*wash.shampoo);
  const std::vector<Vec2> path = Across();
  Drag(1, path);
  const std::set<const Transform*> foamed = StrandsWithBubbles();
  bool left = false, right = false;
  for (const Transform* t : foamed) {
    // A bubble hangs on the transform the strand turns about, and C_Hair may sit on a child of it,
    // so the search goes down the tree.
    ASSERT_NE(t->gameObject().GetComponentInChildren<C_Hair>(), nullptr);
    (t->position().x < 0 ? left : right) = true;
  }
  EXPECT_TRUE(left && right) << "bubbles land on the hair on both sides of the face";
  // Each bubble sits where the bottle found its strand.
  for (C_Buble* b : wash.bubbles->c_buble) {
    if (!b->m_used) continue;
    const C_Hair* s = b->transform().parent()->gameObject().GetComponentInChildren<C_Hair>();
    const Vec3 at = b->transform().position();
    // The strand may have moved since the bubble landed. As its child the bubble moves along, so
    // its present position is checked against the strand's present collider.
    const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({at.x, at.y});
    EXPECT_NE(std::find(hits.begin(), hits.end(), s->mc_collider), hits.end());
  }
  EXPECT_LE(wash.bubbles->f_PlacedCount(), static_cast<int>(path.size())) << "at most one per frame";
  EXPECT_GT(wash.bubbles->mp_particle->particleCount(), 0) << "the foam pours while bubbles land";
  // A bubble is drawn just over its strand.
  for (C_Buble* b : wash.bubbles->c_buble) {
    if (!b->m_used) continue;
    const C_Hair* s = b->transform().parent()->gameObject().GetComponentInChildren<C_Hair>();
    EXPECT_EQ(b->GetComponent<SpriteRenderer>()->sortingOrder(), s->ms_hair->sortingOrder() + 1);
  }
  // Read while the finger is still down, so the comparison below covers exactly what the release
  // does.
  const std::string before = SavedText();
  Lift(1, path.back());
  EXPECT_FALSE(wash.bubbles->mp_particle->settings().loop) << "the foam runs out";
  EXPECT_EQ(SavedText(), before) << "bubbles are not part of the saved look";
  EXPECT_EQ(StrandsWithBubbles(), foamed) << "the bubbles stay on the hair";
}

TEST_F(Washing, TheBottleHeldStillAddsOneBubbleAndNoneOverBareSkin) {
  Choose(*wash.shampoo);
  const Vec2 over = OnHair();
  // Thirty frames at one point: the first places a bubble, and the other 29 must find it there and
  // add nothing.
  Drag(1, std::vector<Vec2>(30, over));
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 1) << "the bubble under the bottle blocks the next";
  Lift(1, over);

  const Bounds2D box = HairBox();
  // The strands all lie inside the box, so 0.3 beyond its right edge there is nothing to foam.
  const Vec2 bare{box.max.x + 0.3f, box.center().y};
  Drag(1, std::vector<Vec2>(10, bare));
  Lift(1, bare);
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 1);
}

TEST_F(Washing, AFullPoolTakesItsOldestBubbleAgain) {
  C_BubleController& pool = *wash.bubbles;
  const int n = static_cast<int>(pool.c_buble.size());
  ASSERT_GT(n, 2);
  Transform& a = Strand(0).f_Shampoo();
  Transform& b = Strand(1).f_Shampoo();
  // m_countBuble is the entry to be used next. It moves on with each placement and wraps at the
  // end, so n placements bring it back to 0 with all n entries in use.
  for (int i = 0; i < n; ++i) pool.f_ActivBuble(a, {0, 0});
  EXPECT_EQ(pool.m_countBuble, 0);
  EXPECT_EQ(pool.f_PlacedCount(), n);
  // The next placement takes entry 0 although it is in use. It moves from strand a to strand b, so
  // the number placed stays n while the counter goes to 1. The second argument is a position in
  // the world.
  pool.f_ActivBuble(b, {0.1f, 0.2f});
  EXPECT_EQ(pool.c_buble[0]->transform().parent(), &b) << "entry 0 moved though it sat on the hair";
  EXPECT_NEAR(pool.c_buble[0]->transform().position().x, 0.1f, 1e-5f);
  EXPECT_EQ(pool.m_countBuble, 1);
  EXPECT_EQ(pool.f_PlacedCount(), n);
}

// An extension piece keeps the bubbles placed on it (so they leave with it); a plain strand does not care.
TEST_F(Washing, ABubbleOnAnExtensionPieceIsReportedToIt) {
  // Overrides the strand's hook to record what it is told, so the test sees the call itself.
  struct Piece : C_Hair {
    std::vector<C_Buble*> got;
    void f_AddBubble(C_Buble* _bubble) override { got.push_back(_bubble); }
  };
  GameObject& pivot = h->scene().CreateObject("TailPivot");
  // The piece is a child of the pivot, as a strand is below its turning transform. The bubble is
  // placed on the pivot, and the report has to reach the C_Hair beneath it.
  Piece& piece = h->scene().CreateObject("TailPiece", &pivot.transform()).AddComponent<Piece>();
  C_BubleController& pool = *wash.bubbles;
  // Read before the placement, because f_ActivBuble moves the counter on to the next entry.
  const size_t entry = static_cast<size_t>(pool.m_countBuble);
  pool.f_ActivBuble(pivot.transform(), {0.2f, 0.1f});
  ASSERT_EQ(piece.got.size(), 1u);
  EXPECT_EQ(piece.got[0], pool.c_buble[entry]);
  EXPECT_EQ(pool.c_buble[entry]->transform().parent(), &pivot.transform());
}

TEST_F(Washing, BubblesLeaveAndComeBackFree) {
  C_BubleController& pool = *wash.bubbles;
  struct Case {
    const char* name;
    std::function<void(C_Buble&)> send;
    int frames;  // long enough to be free again
  };
  const Case cases[] = {
      {"washed off", [](C_Buble& b) { b.f_Shower(); }, 50},
      {"blown away", [](C_Buble& b) { b.f_Hairbray(b.transform().position() + Vec3(0, -0.1f, 0)); }, 310},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pool.f_ActivBuble(Strand(2).f_Shampoo(), {0, 0});
    // The counter already points past the bubble just placed, so that bubble is one entry back:
    // after the first placement in a new pool the counter is 1 and the bubble is entry 0. This
    // holds as long as the counter has not wrapped to 0.
    C_Buble& b = *pool.c_buble[static_cast<size_t>(pool.m_countBuble - 1)];
    ASSERT_TRUE(b.m_used);
    const Vec3 from = b.transform().position();
    c.send(b);
    // The bubble counts as gone at once, before its animation has run: it is back under the pool
    // with its collider off, so nothing can hit it a second time on its way out.
    EXPECT_FALSE(b.m_used);
    EXPECT_EQ(b.transform().parent(), &pool.transform());
    EXPECT_FALSE(b.mc_collider->enabled());
    // Ten frames in, the animation is still under way and can be told by its effect; the wait of
    // c.frames after that lets it finish.
    h->Step(10);
    if (std::string(c.name) == "blown away") {
      EXPECT_GT(b.transform().position().y, from.y + 0.2f) << "flies away from the dryer below it";
    } else {
      EXPECT_LT(b.transform().localScale().x, 0.9f) << "shrinks";
    }
    h->Step(c.frames);
    EXPECT_FALSE(b.GetComponent<SpriteRenderer>()->visible()) << "free again";
    EXPECT_EQ(b.transform().localPosition(), Vec3(0));
    b.f_Shower();  // a free bubble ignores it
    EXPECT_FALSE(b.IsRoutineRunning("IEWorkClear"));
  }
}

// --- shower ---

TEST_F(Washing, TheShowerRinsesStraightensAndWashesTheBubblesOff) {
  Choose(*wash.shampoo);
  Stroke(Across());
  ASSERT_GT(wash.bubbles->f_PlacedCount(), 3);
  Choose(*wash.towel);
  // Without this pass the strands could still have their natural length and rotation, and the
  // checks after the rinse would pass even if the water straightened nothing.
  Stroke(Across(-0.1f));  // pulled and turned by the towel first
  std::vector<float> natural;
  // m_yScaleHair is the natural length, and the towel leaves it alone; f_Length is the length
  // shown now, which may be shorter.
  for (size_t i = 0; i < Count(); ++i) natural.push_back(Strand(i).m_yScaleHair);

  Choose(*wash.showerMover);
  EXPECT_TRUE(wash.shower->m_used) << "out";
  const std::string before = SavedText();
  Drag(1, Across(0.15f));
  EXPECT_TRUE(wash.shower->mp_particle->settings().emission);
  EXPECT_GT(wash.shower->mp_particle->particleCount(), 0) << "water runs";
  size_t rinsed = 0;
  for (size_t i = 0; i < Count(); ++i) {
    C_Hair& s = Strand(i);
    if (!s.f_Wet()) continue;
    ++rinsed;
    EXPECT_NEAR(s.f_Length(), natural[i], 1e-5f) << "back to its natural length";
    // A rotation with w = 1 turns nothing. The absolute value is taken because a quaternion and
    // its negative are the same rotation.
    EXPECT_NEAR(std::abs(s.mt_transParent->localRotation().w), 1.0f, 1e-5f) << "hangs straight";
  }
  EXPECT_GE(rinsed, Count() / 2);
  // The bubbles need these frames to leave; the finger is still down, so the water keeps running
  // meanwhile.
  h->Step(40);
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 0) << "every bubble washed off";
  Lift(1, Across(0.15f).back());
  EXPECT_FALSE(wash.shower->mp_particle->settings().emission);
  EXPECT_FALSE(wash.shower->mc_collider2D->enabled());
  EXPECT_NE(SavedText(), before) << "the rinse is saved on release";
  h->Step(40);
  const Vec3 head = wash.shower->transform().position(), start = wash.shower->mt_targetStart->position();
  EXPECT_NEAR(head.x, start.x, 1e-4f) << "back to its start target";
  EXPECT_NEAR(head.y, start.y, 1e-4f);
}

TEST_F(Washing, HairHeldUnderTheRunningWaterStaysWet) {
  Choose(*wash.showerMover);
  const std::vector<Vec2> path = Across(0.15f);
  // Eight points of forty: the finger stops at index 7, about 7 / 39 = 18 percent of the way
  // across.
  Drag(1, {path.begin(), path.begin() + 8});  // the finger stops over the left hair
  h->Step(30);  // rinsed strands hang straight: some leave the water, some stay under it
  const Physics2DSystem& physics = *h->engine().GetSystem<Physics2DSystem>();
  // Collected only after the strands have settled. A strand that swung out of the water is allowed
  // to dry, so it must not be in the list.
  std::vector<size_t> under;
  for (size_t i = 0; i < Count(); ++i)
    if (physics.IsTouching(*Strand(i).mc_collider, *wash.shower->mc_collider2D)) under.push_back(i);
  ASSERT_FALSE(under.empty());
  h->Step(60 * 7);  // longer than a wet look lasts
  for (size_t i : under) EXPECT_TRUE(Strand(i).f_Wet()) << i;
  Lift(1, path[7]);
}

TEST_F(Washing, TheShowerComesInGoesAwayAndHidesItsHoseOffScreen) {
  C_Shower& shower = *wash.shower;
  EXPECT_FALSE(shower.m_used);
  EXPECT_FALSE(shower.ms_spriteRenderer->visible()) << "away, the head is above the screen";
  EXPECT_FALSE(shower.mc_collider2D->enabled());
  Choose(*wash.showerMover);
  EXPECT_TRUE(shower.ms_spriteRenderer->visible());
  // The hose reaches from the head to 0.1 above kHoseTop, so its length follows the head: 1.5
  // below kHoseTop gives 1.6.
  EXPECT_NEAR(shower.ms_spriteRenderer->size().y, C_Shower::kHoseTop - shower.transform().position().y + 0.1f,
              1e-4f);
  EXPECT_NEAR(shower.mt_shower->position().y, shower.transform().position().y - 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(shower.mt_showerScale->localScale().x, 1.0f) << "the bounce is over";
  // Once the head is above kHoseTop there is no hose to show on the screen, so the sprite is
  // hidden; it must come back when the head comes down.
  shower.f_SetMuve(0.3f, C_Shower::kHoseTop + 0.05f, 0.2f);  // a finger at the top edge
  EXPECT_FALSE(shower.ms_spriteRenderer->visible()) << "no hose hanging below the head";
  shower.f_SetMuve(0.3f, 0.5f, 0.2f);
  EXPECT_TRUE(shower.ms_spriteRenderer->visible());

  Choose(*wash.towel);  // any other choice sends it away
  EXPECT_FALSE(shower.m_used);
  const Vec3 off = shower.mt_targetOff->position();
  EXPECT_NEAR(shower.transform().position().y, off.y, 1e-4f);
  EXPECT_FALSE(shower.ms_spriteRenderer->visible());
}

// --- towel ---

TEST_F(Washing, TheTowelDriesAndPullsEachStrandItTouchesOnce) {
  // Wets each strand directly, without the shower instrument, so the test depends on the towel
  // alone.
  for (size_t i = 0; i < Count(); ++i) Strand(i).f_Shower({0, 0});  // all wet
  Choose(*wash.towel);
  // Near the roots on the left, ending over the left hair: the strands there are pulled short.
  std::vector<Vec2> path = Across(HairBox().max.y - 0.1f - HairBox().center().y);
  // 40 / 3 leaves 13 points, so the stroke ends about 12 / 39 = 31 percent of the way across.
  path.resize(path.size() / 3);
  Drag(1, path);
  // This is a reference to the towel's live list, which the release empties. The checks on it come
  // before Lift, and the set keeps its own pointers to the strands.
  const std::vector<Ref<C_Hair>>& touched = wash.towel->l_hairList;
  ASSERT_FALSE(touched.empty());
  std::set<C_Hair*> unique;
  for (const Ref<C_Hair>& s : touched) unique.insert(s.get());
  EXPECT_EQ(unique.size(), touched.size()) << "each strand listed once per stroke";
  int pulled = 0;
  for (C_Hair* s : unique) {
    EXPECT_TRUE(s->m_used);
    EXPECT_FALSE(s->f_Wet()) << "dried";
    EXPECT_LE(s->f_Length(), s->m_yScaleHair + 1e-5f);
    if (s->f_Length() < s->m_yScaleHair - 0.05f) ++pulled;
  }
  EXPECT_GT(pulled, 0);
  EXPECT_LE(wash.towel->e_dge->pointCount(), 11);
  EXPECT_GT(wash.towel->mp_trail->particleCount(), 0) << "the wipe leaves a trail";
  Lift(1, path.back());
  EXPECT_FALSE(wash.towel->mp_trail->settings().emission);
  EXPECT_TRUE(wash.towel->l_hairList.empty());
  EXPECT_FALSE(wash.towel->e_dge->enabled());
  // The release has to clear the mark on every strand, otherwise the next stroke would find
  // strands already taken.
  for (size_t i = 0; i < Count(); ++i) EXPECT_FALSE(Strand(i).m_used) << i;
}

TEST_F(Washing, ATowelThatNeverMovesChangesNoStrand) {
  for (size_t i = 0; i < Count(); ++i) Strand(i).f_Shower({0, 0});
  Choose(*wash.towel);
  const Vec2 at = Across(-0.1f)[20];
  // Twenty frames at one point give contact without movement. The towel lists the strands it
  // touches, but drying and pulling depend on the distance it has moved.
  Drag(1, std::vector<Vec2>(20, at));
  EXPECT_FALSE(wash.towel->l_hairList.empty()) << "it touches strands";
  for (const Ref<C_Hair>& s : wash.towel->l_hairList) EXPECT_TRUE(s->f_Wet()) << "but pulls none";
  Lift(1, at);
}

TEST_F(Washing, TheTowelWipesBubblesOff) {
  Choose(*wash.shampoo);
  Stroke(Across());
  ASSERT_GT(wash.bubbles->f_PlacedCount(), 3);
  Choose(*wash.towel);
  // The towel swings the strands, and their bubbles with them: the child wipes where the foam is now.
  const int placed = wash.bubbles->f_PlacedCount();
  // Wiping one bubble swings strands and can carry others aside, so several rounds are allowed.
  // The loop ends as soon as no bubble is left; eight rounds is the limit.
  for (int round = 0; round < 8 && wash.bubbles->f_PlacedCount() > 0; ++round) {
    for (C_Buble* b : wash.bubbles->c_buble) {
      // An earlier stroke of the same round may have taken this bubble already. The position is
      // read just before each stroke for the same reason.
      if (!b->m_used) continue;
      const Vec3 at = b->transform().position();
      Stroke({{at.x - 0.15f, at.y}, {at.x - 0.05f, at.y}, {at.x + 0.05f, at.y}, {at.x + 0.15f, at.y}});
    }
    if (round == 0) {
      EXPECT_LT(wash.bubbles->f_PlacedCount(), placed / 2) << "most go with the first wipe";
    }
  }
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 0);
}

// --- saving ---

// Each instrument's stroke, what it leaves on the strands, and what a restart lays out again: the
// shampoo's foam is not part of the look; the rinse and the towel are saved on release.
TEST_F(Washing, EachInstrumentsEffectOnTheStrandsAndWhatARestartKeeps) {
  struct Case {
    const char* name;
    // A function and not a pointer, because Start() rebuilds the instruments: a pointer stored
    // when the table is made would belong to the engine that has been destroyed. The path is a
    // function too, as it depends on where the hair lies at that moment.
    std::function<A_Instrument*()> tool;  // picked after each restart
    bool wetFirst;
    std::function<std::vector<Vec2>()> path;
    std::function<void(const std::vector<float>& natural)> after;  // the strands, finger lifted
    bool saved;
  };
  const Case cases[] = {
      {"shampoo", [this] { return wash.shampoo; }, false, [this] { return Across(); },
       [this](const std::vector<float>&) {
         EXPECT_GT(wash.bubbles->f_PlacedCount(), 3) << "foam on the hair";
         for (size_t i = 0; i < Count(); ++i) EXPECT_FALSE(Strand(i).f_Wet());
       },
       false},
      {"shower", [this] { return wash.showerMover; }, false, [this] { return Across(0.15f); },
       [this](const std::vector<float>& natural) {
         size_t wet = 0;
         for (size_t i = 0; i < Count(); ++i) {
           if (!Strand(i).f_Wet()) continue;
           ++wet;
           EXPECT_NEAR(Strand(i).f_Length(), natural[i], 1e-5f);
           EXPECT_NEAR(std::abs(Strand(i).mt_transParent->localRotation().w), 1.0f, 1e-5f) << "straight";
         }
         EXPECT_GE(wet, Count() / 2);
       },
       true},
      {"towel", [this] { return wash.towel; }, true,
       [this] {
         // Near the roots on the left, ending over the left hair.
         std::vector<Vec2> p = Across(HairBox().max.y - 0.1f - HairBox().center().y);
         p.resize(p.size() / 3);
         return p;
       },
       [this](const std::vector<float>& natural) {
         size_t pulled = 0, dry = 0;
         for (size_t i = 0; i < Count(); ++i) {
           dry += !Strand(i).f_Wet();
           pulled += Strand(i).f_Length() < natural[i] - 0.05f;
         }
         EXPECT_GT(pulled, 0u);
         EXPECT_GT(dry, 0u) << "the strands it touched are dried";
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder stays the same from case to case, so the towel starts from the look the shower
    // case saved. For this reason the natural lengths and the file's text are read anew after each
    // start.
    Start();
    if (c.wetFirst)
      for (size_t i = 0; i < Count(); ++i) Strand(i).f_Shower({0, 0});
    std::vector<float> natural;
    for (size_t i = 0; i < Count(); ++i) natural.push_back(Strand(i).m_yScaleHair);
    const std::string before = SavedText();
    Choose(*c.tool());
    Stroke(c.path());
    c.after(natural);
    EXPECT_EQ(SavedText() != before, c.saved) << "the look file is rewritten on release";
    // Copied before the restart, which destroys the strands the records are taken from.
    const std::vector<S_HairStartPosInfo> worked = hair->f_GetRecords();

    Start();
    EXPECT_EQ(wash.bubbles->f_PlacedCount(), 0) << "a new run starts without foam";
    if (!c.saved) continue;
    const std::vector<S_HairStartPosInfo> restored = hair->f_GetRecords();
    ASSERT_EQ(restored.size(), worked.size());
    for (size_t i = 0; i < worked.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(restored[i].m_startSize, worked[i].m_startSize, 1e-5f);
      // The shown length is saved as the start size, and the next run takes that as the natural
      // length: a strand pulled from 1.0 to 0.7 starts again with 0.7, and a rinse would then
      // bring it back to 0.7 and no further.
      EXPECT_NEAR(Strand(i).m_yScaleHair, worked[i].m_startSize, 1e-5f)
          << "a pulled length is her length now";
      EXPECT_NEAR(std::abs(glm::dot(restored[i].m_startRotation, worked[i].m_startRotation)), 1.0f, 1e-5f);
    }
  }
}

TEST_F(Washing, EachReleaseIsSavedAndLaidOutAgainAfterARestart) {
  Choose(*wash.showerMover);
  Stroke(Across(0.15f));
  Choose(*wash.towel);
  Stroke(Across(-0.1f));
  const std::vector<S_HairStartPosInfo> worked = hair->f_GetRecords();
  ASSERT_EQ(roster->f_GetPosInfo(), worked) << "the roster holds what the hair shows";

  Start();
  EXPECT_FALSE(roster->f_NewCaracterReturn(kClient)) << "she was worked on";
  const std::vector<S_HairStartPosInfo> restored = hair->f_GetRecords();
  ASSERT_EQ(restored.size(), worked.size());
  for (size_t i = 0; i < worked.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(restored[i].m_startSize, worked[i].m_startSize, 1e-5f);
    // Stricter than an equal rotation: without the absolute value the sign of the quaternion has
    // to survive the file as well.
    EXPECT_NEAR(glm::dot(restored[i].m_startRotation, worked[i].m_startRotation), 1.0f, 1e-5f);
    EXPECT_EQ(restored[i].m_startParentSize, worked[i].m_startParentSize);
  }
}

TEST_F(Washing, AStrokeCutShortStillCommitsAndSaves) {
  struct Case {
    const char* name;
    std::function<void()> cut;
  };
  const Case cases[] = {
      {"lifted outside the screen",
       [] {
         // The point lies 30 pixels left of the screen and 40 below it, so the release must count
         // even though it falls outside the picture.
         Input::InjectTouch(1, TouchAction::Up, {-30, kHeight + 40.0f});
       }},
      {"focus lost", [] { Input::InjectFocus(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Choose(*wash.towel);
    const std::string before = SavedText();
    Drag(1, Across(-0.1f));
    c.cut();
    h->Step(3);
    EXPECT_FALSE(wash.towel->f_Following());
    EXPECT_NE(SavedText(), before);
    EXPECT_EQ(roster->f_GetPosInfo(), hair->f_GetRecords());
  }
}

TEST_F(Washing, OnlyTheFirstFingerDrives) {
  Choose(*wash.shampoo);
  const Bounds2D box = HairBox();
  const float y = box.center().y;
  // Finger 1 rests on bare skin right of the hair; finger 2 sweeps the hair.
  const Vec2 rest{box.max.x + 0.3f, y};
  // Finger 1 gets a frame of its own before finger 2 comes down, so there is no doubt which was
  // first.
  Input::InjectTouch(1, TouchAction::Down, Screen(rest));
  h->Step();
  Drag(2, Across());
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 0) << "the second finger carries no shampoo";
  Lift(1, rest);
  // Finger 2 is still down and moves on over the hair. It must not take over the bottle when
  // finger 1 leaves.
  Input::InjectTouch(2, TouchAction::Move, Screen(Across()[5]));
  h->Step(3);
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 0) << "nor after the first lifted";
  Lift(2, Across()[5]);
}

TEST_F(Washing, StrokesWhileTouchIsOffDoNothing) {
  const std::string before = SavedText();
  const std::vector<S_HairStartPosInfo> start = hair->f_GetRecords();
  touch->m_clik = false;  // a fade runs
  for (A_Instrument* tool : std::vector<A_Instrument*>{wash.shampoo, wash.towel, wash.showerMover}) {
    Choose(*tool);
    // Set again after the 40 frames of Choose, so that the stroke itself is certain to run with
    // touch off.
    touch->m_clik = false;
    Stroke(Across());
  }
  EXPECT_EQ(wash.bubbles->f_PlacedCount(), 0);
  for (size_t i = 0; i < Count(); ++i) EXPECT_FALSE(Strand(i).f_Wet());
  // Strands, records and file are all compared, since a stroke could change what is shown without
  // saving it.
  EXPECT_EQ(hair->f_GetRecords(), start);
  EXPECT_EQ(SavedText(), before);
}

}  // namespace
