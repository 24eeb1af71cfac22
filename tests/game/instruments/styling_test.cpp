// The styling instruments driven like a player: touches injected along a path over a client's hair, one
// frame per point. What each stroke does to the strands it crosses (and does not do to the others), the
// limits of cutting and growing, the stroke edges' memory, particles and sounds that follow a stroke,
// the saved look after a restart, bad scene data, and pictures of each instrument at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/hairs_scene.h"
#include "game/instruments/instrument_client.h"
#include "game/instruments/styling_scene.h"
#include "game/instruments/washing_scene.h"
#include "game/shell/game_random.h"
#include "game/shell/sound_catalog.h"
#include "game/shell/touch_controller.h"
#include "support/client_roster.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 0;  // long wavy hair

using Path = std::vector<Vec2>;

// Points from `a` to `b`, `n` + 1 of them.
Path Line(Vec2 a, Vec2 b, int n) {
  Path p;
  for (int i = 0; i <= n; ++i) p.push_back(a + (b - a) * (static_cast<float>(i) / n));
  return p;
}

// A strand's state as an instrument changes it.
struct StrandState {
  float length, natural;
  E_Instrument form;
  bool wet;
  Quat rotation;
  bool operator==(const StrandState&) const = default;
};

// A salon with one client's hair on a head at (0, 0.1), the touch layer, the sound player, the roster
// writing her file into a temporary data folder, and every styling instrument.
class Styling : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::Seed(11);
    h.engine().EmplaceSystem<Input>();
    h.engine().EmplaceSystem<Physics2DSystem>();
    h.engine().EmplaceSystem<StorageSystem>(dir.Path());
    h.engine().EmplaceSystem<AudioSystem>();
    touch = &h.scene().CreateObject("Touch").AddComponent<C_TouchController>();
    touch->m_clik = true;
    sound = &AddSoundPlayer(h.scene().CreateObject("Sound"));
    LoadSoundCatalog(*sound, *Resources::ReadJson("data/sound_catalog.json"));
    sound->f_Init();
    anchor = &h.scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0, -0.7f, 0});
    NewRun();
    tools = BuildStylingInstruments(h.scene(), LoadStylingData());
    h.Step();
  }

  // The roster reads the client's file and the hair is laid out from it, as on a new run.
  void NewRun() {
    if (roster) h.scene().Destroy(roster->gameObject());
    if (hair) h.scene().Destroy(hair->gameObject());
    h.Step();
    roster = &testing_support::MakeClientRoster(h.scene(), kClient);
    hair = &BuildHairs(h.scene(), LoadHairData());
    hair->f_Activ(*anchor);
    h.Step();
  }

  // The client is reset to her start look (as "start again" does) and laid out anew.
  void StartOver() {
    roster->f_SetNewCharacterInfo();
    NewRun();
  }

  Vec2 Screen(Vec2 world) {
    Vec3 s = h.camera().WorldToScreen({world.x, world.y, 0}, {480, 270});
    return {s.x, s.y};
  }

  // Picks `tool` (as the instrument controller does) and drags one finger along `path`, `hold` extra
  // frames on each point, then lifts it. `during` runs in the frame before the finger lifts.
  void Stroke(A_Instrument& tool, const Path& path, int hold = 0, const std::function<void()>& during = {}) {
    Pick(tool);
    h.Step();
    Input::InjectTouch(1, TouchAction::Down, Screen(path.front()));
    h.Step(1 + hold);
    for (size_t i = 1; i < path.size(); ++i) {
      Input::InjectTouch(1, TouchAction::Move, Screen(path[i]));
      h.Step(1 + hold);
    }
    h.Step(2);  // the edge's last points reach the physics step
    if (during) during();
    Input::InjectTouch(1, TouchAction::Up, Screen(path.back()));
    h.Step(2);
  }

  // Only `tool` is active, as after the instrument controller's choice.
  void Pick(A_Instrument& tool) {
    for (int k = 0; k <= kLastInstrument; ++k)
      if (A_Instrument* t = tools.f_Get(static_cast<E_Instrument>(k))) t->f_Activ(false);
    tool.f_Activ(true);
  }

  size_t Count() const { return hair->f_StrandCount(); }
  C_Hair& Strand(size_t i) { return *hair->c_hair.at(i); }
  StrandState State(size_t i) {
    C_Hair& s = Strand(i);
    return {s.f_Length(), s.m_yScaleHair, s.e_hairPlase, s.f_Wet(), s.mt_transParent->localRotation()};
  }
  std::vector<StrandState> States() {
    std::vector<StrandState> out;
    for (size_t i = 0; i < Count(); ++i) out.push_back(State(i));
    return out;
  }
  // Whether strand i's trigger box, grown by `margin`, reaches the segment chain `path`.
  bool Near(size_t i, const Path& path, float margin) {
    Bounds2D b = Strand(i).mc_collider->bounds();
    for (Vec2 p : path)
      if (p.x >= b.min.x - margin && p.x <= b.max.x + margin && p.y >= b.min.y - margin &&
          p.y <= b.max.y + margin)
        return true;
    return false;
  }

  testing_support::TempDir dir;
  testing_support::Headless h{480, 270};
  C_TouchController* touch = nullptr;
  C_Sound* sound = nullptr;
  Transform* anchor = nullptr;
  C_CharcaterController* roster = nullptr;
  C_HairsController* hair = nullptr;
  S_StylingInstruments tools;
};

// A horizontal sweep across the hair, a little below the roots (the fine points keep fast sweeps honest:
// about 2 scene units per second).
const Path kAcross = Line({-0.6f, -0.05f}, {0.6f, -0.05f}, 40);

TEST_F(Styling, EachInstrumentChangesTheStrandsItCrossesAndNoOthers) {
  struct Case {
    const char* name;
    std::function<A_Instrument&()> tool;
    Path path;
    int hold;
    // The change a crossed strand shows, given its state before.
    std::function<void(const StrandState& before, const StrandState& after)> crossed;
  };
  std::vector<Case> cases;
  for (int i = 0; i < kHairIronCount; ++i) {
    const auto form = static_cast<E_Instrument>(static_cast<int>(E_Instrument::hair_iron_0) + i);
    cases.push_back({"iron", [this, i]() -> A_Instrument& { return *tools.irons[i]; }, kAcross, 0,
                     [form](const StrandState&, const StrandState& a) { EXPECT_EQ(a.form, form); }});
  }
  cases.push_back({"scissors", [this]() -> A_Instrument& { return *tools.scissors; }, kAcross, 0,
                   [](const StrandState& b, const StrandState& a) {
                     EXPECT_LT(a.natural, b.natural);
                     EXPECT_GE(a.natural, C_Hair::kMinLength);
                     EXPECT_FLOAT_EQ(a.length, a.natural);
                   }});
  cases.push_back({"growing shampoo", [this]() -> A_Instrument& { return *tools.shampooGrow; }, kAcross, 3,
                   [](const StrandState& b, const StrandState& a) {
                     EXPECT_GT(a.natural, b.natural);
                     // At most 0.5 per second of the stroke (41 points of 4 frames), and one step past 2.
                     EXPECT_LE(a.natural, b.natural + 0.5f * (41 * 4 + 4) / 60 + 1e-4f);
                     EXPECT_LE(a.natural, C_Hair::kMaxGrowLength + 0.5f * 0.02f + 1e-5f);
                     EXPECT_FLOAT_EQ(a.length, a.natural);
                   }});
  cases.push_back({"comb", [this]() -> A_Instrument& { return *tools.comb; }, kAcross, 0,
                   [](const StrandState& b, const StrandState& a) {
                     EXPECT_FALSE(a.rotation == b.rotation && a.length == b.length);
                     EXPECT_EQ(a.natural, b.natural);  // combing pulls; it never cuts
                     EXPECT_GE(a.length, C_Hair::kMinLength);
                   }});

  int iron = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (std::string(c.name) == "iron" ? " " + std::to_string(iron++) : ""));
    StartOver();
    // Every strand away from the form of the iron under test, so an ironed one shows.
    for (size_t i = 0; i < Count(); ++i) Strand(i).f_SetPlaice(E_Instrument::hair_iron_4);
    if (c.tool().GetComponent<C_HairIron>() == tools.irons[4])
      for (size_t i = 0; i < Count(); ++i) Strand(i).f_SetPlaice(E_Instrument::hair_iron_0);
    const std::vector<StrandState> before = States();
    Stroke(c.tool(), c.path, c.hold);
    const std::vector<StrandState> after = States();
    int changed = 0;
    for (size_t i = 0; i < Count(); ++i) {
      SCOPED_TRACE(i);
      if (before[i] == after[i]) continue;
      ++changed;
      EXPECT_TRUE(Near(i, c.path, 0.05f)) << "a strand away from the stroke changed";
      c.crossed(before[i], after[i]);
    }
    EXPECT_GE(changed, 4);
    for (size_t i = 0; i < Count(); ++i) EXPECT_FALSE(Strand(i).m_used || Strand(i).m_usedCombo) << i;
  }
}

TEST_F(Styling, TheDryerDriesEveryStrandAndTurnsItsNozzleToTheHead) {
  for (size_t i = 0; i < Count(); ++i) Strand(i).f_Shower({0, 0});
  h.Step();
  ASSERT_TRUE(Strand(0).f_Wet());
  Transform& dryer = *tools.dryer->mt_trans;
  // The dryer ends right of the head: its up points away from the head point, +x.
  Stroke(*tools.dryer, Line({0.2f, 0.6f}, {0.7f, 0.1f}, 10), 0, [&] {
    EXPECT_TRUE(tools.dryer->f_Blowing());
    EXPECT_NEAR(glm::dot(Vec2(dryer.TransformDirection({0, 1, 0})), Vec2(1, 0)), 1, 1e-4f);
    // Every strand in use points at the dryer.
    for (size_t i = 0; i < Count(); ++i) {
      Vec3 root = Strand(i).mt_transParent->position();
      Vec2 toDryer = glm::normalize(Vec2(dryer.position() - root));
      EXPECT_NEAR(glm::dot(Vec2(Strand(i).mt_transParent->TransformDirection({0, 1, 0})), toDryer), 1, 1e-3f)
          << i;
    }
  });
  for (size_t i = 0; i < Count(); ++i) EXPECT_FALSE(Strand(i).f_Wet()) << i;
  EXPECT_FALSE(tools.dryer->f_Blowing());
  EXPECT_FALSE(tools.dryer->ms_air->enabled());
}

TEST_F(Styling, EffectsTheInstrumentLoopAndTheClientsWorkLastExactlyAsLongAsTheStroke) {
  struct Case {
    const char* name;
    A_Instrument* tool;
    std::function<ParticleSystem*()> effect;
    int sound;
  };
  const std::vector<Case> cases = {
      {"dryer", tools.dryer, [&] { return tools.dryer->mp_particleHairbray.get(); }, 2},
      {"comb", tools.comb, [] { return nullptr; }, 4},
      {"iron", tools.irons[2], [&] { return tools.irons[2]->mp_particle.get(); }, 7},
      {"scissors", tools.scissors, [&] { return tools.scissors->mp_particle.get(); }, 5},
      {"growing shampoo", tools.shampooGrow, [&] { return tools.shampooGrow->mp_particle.get(); }, 6},
  };
  C_Character& client = h.scene().CreateObject("Client").AddComponent<C_Character>();
  InstrumentClient::mc_character = &client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stroke(*c.tool, kAcross, 0, [&] {
      EXPECT_EQ(client.m_workInstrument, c.tool != tools.comb);  // the comb leaves her be
      EXPECT_TRUE(sound->ma_instrument->isPlaying());
      EXPECT_EQ(sound->ma_instrument->clip(), sound->ma_instrumentClip.at(c.sound));
      if (ParticleSystem* p = c.effect()) {
        EXPECT_TRUE(p->settings().emission);
        EXPECT_GT(p->particleCount(), 0);
      }
    });
    EXPECT_FALSE(sound->ma_instrument->isPlaying());
    EXPECT_FALSE(client.m_workInstrument);
    if (ParticleSystem* p = c.effect()) {
      EXPECT_FALSE(p->settings().emission);
    }
    c.tool->f_Activ(false);
  }
  InstrumentClient::mc_character = nullptr;
}

TEST_F(Styling, SnippetsTakeTheColourOfTheStrandCutLast) {
  const Color pink = Color::FromHex("#ff7eb6");
  for (size_t i = 0; i < Count(); ++i) Strand(i).f_SetColor(pink);
  ParticleSystem& snippets = *tools.scissors->mp_particle;
  Stroke(*tools.scissors, kAcross, 0, [&] {
    EXPECT_TRUE(snippets.settings().startColor.constant());
    EXPECT_TRUE(SameColor(snippets.settings().startColor.min, pink));
  });
  EXPECT_FALSE(tools.scissors->mt_trail->enabled());
}

TEST_F(Styling, ATapWithoutMovementStillCutsAndGrows) {
  struct Case {
    const char* name;
    A_Instrument* tool;
    int hold;
    bool longer;
  };
  const std::vector<Case> cases = {{"scissors", tools.scissors, 2, false},
                                   {"growing shampoo", tools.shampooGrow, 30, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    // On strand 0, a third of the way down its length.
    C_Hair& s = Strand(0);
    s.f_Shower({0, 0});  // hanging straight
    const Vec3 root = s.mt_trans->position();
    const Vec2 tap{root.x, root.y - s.f_Length() * C_Hair::kDrawSize.y / 3};
    const float natural = s.m_yScaleHair;
    Stroke(*c.tool, {tap}, c.hold);
    if (c.longer) {
      EXPECT_GT(s.m_yScaleHair, natural);
    } else {
      EXPECT_LT(s.m_yScaleHair, natural);
    }
  }
}

TEST_F(Styling, TheStrokeEdgesRememberElevenPointsAndTheGrowingShampooSix) {
  struct Case {
    const char* name;
    A_Instrument* tool;
    std::function<EdgeCollider2D&()> edge;
    int most;
  };
  const std::vector<Case> cases = {
      {"comb", tools.comb, [&]() -> EdgeCollider2D& { return *tools.comb->e_dge; }, 11},
      {"iron", tools.irons[0], [&]() -> EdgeCollider2D& { return *tools.irons[0]->e_dge; }, 11},
      {"scissors", tools.scissors, [&]() -> EdgeCollider2D& { return *tools.scissors->e_dge; }, 11},
      {"growing shampoo", tools.shampooGrow, [&]() -> EdgeCollider2D& { return *tools.shampooGrow->e_dge; },
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stroke(*c.tool, Line({-0.6f, 0.7f}, {0.6f, 0.7f}, 30), 0, [&] {
      EXPECT_EQ(c.edge().pointCount(), c.most);
      EXPECT_TRUE(c.edge().enabled());
    });
    EXPECT_FALSE(c.edge().enabled());
    EXPECT_EQ(c.edge().pointCount(), 0);
    c.tool->f_Activ(false);
  }
}

TEST_F(Styling, TheCombsPassEndsWhenItTouchesNoStrand) {
  C_Combo& comb = *tools.comb;
  // Down through the hair, then off to the lower right corner, beyond the reach of every strand (the
  // combed strands point at the comb and follow it as far as their length allows), for more points
  // than the edge remembers.
  Path path = Line({0.05f, 0.3f}, {0.05f, -0.2f}, 15);
  for (Vec2 p : Line({1.3f, -0.9f}, {1.7f, -0.95f}, 14)) path.push_back(p);
  std::vector<size_t> caught;
  Pick(comb);
  h.Step();
  Input::InjectTouch(1, TouchAction::Down, Screen(path[0]));
  h.Step();
  for (size_t i = 1; i < path.size(); ++i) {
    Input::InjectTouch(1, TouchAction::Move, Screen(path[i]));
    h.Step(2);
    if (i == 15) {
      EXPECT_FALSE(comb.l_hairListCombo.empty());
      for (size_t k = 0; k < Count(); ++k)
        if (Strand(k).m_usedCombo) caught.push_back(k);
    }
  }
  ASSERT_FALSE(caught.empty());
  EXPECT_TRUE(comb.l_hairList.empty());
  EXPECT_TRUE(comb.l_hairListCombo.empty());
  for (size_t k : caught) EXPECT_FALSE(Strand(k).m_usedCombo) << k;

  // A drag that stays on its point reaches no strand: nothing changes, not even the flip.
  const std::vector<StrandState> held = States();
  std::vector<float> flips;
  for (size_t k = 0; k < Count(); ++k) flips.push_back(Strand(k).mt_transParent->localScale().x);
  h.Step(20);
  EXPECT_EQ(States(), held);
  for (size_t k = 0; k < Count(); ++k) EXPECT_EQ(Strand(k).mt_transParent->localScale().x, flips[k]);
  Input::InjectTouch(1, TouchAction::Up, Screen(path.back()));
  h.Step();
}

TEST_F(Styling, TheSavedLookKeepsEveryInstrumentsWorkAfterARestart) {
  // Wet it, dry it, give it three forms, cut the middle, grow the left.
  for (size_t i = 0; i < Count(); ++i) Strand(i).f_Shower({0, 0});
  Stroke(*tools.dryer, Line({-0.5f, 0.5f}, {0.5f, 0.5f}, 10));
  Stroke(*tools.irons[2], Line({-0.6f, 0.05f}, {0.0f, 0.05f}, 20));
  Stroke(*tools.irons[4], Line({0.0f, 0.05f}, {0.6f, 0.05f}, 20));
  Stroke(*tools.scissors, Line({-0.2f, -0.15f}, {0.2f, -0.15f}, 14));
  Stroke(*tools.shampooGrow, Line({-0.6f, 0.0f}, {-0.2f, 0.0f}, 10), 4);
  const std::vector<S_HairStartPosInfo> worked = hair->f_GetRecords();
  EXPECT_EQ(roster->f_GetPosInfo(), worked);  // the last stroke's lift wrote her file

  std::set<E_Instrument> forms;
  for (const S_HairStartPosInfo& r : worked) forms.insert(r.e_hairForm);
  EXPECT_TRUE(forms.count(E_Instrument::hair_iron_2));  // curly on the left
  EXPECT_TRUE(forms.count(E_Instrument::hair_iron_4));  // spiral on the right

  NewRun();
  EXPECT_EQ(hair->f_GetRecords(), worked);
  for (size_t i = 0; i < Count(); ++i) {
    EXPECT_FALSE(Strand(i).f_Wet()) << i;
    EXPECT_EQ(Strand(i).m_yScaleHair, worked[i].m_startSize) << i;
    EXPECT_EQ(Strand(i).e_hairPlase, worked[i].e_hairForm) << i;
  }
}

// Foam left on the hair: every sweeping tool washes off the bubbles its stroke touches, the dryer blows
// every placed bubble away wherever it is.
TEST_F(Styling, BubblesTouchedAreWashedOffAndTheDryerBlowsThemAllAway) {
  C_BubleController& pool = BuildBubbles(h.scene(), LoadWashingData());
  struct Case {
    const char* name;
    A_Instrument* tool;
    Path path;
  };
  // The comb drags the strands, and their bubbles, along: it sweeps back over them higher up.
  Path combPath = kAcross;
  for (Vec2 p : Line({0.6f, 0.25f}, {-0.6f, 0.25f}, 40)) combPath.push_back(p);
  const std::vector<Case> cases = {
      {"comb, there and back", tools.comb, combPath},
      {"iron", tools.irons[1], kAcross},
      {"scissors", tools.scissors, kAcross},
      {"growing shampoo", tools.shampooGrow, kAcross},
      {"dryer, far from every bubble", tools.dryer, Line({1.2f, 0.7f}, {1.4f, 0.6f}, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    // A bubble on every strand that the sweep's line crosses, on that line.
    for (float x = -0.5f; x <= 0.5f; x += 0.1f) {
      for (size_t i = 0; i < Count(); ++i) {
        if (!Near(i, {{x, -0.05f}}, 0)) continue;
        pool.f_ActivBuble(Strand(i).f_Shampoo(), {x, -0.05f});
        break;
      }
    }
    h.Step();
    ASSERT_GE(pool.f_PlacedCount(), 4);
    Stroke(*c.tool, c.path);
    EXPECT_EQ(pool.f_PlacedCount(), 0);
    c.tool->f_Activ(false);
    pool.f_Init();  // every bubble home before the strands are laid out anew
  }
}

// A cut stroke whose finger never lifts inside the window is still committed: the file read on the
// next run holds the cut.
TEST_F(Styling, AStrokeCutShortStillSavesItsWork) {
  struct Case {
    const char* name;
    std::function<void()> cut;
  };
  const std::vector<Case> cases = {
      {"lifted outside the window",
       [] {
         Input::InjectTouch(1, TouchAction::Up, {-40, 600});
       }},
      {"focus lost", [] { Input::InjectFocus(false); }},
      {"another instrument picked", [this] { Pick(*tools.comb); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    const std::vector<S_HairStartPosInfo> before = hair->f_GetRecords();
    Pick(*tools.scissors);
    h.Step();
    Input::InjectTouch(1, TouchAction::Down, Screen(kAcross.front()));
    h.Step();
    for (size_t i = 1; i < kAcross.size(); ++i) {
      Input::InjectTouch(1, TouchAction::Move, Screen(kAcross[i]));
      h.Step();
    }
    h.Step(2);
    c.cut();
    h.Step(2);
    Input::InjectFocus(true);
    EXPECT_FALSE(tools.scissors->f_Following());
    EXPECT_FALSE(tools.scissors->mp_particle->settings().emission);
    const std::vector<S_HairStartPosInfo> cut = hair->f_GetRecords();
    ASSERT_NE(cut, before);
    NewRun();
    EXPECT_EQ(hair->f_GetRecords(), cut);
  }
}

// Touches the instrument must not act on: a stroke while touch handling is off (a fade), and a second
// finger sweeping the hair while the first is held away from it.
TEST_F(Styling, AStrokeDuringAFadeOrByASecondFingerChangesNoStrand) {
  const std::vector<StrandState> before = States();
  touch->m_clik = false;
  Stroke(*tools.scissors, kAcross);
  touch->m_clik = true;
  h.Step(2);
  EXPECT_EQ(States(), before);

  Pick(*tools.scissors);
  h.Step();
  const Vec2 aside{1.5f, 0.7f};
  Input::InjectTouch(1, TouchAction::Down, Screen(aside));
  h.Step();
  Input::InjectTouch(2, TouchAction::Down, Screen(kAcross.front()));
  h.Step();
  for (Vec2 p : kAcross) {
    Input::InjectTouch(2, TouchAction::Move, Screen(p));
    h.Step();
  }
  Input::InjectTouch(2, TouchAction::Up, Screen(kAcross.back()));
  h.Step(2);
  EXPECT_TRUE(tools.scissors->f_Following());  // the first finger still holds the scissors
  EXPECT_EQ(States(), before);
  Input::InjectTouch(1, TouchAction::Up, Screen(aside));
  h.Step(2);
  EXPECT_FALSE(tools.scissors->f_Following());
}

// A finger resting below the working band is never followed; the comb picked up by a later finger
// combs where that finger goes.
TEST_F(Styling, TheCombFollowsTheFingerThatPickedItUpNotAnEarlierOne) {
  const std::vector<StrandState> before = States();
  Pick(*tools.comb);
  h.Step();
  const Vec2 resting{1.5f, -0.9f};
  Input::InjectTouch(1, TouchAction::Down, Screen(resting));
  h.Step();
  const Path path = Line({0.05f, 0.3f}, {0.05f, -0.2f}, 15);
  Input::InjectTouch(2, TouchAction::Down, Screen(path.front()));
  h.Step();
  for (Vec2 p : path) {
    Input::InjectTouch(2, TouchAction::Move, Screen(p));
    h.Step();
    EXPECT_NEAR(tools.comb->mt_picture->position().y, p.y, 1e-4f);
  }
  EXPECT_NE(States(), before);
  Input::InjectTouch(2, TouchAction::Up, Screen(path.back()));
  Input::InjectTouch(1, TouchAction::Up, Screen(resting));
  h.Step(2);
}

TEST(StylingData, BadValuesAreLoggedAndTheDefaultsBuildWorkingInstruments) {
  testing_support::Headless h;
  nlohmann::json data = LoadStylingData();
  data["irons"]["forms"][2] = 4;  // not an iron's form
  data["irons"]["forms"][3] = "curly";
  data["scissors"]["picture"] = "left";
  data.erase("comb");
  testing_support::LogCapture log;
  S_StylingInstruments tools = BuildStylingInstruments(h.scene(), data);
  EXPECT_EQ(log.Count("irons.forms"), 2);
  EXPECT_EQ(log.Count("scissors.picture"), 1);
  EXPECT_EQ(log.Count("'comb'"), 1);
  EXPECT_EQ(tools.irons[2]->e_enum, E_Instrument::hair_iron_2);
  EXPECT_EQ(tools.irons[3]->e_enum, E_Instrument::hair_iron_3);
  EXPECT_EQ(tools.irons[4]->e_enum, E_Instrument::hair_iron_4);
  ASSERT_NE(tools.comb->e_dge.get(), nullptr);
  EXPECT_FALSE(tools.comb->gameObject().activeSelf());

  // The controller's list is filled by kind: each kind finds its own instrument, the others none.
  const std::vector<std::pair<E_Instrument, A_Instrument*>> kinds = {
      {E_Instrument::hairdryer, tools.dryer},
      {E_Instrument::combo, tools.comb},
      {E_Instrument::scissors, tools.scissors},
      {E_Instrument::shampoo_grow, tools.shampooGrow},
      {E_Instrument::hair_iron_0, tools.irons[0]},
      {E_Instrument::hair_iron_4, tools.irons[4]},
      {E_Instrument::shampoo, nullptr},
      {E_Instrument::spray, nullptr},
      {E_Instrument::empty, nullptr}};
  for (auto [kind, tool] : kinds) EXPECT_EQ(tools.f_Get(kind), tool) << static_cast<int>(kind);

  testing_support::LogCapture none;
  BuildStylingInstruments(h.scene(), nlohmann::json("not an object"));
  EXPECT_GE(none.Count("expected an object; using the defaults"), 5);
}

// --- pictures to look at: out/style/ ---

class StylingPictures : public Styling {
 protected:
  void SetUp() override {
    Styling::SetUp();
    h.camera().SetOrthographicSize(0.8f);
    h.camera().transform().SetPosition({0, -0.05f, -10});
    Transform* head = &h.scene().CreateObject("HeadPivot", anchor).transform();
    head->SetLocalPosition(hair->m_anchorOffset);
    Part(*head, "hair_back", 0, true);
    Part(*head, "head", 20, false);
    Part(*head, "fringe", 40, true);
  }
  void Part(Transform& head, const char* name, int order, bool tinted) {
    GameObject& go = h.scene().CreateObject(name, &head);
    auto& sr = go.AddComponent<SpriteRenderer>(Resources::LoadSprite(Cat("Sprite/Character/0/", name)));
    sr.SetSortingOrder(order);
    if (tinted) sr.SetColor(hair->mc_colorSparyStart[kClient]);
  }
  void Save(const std::string& file) {
    std::filesystem::path out = Resources::root().parent_path() / "out/style";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SavePng(h.Frame(), out / file));
  }
  void SaveNow(const std::string& file) {
    h.Step();
    Save(file);
  }
};

TEST_F(StylingPictures, BeforeAndAfterEveryInstrumentAndEachAtWork) {
  SaveNow("start.png");
  for (size_t i = 0; i < Count(); ++i) Strand(i).f_Shower({0, 0});
  SaveNow("wet.png");
  Stroke(*tools.dryer, Line({-0.5f, 0.55f}, {0.55f, 0.2f}, 30), 0, [&] { Save("dryer_at_work.png"); });
  SaveNow("dried.png");

  // Each iron over her left side only: the right side keeps her own wavy form beside it (straight for
  // the waving iron, so its work shows too).
  for (int i = 0; i < kHairIronCount; ++i) {
    StartOver();
    if (i == 1)
      for (size_t k = 0; k < Count(); ++k) Strand(k).f_SetPlaice(E_Instrument::hair_iron_0);
    Stroke(*tools.irons[i], Line({-0.6f, 0.1f}, {-0.1f, 0.1f}, 20), 0, [&] {
      if (i == 2) Save("iron_2_at_work.png");
    });
    tools.irons[i]->f_Activ(false);
    SaveNow("iron_" + std::to_string(i) + ".png");
  }

  StartOver();
  Stroke(*tools.comb, Line({-0.3f, 0.3f}, {0.3f, -0.4f}, 20), 0, [&] { Save("comb_at_work.png"); });
  tools.comb->f_Activ(false);
  SaveNow("combed.png");

  StartOver();
  Stroke(*tools.scissors, Line({-0.6f, -0.1f}, {0.6f, -0.1f}, 40), 0, [&] { Save("scissors_at_work.png"); });
  tools.scissors->f_Activ(false);
  SaveNow("cut.png");

  Stroke(*tools.shampooGrow, Line({-0.6f, 0.0f}, {0.6f, 0.0f}, 30), 6, [&] { Save("grow_at_work.png"); });
  tools.shampooGrow->f_Activ(false);
  SaveNow("grown.png");
}

}  // namespace
