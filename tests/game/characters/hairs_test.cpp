// The hair strands and their controller: what each instrument action does to a strand, the start layout
// of every client, saving into the client's record and laying it out again, saved hair that does not
// fit, strands found by a moving stroke collider, and pictures of one client's hair.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/image.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/hair_gradient_svg.h"
#include "game/characters/hairs_scene.h"
#include "game/shell/game_random.h"
#include "support/client_roster.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 0;

RecordJson ClientsJson() {
  return RecordJson::parse(*Resources::ReadText("data/clients.json"), nullptr, false);
}

// Angle of the world up axis from straight up, counter-clockwise positive: up at (0, 1) gives 0
// and up at (-1, 0) gives 90. The minus sign on x is what makes a left lean positive.
float AngleOf(const Transform& t) {
  Vec3 up = t.TransformDirection({0, 1, 0});
  return std::atan2(-up.x, up.y) * kRadToDeg;
}

// A hair controller built from the game's data, hung on a head anchor, with a physics system for the
// strands' triggers and a data folder for the roster.
class Hairs : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::Seed(7);
    h.engine().EmplaceSystem<Physics2DSystem>();
    h.engine().EmplaceSystem<StorageSystem>(dir.Path());
    anchor = &h.scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0.1f, -0.9f, 0});
    // The hair is built but not laid out, and there is no roster yet. A test calls LayOut, or
    // makes a Roster and calls f_Activ, before it works on strands.
    hair = &BuildHairs(h.scene(), LoadHairData());
  }

  void LayOut(int id, const std::vector<S_HairStartPosInfo>* saved = nullptr) {
    hair->f_ActivClient(*anchor, id, saved, nullptr);
    h.Step();
  }

  // The roster of the game's clients, client `id` in use and fresh.
  C_CharcaterController& Roster(int id) { return testing_support::MakeClientRoster(h.scene(), id); }

  C_Hair& Strand(size_t i) { return *hair->c_hair.at(i); }
  Vec3 Root(size_t i) { return Strand(i).mt_transParent->position(); }

  testing_support::TempDir dir;
  testing_support::Headless h{320, 180};
  Transform* anchor = nullptr;
  C_HairsController* hair = nullptr;
};

// --- one strand ---

struct LengthCase {
  const char* name;
  float natural;                                // laid out at this length
  std::function<void(C_Hair&, Vec3 root)> act;  // the instrument's action
  float length;                                 // displayed length after it
  // Only cutting and growing change the natural length. Towel and comb change what is shown, and
  // the shower goes back to the natural length.
  float naturalAfter;                           // natural length after it
};

TEST_F(Hairs, InstrumentActionsSetTheLengthWithinItsLimits) {
  const Vec3 below{0, -1, 0};
  // With d the distance to the strand, towel and comb show 4d + 0.2, held between 0.3 and the
  // natural length: at 3.0 that is 12.2, so 1.2 stays. Scissors cut to 4.2d, never below 0.3, and
  // only if that is shorter: at 1.0 it is 4.2, so nothing is cut. Growing adds 0.5 / 60 while the
  // length is under 2, so 1.999 ends at about 2.0073 and 2.0 stays.
  const std::vector<LengthCase> cases = {
      {"towel far away: natural length", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Towel(r + below * 3.0f); }, 1.2f,
       1.2f},
      {"towel at 0.15: 4d + 0.2", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Towel(r + below * 0.15f); }, 0.8f, 1.2f},
      {"towel on the root: never below 0.3", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Towel(r); }, 0.3f, 1.2f},
      {"comb at 0.1", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Combo(r + below * 0.1f); }, 0.6f, 1.2f},
      {"shower after a towel pull: natural again", 1.2f,
       [&](C_Hair& s, Vec3 r) {
         s.f_Towel(r);
         s.f_Shower({r.x, r.y});
       },
       1.2f, 1.2f},
      {"scissors at 0.1: 4.2d", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Scissors(r + below * 0.1f); }, 0.42f,
       0.42f},
      {"scissors too far to cut", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Scissors(r + below * 1.0f); }, 1.2f,
       1.2f},
      {"scissors at the root: exactly 0.3", 1.2f, [&](C_Hair& s, Vec3 r) { s.f_Scissors(r); }, 0.3f, 0.3f},
      {"a towel-pulled strand is cut from its natural length", 1.2f,
       [&](C_Hair& s, Vec3 r) {
         s.f_Towel(r + below * 0.15f);  // shows 0.8
         // 4.2 x 0.25 = 1.05 is longer than the 0.8 shown but shorter than the natural 1.2, so the
         // strand is still cut and now shows more than before.
         s.f_Scissors(r + below * 0.25f);
       },
       1.05f, 1.05f},
      {"growing: 0.5 per second", 1.2f, [&](C_Hair& s, Vec3) { s.f_HairExtensions(); }, 1.2f + 0.5f / 60,
       1.2f + 0.5f / 60},
      {"growing may pass 2 by one step", 1.999f, [&](C_Hair& s, Vec3) { s.f_HairExtensions(); },
       1.999f + 0.5f / 60, 1.999f + 0.5f / 60},
      {"growing stops at 2", 2.0f, [&](C_Hair& s, Vec3) { s.f_HairExtensions(); }, 2.0f, 2.0f},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case lays the whole client out again from a fresh copy, with strand 0 straight and at
    // the wanted length, so no pull or cut carries over.
    std::vector<S_HairStartPosInfo> saved = hair->f_GetHairInfo(kClient);
    saved[0].m_startSize = c.natural;
    saved[0].m_startRotation = Quat(1, 0, 0, 0);
    LayOut(kClient, &saved);
    C_Hair& s = Strand(0);
    c.act(s, s.mt_trans->position());
    EXPECT_NEAR(s.f_Length(), c.length, 1e-5f);
    EXPECT_NEAR(s.m_yScaleHair, c.naturalAfter, 1e-5f);
  }
}

TEST_F(Hairs, ACutBelowTheShortestReportsNoWorkAndAShortStrandIsNotCut) {
  LayOut(kClient);
  C_Hair& s = Strand(0);
  Vec3 root = s.mt_trans->position();
  S_ScissorInfo cut = s.f_Scissors(root + Vec3(0, -0.05f, 0));  // 4.2 x 0.05 = 0.21
  // No work is reported when the cut runs into the shortest length, though the strand itself does
  // end at 0.3. A false m_work therefore doesn't mean that the length is unchanged.
  EXPECT_FALSE(cut.m_work);
  EXPECT_FLOAT_EQ(s.f_Length(), 0.3f);
  EXPECT_FLOAT_EQ(s.m_yScaleHair, 0.3f);
  EXPECT_TRUE(SameColor(cut.mc_color, s.mc_usedColor));  // snippets in the strand's colour
  EXPECT_FALSE(s.f_Scissors(root).m_work);
}

TEST_F(Hairs, TowelAndCombPointAwayTheDryerToward) {
  LayOut(kClient);
  C_Hair& s = Strand(0);
  const Vec3 root = Root(0);
  const Vec3 tool = root + Vec3(0.3f, -0.4f, 0);
  // Only x and y are compared, as the instruments also shift the pivot in depth. The lock hangs
  // along minus up, so up pointing away from the tool lays the lock itself toward it.
  auto up = [&] { return glm::normalize(Vec2(s.mt_transParent->TransformDirection({0, 1, 0}))); };
  const Vec2 away = glm::normalize(Vec2(root - tool));

  s.f_Towel(tool);
  EXPECT_NEAR(glm::dot(up(), away), 1, 1e-4f);
  s.f_Combo(tool);
  EXPECT_NEAR(glm::dot(up(), away), 1, 1e-4f);
  s.f_UsedHairdryer(tool);
  EXPECT_NEAR(glm::dot(up(), -away), 1, 1e-4f);
  s.f_Towel(root);  // the instrument on the pivot: hangs straight
  EXPECT_NEAR(AngleOf(*s.mt_transParent), 0, 1e-4f);
}

TEST_F(Hairs, DepthFollowsTheInstrumentFromTheLaidOutDepth) {
  LayOut(kClient);
  C_Hair& s = Strand(0);
  // Each instrument sets its offset from m_zPosTarget, not from the present depth. Otherwise the
  // dryer after the towel would only bring the strand back to laidOut (-0.05 + 0.05), and repeated
  // strokes would make it drift.
  const float laidOut = s.m_zPosTarget;
  const Vec3 tool = Root(0) + Vec3(0, -0.5f, 0);
  s.f_Towel(tool);
  EXPECT_NEAR(Root(0).z, laidOut - 0.05f, 1e-5f);
  s.f_UsedHairdryer(tool);
  EXPECT_NEAR(Root(0).z, laidOut + 0.05f, 1e-5f);
  s.f_ComboPos({tool.x, tool.y});
  EXPECT_NEAR(Root(0).z, laidOut - 0.05f, 1e-5f);
}

TEST_F(Hairs, TheShowerWetsForFiveSecondsAndWhatDriesItEarly) {
  struct DryCase {
    const char* name;
    std::function<void(C_Hair&)> act;
    bool wetAfter;
  };
  const Color sprayed = Color::FromHex("#7cc8ff");
  const std::vector<DryCase> cases = {
      {"nothing: still wet", [](C_Hair&) {}, true},
      {"towel", [&](C_Hair& s) { s.f_Towel(Root(0) + Vec3(0, -2, 0)); }, false},
      {"dryer", [&](C_Hair& s) { s.f_UsedHairdryer(Root(0) + Vec3(0, -2, 0)); }, false},
      {"iron", [](C_Hair& s) { s.f_SetPlaice(E_Instrument::hair_iron_3); }, false},
      {"colour spray", [&](C_Hair& s) { s.f_SetColor(sprayed); }, false},
      {"the colour it shows", [](C_Hair& s) { s.f_SetColor(s.ms_hair->color()); }, true},
  };
  for (const DryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case may have left the strand wet. Laying out has to dry it, or the picture
    // kept as dry would be the wet one and the check against it would fail.
    LayOut(kClient);
    C_Hair& s = Strand(0);
    const SpritePtr dry = s.ms_hair->sprite();
    s.f_Shower({0, 0});
    h.Step();
    ASSERT_TRUE(s.f_Wet());
    EXPECT_NE(s.ms_hair->sprite(), dry);  // the wet picture
    EXPECT_LT(s.ms_hair->color().r, s.mc_usedColor.r);
    c.act(s);
    h.Step();
    EXPECT_EQ(s.f_Wet(), c.wetAfter);
    if (!c.wetAfter) {
      EXPECT_TRUE(SameColor(s.ms_hair->color(), s.mc_usedColor));
    }
  }
  // This goes on from the last case, which leaves the strand wet; with a drying case after it, the
  // check would prove nothing. 60 x 5 + 5 frames run just past five seconds.
  C_Hair& s = Strand(0);
  h.Step(60 * 5 + 5);
  EXPECT_FALSE(s.f_Wet());
  EXPECT_TRUE(SameColor(s.ms_hair->color(), s.mc_usedColor));
}

TEST_F(Hairs, FormsGradientsAndColoursPickTheirPictures) {
  LayOut(kClient);
  C_Hair& s = Strand(0);
  // The picture depends on the length as well as on form and gradient, so the expected one is
  // picked with the strand's own length. That length must stay the same until the cut at the end.
  const float length = s.f_Length();
  for (int form = 0; form < kHairIronCount; ++form) {
    auto e = static_cast<E_Instrument>(static_cast<int>(E_Instrument::hair_iron_0) + form);
    s.f_SetPlaice(e);
    EXPECT_EQ(s.e_hairPlase, e);
    EXPECT_EQ(s.ms_hair->sprite(), hair->f_GetHair(e, 0)->f_Pick(length, false)) << "form " << form;
  }
  s.f_SetPlaice(E_Instrument::towel);  // not an iron: kept
  EXPECT_EQ(s.e_hairPlase, E_Instrument::hair_iron_4);

  s.f_SetGradient(2);
  EXPECT_EQ(s.ms_hair->sprite(), hair->f_GetHair(E_Instrument::hair_iron_4, 2)->f_Pick(length, false));
  // A gradient picture already holds its colours, so it is drawn with white. The hair colour would
  // tint it a second time.
  EXPECT_TRUE(SameColor(s.ms_hair->color(), Color::White()));
  s.f_SetPlaice(E_Instrument::hair_iron_1);  // the gradient goes with the new form
  EXPECT_EQ(s.ms_hair->sprite(), hair->f_GetHair(E_Instrument::hair_iron_1, 2)->f_Pick(length, false));

  const Color pink = Color::FromHex("#ff7eb6");
  s.f_SetColor(pink);
  // A plain colour takes the place of the gradient: its number goes back to 0 and the plain
  // picture of the same form is used.
  EXPECT_EQ(s.m_idGardient, 0);
  EXPECT_EQ(s.ms_hair->sprite(), hair->f_GetHair(E_Instrument::hair_iron_1, 0)->f_Pick(length, false));
  EXPECT_TRUE(SameColor(s.ms_hair->color(), pink));

  // Cutting across a stage boundary swaps the picture; the stage's picture is drawn at that length.
  s.f_Scissors(s.mt_trans->position() + Vec3(0, -0.1f, 0));
  EXPECT_EQ(s.ms_hair->sprite(), hair->f_GetHair(E_Instrument::hair_iron_1, 0)->ms_dry.at(0));
}

// --- the controller ---

TEST_F(Hairs, EveryClientIsLaidOutFromHerStartLayout) {
  RecordJson clients = ClientsJson();
  for (int id = 0; id < static_cast<int>(clients["clients"].size()); ++id) {
    SCOPED_TRACE(id);
    const RecordJson& strands = clients["clients"][id]["strands"];
    // The clients are laid out one after another on the same strands, so each layout must also
    // undo what the last one set, such as showing strands that the new client doesn't use.
    LayOut(id);
    ASSERT_EQ(hair->f_StrandCount(), strands.size());
    EXPECT_EQ(hair->f_GetRecords(), hair->f_GetHairInfo(id));
    const Vec3 headPivot = anchor->position() + hair->m_anchorOffset;
    for (size_t i = 0; i < hair->c_hair.size(); ++i) {
      C_Hair& s = Strand(i);
      bool used = i < strands.size();
      EXPECT_EQ(s.gameObject().activeInHierarchy(), used) << i;
      // Must come before strands[i]: the list is const, and reading a const JSON array past its
      // end is undefined.
      if (!used) continue;
      const RecordJson& e = strands[i];
      EXPECT_NEAR(Root(i).x, headPivot.x + e["root"][0].get<float>(), 1e-5f) << i;
      EXPECT_NEAR(Root(i).y, headPivot.y + e["root"][1].get<float>(), 1e-5f) << i;
      EXPECT_NEAR(AngleOf(*s.mt_transParent), e["angle"].get<float>(), 1e-3f) << i;
      EXPECT_FLOAT_EQ(s.f_Length(), e["length"].get<float>()) << i;
      EXPECT_EQ(s.mt_transParent->localScale().x, e["flip"].get<float>()) << i;
      EXPECT_EQ(s.ms_hair->sortingOrder(),
                e["depth"].get<float>() > 0.5f ? hair->m_orderBack : hair->m_orderFront);
      EXPECT_TRUE(
          SameColor(s.ms_hair->color(),
                    Color::FromHex(clients["clients"][id]["hair_colour"].get<std::string>().c_str())));
    }
  }
}

TEST_F(Hairs, SavedHairIsLaidOutAgainExactly) {
  C_CharcaterController& roster = Roster(3);
  hair->f_Activ(*anchor);
  h.Step();
  // Work on every strand: pulled, cut, ironed, sprayed, blown about.
  for (size_t i = 0; i < hair->f_StrandCount(); ++i) {
    C_Hair& s = Strand(i);
    Vec3 root = Root(i);
    s.f_Towel(root + Vec3(0.05f * i, -0.2f, 0));
    if (i % 3 == 0) s.f_Scissors(root + Vec3(0, -0.13f, 0));
    s.f_SetPlaice(static_cast<E_Instrument>(8 + i % 5));
    if (i % 4 == 1) s.f_SetGradient(1 + i % 6);
    // These are not whole steps of 1/255 (0.31 x 255 = 79.05), so saving colours as bytes would
    // lose something and break the exact comparison below.
    if (i % 4 == 2) s.f_SetColor(Color(0.31f, 0.7f, 0.123f));
    if (i % 2) s.f_UsedHairdryer(root + Vec3(-0.4f, 0.1f * i, 0));
  }
  hair->f_DoneWorkInstrument();
  const std::vector<S_HairStartPosInfo> saved = hair->f_GetRecords();
  EXPECT_EQ(roster.f_GetPosInfo(), saved);
  for (const S_HairStartPosInfo& r : saved) EXPECT_TRUE(r.m_zPosStart == 0 || r.m_zPosStart == 1);

  // The next run: a new roster reads the file, a new hair lays it out.
  h.scene().Destroy(roster.gameObject());
  h.scene().Destroy(hair->gameObject());
  h.Step();
  Roster(3);
  hair = &BuildHairs(h.scene(), LoadHairData());
  hair->f_Activ(*anchor);
  h.Step();
  EXPECT_EQ(hair->f_GetRecords(), saved);
  for (size_t i = 0; i < saved.size(); ++i) {
    C_Hair& s = Strand(i);
    EXPECT_EQ(s.mt_transParent->localRotation(), saved[i].m_startRotation) << i;
    EXPECT_EQ(s.m_yScaleHair, saved[i].m_startSize) << i;  // a pulled length is the natural one now
    EXPECT_EQ(s.ms_hair->color(), saved[i].m_idGradient ? Color::White() : saved[i].mc_color) << i;
  }
}

TEST_F(Hairs, SavedHairThatDoesNotFitGivesTheStartLayout) {
  const std::vector<S_HairStartPosInfo>& start = hair->f_GetHairInfo(kClient);
  struct BadCase {
    const char* name;
    std::function<void(std::vector<S_HairStartPosInfo>&)> spoil;
    const char* logged;
  };
  // Growing can leave a length slightly over 2, so a cut-off at exactly 2 would refuse real saves;
  // the case uses 40, far beyond it. For a bad value the message names the field, which ties the
  // refusal to what was spoilt.
  const std::vector<BadCase> cases = {
      {"one strand short", [](auto& v) { v.pop_back(); }, "strands where her layout has"},
      {"one strand too many", [](auto& v) { v.push_back(v.back()); }, "strands where her layout has"},
      {"no strands", [](auto& v) { v.clear(); }, "strands where her layout has"},
      {"not an iron's form", [](auto& v) { v[2].e_hairForm = E_Instrument::towel; }, "e_hairForm"},
      {"length not a number", [](auto& v) { v[1].m_startSize = NAN; }, "m_startSize"},
      {"length far beyond growth", [](auto& v) { v[1].m_startSize = 40; }, "m_startSize"},
      {"no flip", [](auto& v) { v[0].m_startParentSize = 0; }, "m_startParentSize"},
      {"rotation of zero length", [](auto& v) { v[0].m_startRotation = Quat(0, 0, 0, 0); },
       "m_startRotation"},
      {"unknown gradient", [](auto& v) { v[3].m_idGradient = 99; }, "m_idGradient"},
      {"colour beyond one", [](auto& v) { v[3].mc_color.g = 7; }, "mc_color"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<S_HairStartPosInfo> saved = start;
    // All lengths are set to 0.5 first, so a strand taken over from the saved record would stand
    // out. The final check then shows that one bad value turns down the whole record and not just
    // its strand.
    for (auto& r : saved) r.m_startSize = 0.5f;
    c.spoil(saved);
    testing_support::LogCapture log;
    LayOut(kClient, &saved);
    EXPECT_EQ(log.Count(c.logged), 1);
    EXPECT_EQ(hair->f_GetRecords(), start);
  }
}

TEST_F(Hairs, DepthsAreSavedWholeAndAStrandBehindTheHeadStaysThere) {
  LayOut(kClient);
  ASSERT_EQ(hair->f_GetHairInfo(kClient)[1].m_zPosStart, 1);  // a strand behind the head
  // Depths are brought to a whole 0 or 1 on saving: -0.4 becomes 0 and 0.95 becomes 1. Saved as it
  // is, 0.95 would become the new laid-out depth, and each further save could bring the strand a
  // little nearer.
  Strand(0).mt_transParent->SetLocalPosition({0, 0, -0.4f});
  Strand(1).f_Towel(Root(1) + Vec3(0, -0.5f, 0));  // drawn nearer: 0.95
  ASSERT_NEAR(Strand(1).mt_transParent->localPosition().z, 0.95f, 1e-5f);

  std::vector<S_HairStartPosInfo> saved = hair->f_GetRecords();
  EXPECT_EQ(saved[0].m_zPosStart, 0);
  EXPECT_EQ(saved[1].m_zPosStart, 1);
  LayOut(kClient, &saved);
  EXPECT_EQ(Strand(0).mt_transParent->localPosition().z, 0);
  EXPECT_EQ(Strand(1).mt_transParent->localPosition().z, 1);
  EXPECT_EQ(Strand(1).ms_hair->sortingOrder(), hair->m_orderBack);
}

TEST_F(Hairs, SavingWithoutTheClientLaidOutWritesNothing) {
  C_CharcaterController& roster = Roster(1);
  // The roster has client 1 in use while client 2's hair is shown. Saving now would put one
  // client's strands into another's record, so the call logs and leaves m_used false.
  LayOut(2);  // another client's hair is shown
  testing_support::LogCapture log;
  hair->f_DoneWorkInstrument();
  EXPECT_EQ(log.Count("not saved"), 1);
  EXPECT_FALSE(roster.s_usedCharacterInfo[1].m_used);
}

// A stroke edge that moves up through the hair, as the towel's does: it pulls every strand it meets.
class StrokeProbe : public Component {
 public:
  std::set<C_Hair*> touched;
  void OnTriggerEnter2D(Collider2D& other) override {
    if (!other.CompareTag("Hair")) return;
    if (C_Hair* s = other.GetComponent<C_Hair>()) touched.insert(s);
  }
};

TEST_F(Hairs, AMovingStrokeColliderFindsTheStrandsItCrosses) {
  LayOut(5);  // the shortest hair: the pool's last strands are hidden
  GameObject& tool = h.scene().CreateObject("Stroke");
  EdgeCollider2D& edge = tool.AddComponent<EdgeCollider2D>();
  edge.SetPoints({{-0.02f, 0}, {0.02f, 0}});
  StrokeProbe& probe = tool.AddComponent<StrokeProbe>();

  // The stroke sweeps across, just below the roots of strand 0.
  const Vec3 root = Root(0);
  // 21 positions, 0.05 apart, from 0.5 left of the root to 0.5 right; step 10 lies right under it.
  // The physics step after every move is what lets the trigger report the contact.
  for (int step = 0; step <= 20; ++step) {
    tool.transform().SetPosition({root.x - 0.5f + step * 0.05f, root.y - 0.05f, 0});
    h.Step(1, 0.02);
  }
  EXPECT_TRUE(probe.touched.count(&Strand(0)));
  for (size_t i = hair->f_StrandCount(); i < hair->c_hair.size(); ++i)
    EXPECT_FALSE(probe.touched.count(&Strand(i)));
  for (C_Hair* s : probe.touched) EXPECT_TRUE(s->gameObject().activeInHierarchy());

  // Cut strand 0 short, hanging straight: its trigger shrinks with it, so a stroke below the new tip
  // misses it.
  Strand(0).f_Shower({0, 0});
  Strand(0).f_Scissors(Strand(0).mt_trans->position());
  const float tipY = root.y - 0.3f * C_Hair::kDrawSize.y;
  probe.touched.clear();
  // Moved far off for one step so that earlier contacts end. An enter event comes only when a
  // contact begins, so a strand still touched would not be reported again.
  tool.transform().SetPosition({10, 10, 0});
  h.Step(1, 0.02);
  edge.SetPoints({{root.x - 0.01f, tipY - 0.03f}, {root.x + 0.01f, tipY - 0.03f}});
  // With the tool at the origin the edge's points are world positions: 0.03 below the tip must
  // miss and 0.03 above it must hit. If the trigger had kept a longer strand's length, the first
  // would hit.
  tool.transform().SetPosition({0, 0, 0});
  h.Step(1, 0.02);
  EXPECT_FALSE(probe.touched.count(&Strand(0)));
  edge.SetPoints({{root.x - 0.01f, tipY + 0.03f}, {root.x + 0.01f, tipY + 0.03f}});
  h.Step(1, 0.02);
  EXPECT_TRUE(probe.touched.count(&Strand(0)));
}

TEST_F(Hairs, MissingPicturesDrawThePlaceholderAndUnknownGradientsThePlainOnes) {
  RecordJson clients = ClientsJson();
  clients["strand"]["folder"] = "Sprite/Character/NoSuchFolder";
  testing_support::LogCapture log;
  S_HairData data = HairDataFrom(clients, "test clients", RecordJson());
  EXPECT_GE(log.Count("NoSuchFolder"), 1);
  const S_HairLook* look = data.s_hairFormInfo[0].f_GetForm(0);
  ASSERT_NE(look, nullptr);
  // A missing picture still gives a look with a drawable placeholder, so a real form doesn't come
  // back as null. Null is kept for instruments that are not irons, as combo shows below.
  EXPECT_EQ(look->f_Pick(1.0f, false), Resources::Placeholder());
  EXPECT_EQ(data.m_gradientCount, 0);
  ASSERT_EQ(data.s_hairStartPosInfos.size(), clients["clients"].size());

  EXPECT_EQ(hair->f_GetHair(E_Instrument::hair_iron_2, 77), hair->f_GetHair(E_Instrument::hair_iron_2, 0));
  EXPECT_EQ(hair->f_GetHair(E_Instrument::combo, 0), nullptr);
}

TEST_F(Hairs, AClientWithABadStrandListHasNoStrandsAndTheOthersKeepTheirPlaces) {
  RecordJson clients = ClientsJson();
  clients["clients"][1]["strands"][4]["root"] = "left";
  testing_support::LogCapture log;
  S_HairData data = HairDataFrom(clients, "test clients", RecordJson());
  EXPECT_EQ(log.Count("clients[1].strands[4].root"), 1);
  // One bad strand empties the client's whole list, but her entry stays. Clients are found by
  // index, so dropping it would give client 2 the place of client 1.
  EXPECT_TRUE(data.s_hairStartPosInfos[1].l_allHair.empty());
  EXPECT_EQ(data.s_hairStartPosInfos[2].l_allHair.size(), clients["clients"][2]["strands"].size());
}

TEST_F(Hairs, GradientPicturesRunFromTheRootColourToTheTipColour) {
  std::string plain = *Resources::ReadText("Sprite/Character/Strand/strand_curly_L2.svg");
  auto svg = GradientStrandSvg(plain, {Color::FromHex("#ff0000"), Color::FromHex("#0000ff")});
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->find("fill=\"#"), std::string::npos);
  EXPECT_EQ(svg->find("stroke=\"#"), std::string::npos);
  EXPECT_NE(svg->find("stop-color=\"#ff0000\""), std::string::npos);  // white highlights times the root
  EXPECT_NE(svg->find("stop-color=\"#0000ff\""), std::string::npos);  // and times the tip

  // Drawn, the top of the lock is red and its lower part blue.
  SpritePtr sprite = Sprite::FromSvg(*svg, "gradient strand", {0.5f, 0.5f});
  ASSERT_TRUE(sprite);
  SpriteRenderer& drawn = h.AddQuad("Gradient strand", Color::White(), {0.5f, 1.8f});
  drawn.SetSprite(sprite);
  drawn.SetSortingOrder(1000);
  h.Step();
  const Image image = h.Frame();
  auto colourAt = [&](float fromTop) {  // summed over the lock's row, 0 at the top of the picture
    // The picture fills 0.9 of the frame's height, with 0.05 free above. For 180 rows, 0.1 from
    // the top is 0.14 x 180, row 25, and 0.85 is 0.815 x 180, row 146.
    int y = static_cast<int>(image.height * (0.05f + 0.9f * fromTop));
    int r = 0, b = 0;
    for (int x = 0; x < image.width; ++x) {
      r += image.At(x, y).r;
      b += image.At(x, y).b;
    }
    return std::pair(r, b);
  };
  auto [topRed, topBlue] = colourAt(0.1f);
  auto [lowRed, lowBlue] = colourAt(0.85f);
  EXPECT_GT(topRed, topBlue);
  EXPECT_GT(lowBlue, lowRed);

  // Given an empty second argument, neither a bare svg element nor plain text gives a picture
  // back; the result is empty.
  EXPECT_FALSE(GradientStrandSvg("<svg width=\"2\" height=\"2\"></svg>", {}));
  EXPECT_FALSE(GradientStrandSvg("no picture", {}));
}

// --- pictures to look at ---

// The client's head, hair behind it and fringe, with her hair laid out: written to out/strands/.
class HairPictures : public Hairs {
 protected:
  // The folder is that of client 0, so this fits only while kClient is 0. headPivot has to be set
  // before the first call, or the parts have no head to hang on.
  void Part(const char* name, int order, bool tinted) {
    GameObject& go = h.scene().CreateObject(name, headPivot);
    auto& sr = go.AddComponent<SpriteRenderer>(Resources::LoadSprite(Cat("Sprite/Character/0/", name)));
    sr.SetSortingOrder(order);
    if (tinted) sr.SetColor(hair->mc_colorSparyStart[kClient]);
  }
  void Save(const char* file) {
    h.Step();
    std::filesystem::path out = Resources::root().parent_path() / "out/strands";
    std::filesystem::create_directories(out);
    // ASSERT_TRUE leaves only this helper, not the test, so the later pictures are still tried
    // after a failure.
    ASSERT_TRUE(SavePng(h.Frame(), out / file));
  }
  Transform* headPivot = nullptr;
};

TEST_F(HairPictures, StartLookAndEveryStrandChanged) {
  h.camera().SetOrthographicSize(0.75f);
  h.camera().transform().SetPosition({0, -0.35f, -10});
  anchor->SetPosition({0, -0.8f, 0});
  headPivot = &h.scene().CreateObject("HeadPivot", anchor).transform();
  headPivot->SetLocalPosition(hair->m_anchorOffset);
  Part("hair_back", 0, true);
  Part("head", 20, false);
  Part("fringe", 40, true);
  LayOut(kClient);
  Save("client0_start.png");

  for (size_t i = 0; i < hair->f_StrandCount(); ++i) {
    C_Hair& s = Strand(i);
    s.f_SetPlaice(static_cast<E_Instrument>(8 + i % 5));
    if (i % 3 == 0) s.f_Scissors(s.mt_trans->position() + Vec3(0, -0.1f, 0));
    if (i % 3 == 1) s.f_Towel(Root(i) + Vec3(0, -0.25f, 0));
    if (i % 3 == 2) s.f_Shower({0, 0});
  }
  Save("client0_changed.png");

  for (size_t i = 0; i < hair->f_StrandCount(); ++i) {
    Strand(i).f_SetGradient(1 + static_cast<int>(i) % 2);
    // 40 calls grow a strand by 40 x 0.5 / 60, about 0.33, unless it reaches 2 first. The pictures
    // are for the eye and are not compared with anything.
    for (int k = 0; k < 40; ++k) Strand(i).f_HairExtensions();
  }
  Save("client0_gradients.png");
}

}  // namespace
