// The hair extensions: picking one from the scroll, the stiff way instruments tilt, cut and grow their
// pieces, saving them in the client's look and showing them again, and saved records that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/storage_system.h"
#include "engine/render/resources.h"
#include "game/characters/character_controller.h"
#include "game/characters/hair_tail.h"
#include "game/characters/hair_tails_scene.h"
#include "game/characters/hairs_scene.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/washing_scene.h"
#include "game/shell/game_random.h"
#include "support/client_roster.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr int kClient = 2;
// One step of the test engine. The scissors and the growing shampoo work by elapsed time, so the
// expected change per call is worked out from this.
constexpr float kFrame = 1.0f / 60;

// Each test has its own temporary folder and engine, so nothing saved by one test is found by
// another. Both outlast Restart, which replaces only the game objects.
class HairTails : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::Seed(3);
    h.engine().EmplaceSystem<Physics2DSystem>();
    // The storage has to exist before Build, since the roster reads the client's file while it is
    // being made.
    h.engine().EmplaceSystem<StorageSystem>(dir.Path());
    anchor = &h.scene().CreateObject("HeadAnchor").transform();
    anchor->SetPosition({0.2f, -0.8f, 0});
    Build();
  }

  // A new run: the roster reads the client's file, the hair and its extensions are built again.
  void Build() {
    // The order matters: the extensions are built onto the hair, and showing the hair on the
    // anchor needs both to be there.
    roster = &testing_support::MakeClientRoster(h.scene(), kClient);
    hair = &BuildHairs(h.scene(), LoadHairData());
    tails = &BuildHairTails(h.scene(), *hair, LoadHairTailsData());
    hair->f_Activ(*anchor);
    h.Step();
  }

  // Plays the part of closing and reopening the game. The step lets the old objects go before new
  // ones are built. References to pieces or to Saved() taken before this call are no longer valid
  // afterwards and must be fetched again.
  void Restart() {
    h.scene().Destroy(roster->gameObject());
    h.scene().Destroy(hair->gameObject());
    h.Step();
    Build();
  }

  // Uses at() for both lists, so a wrong index throws instead of reading past the end.
  C_HairTail& Piece(int tail, size_t i) { return *tails->c_tail.at(static_cast<size_t>(tail)).c_tail.at(i); }
  // Lists the indices of all visible extensions in rising order, so a test can tell that the right
  // one is shown and also that no other is.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int i = 0; i < tails->f_Count(); ++i)
      if (tails->f_CheckActiv(i)) shown.push_back(i);
    return shown;
  }
  // A reference to the roster's live record. Tests that compare before and after take a copy.
  const S_TailInfoUsed& Saved() const { return roster->f_GetTail(); }

  testing_support::TempDir dir;
  testing_support::Headless h{320, 180};
  Transform* anchor = nullptr;
  C_CharcaterController* roster = nullptr;
  C_HairsController* hair = nullptr;
  C_HairTails* tails = nullptr;
};

TEST_F(HairTails, TheSceneDataHasSixExtensionsWithPicturesForEveryFormAndColouring) {
  ASSERT_GE(tails->f_Count(), 6);
  for (int t = 0; t < tails->f_Count(); ++t) {
    // The forms are E_Instrument values. The inclusive gradient loop covers m_gradientCount + 1
    // pictures for each form.
    for (int form = 8; form <= 12; ++form)
      for (int g = 0; g <= tails->m_gradientCount; ++g) {
        const S_HairLook* look = hair->f_GetTail(t, static_cast<E_Instrument>(form), g);
        ASSERT_NE(look, nullptr);
        // A missing picture shows up as the placeholder and not as a null, so the look has to be
        // compared with that.
        EXPECT_NE(look->ms_dry.at(0), Resources::Placeholder()) << t << " " << form << " " << g;
        EXPECT_NE(look->ms_wet.at(0), Resources::Placeholder()) << t << " " << form << " " << g;
      }
    // An instrument that is not one of the forms has no look and gives nullptr.
    EXPECT_EQ(hair->f_GetTail(t, E_Instrument::towel, 0), nullptr);
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(HairTails, APickShowsItInHerStartHairAndSavesIt) {
  hair->f_ChoiseTail(1);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  // The first strand of the client's start hair sets the colour and the form that a newly picked
  // extension takes on.
  const S_HairStartPosInfo& start = hair->f_GetHairInfo(kClient).at(0);
  for (C_HairTail* piece : tails->c_tail[1].c_tail) {
    EXPECT_EQ(piece->mc_usedColor, start.mc_color);
    EXPECT_EQ(piece->e_hairPlase, start.e_hairForm);
    EXPECT_EQ(piece->ms_hair->color(), start.mc_color);
  }
  // The record holds the list index plus one: picking 1 is saved as 2, and picking 4 as 5.
  EXPECT_EQ(Saved().m_idTail, 2);
  // The saved lists hold one entry for each piece of the extension.
  EXPECT_EQ(Saved().m_scaleTail.size(), tails->c_tail[1].c_tail.size());

  // Another pick replaces it.
  hair->f_ChoiseTail(4);
  EXPECT_EQ(Shown(), std::vector<int>{4});
  EXPECT_EQ(Saved().m_idTail, 5);
}

TEST_F(HairTails, PickingTheShownOneChangesAndSavesNothing) {
  hair->f_ChoiseTail(0);
  // A copy, as Saved() would otherwise follow any change and the comparison would always hold.
  const S_TailInfoUsed before = Saved();
  C_HairTail& piece = Piece(0, 0);
  piece.f_Towel(piece.transform().position() + Vec3(0.5f, 0, 0));  // tilted, not yet saved
  const float tilt = piece.f_Tilt();
  ASSERT_NE(tilt, 0);
  // Picking afresh would set the piece back to hanging straight, so the tilt being kept shows that
  // the second pick was ignored.
  hair->f_ChoiseTail(0);
  EXPECT_EQ(piece.f_Tilt(), tilt);
  EXPECT_EQ(Saved(), before);
}

TEST_F(HairTails, ANegativePickHidesAllAndSavesNoneAndOnePastTheListChangesNothing) {
  hair->f_ChoiseTail(3);
  {
    testing_support::LogCapture log;
    // f_Count() is the first index past the list. It is reported once, and the earlier pick stays
    // both on show and in the record.
    hair->f_ChoiseTail(tails->f_Count());
    EXPECT_EQ(log.Count("no extension"), 1);
  }
  EXPECT_EQ(Shown(), std::vector<int>{3});
  EXPECT_EQ(Saved().m_idTail, 4);

  hair->f_ChoiseTail(-1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Saved(), S_TailInfoUsed());
}

TEST_F(HairTails, APieceTiltsATenthOfAStrandsAngleNeverPastItsLimit) {
  hair->f_ChoiseTail(0);
  C_HairTail& piece = Piece(0, 0);
  const float limit = piece.m_maxRotate;
  // The table below needs a limit between 9 and 18: a level instrument gives 9 and must stay free,
  // while one overhead gives nearly 18 and must be held.
  ASSERT_GT(limit, 9);
  ASSERT_LT(limit, 18);
  struct Case {
    const char* name;
    Vec3 offset;  // instrument from the piece
    float away;   // the tilt the towel and the comb give
  };
  // The angle is measured from straight down, positive to the right, and divided by ten. Level
  // right is 90 degrees and gives 9, below right is 45 and gives 4.5. Just beside straight above
  // is about 179 and would give 17.9, so the limit applies.
  const std::vector<Case> cases = {
      {"below", {0, -0.6f, 0}, 0},
      {"on the piece", {0, 0, 0}, 0},
      {"right, level", {0.6f, 0, 0}, 9},
      {"left, level", {-0.6f, 0, 0}, -9},
      {"below right", {0.3f, -0.3f, 0}, 4.5f},
      {"just left of straight above", {-0.01f, 0.8f, 0}, -limit},
      {"just right of straight above", {0.01f, 0.8f, 0}, limit},
      {"far up left", {-3, 5, 0}, -limit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 at = piece.transform().position() + c.offset;
    piece.f_Towel(at);
    EXPECT_NEAR(piece.f_Tilt(), c.away, 0.05f);
    piece.f_Combo(at);
    EXPECT_NEAR(piece.f_Tilt(), c.away, 0.05f);
    // The dryer pulls toward itself: the strand's angle turned half round, so a tenth of it differs by 18.
    piece.f_UsedHairdryer(at);
    EXPECT_LE(std::abs(piece.f_Tilt()), limit + 1e-4f);
    // Where the tilt was held at the limit the unheld value is unknown, and on the piece itself
    // there is no direction, so the exact value is checked only for the other cases.
    if (std::abs(c.away) < limit && glm::length(c.offset) > 0) {
      // Half a turn is 180 degrees, so 18 after the division, taken to the other side: 9 becomes
      // -9. From straight below, 0 becomes 18, which is then held at the limit.
      const float toward = c.away > 0 ? c.away - 18 : c.away + 18;
      EXPECT_NEAR(piece.f_Tilt(), std::clamp(toward, -limit, limit), 0.05f);
    }
    // The shower lets it hang straight again.
    piece.f_Shower({at.x, at.y});
    EXPECT_NEAR(piece.f_Tilt(), 0, 1e-4f);
  }
}

TEST_F(HairTails, ScissorsCutHalfALengthPerSecondAndTheShampooGrowsATenthWithinTheLimits) {
  hair->f_ChoiseTail(2);
  C_HairTail& piece = Piece(2, 0);
  const Vec2 range = piece.m_minMaxScale;
  const Vec3 at = piece.transform().position();
  struct Case {
    const char* name;
    float from;
    bool cut;  // scissors, else the growing shampoo
    float to;
    bool work;
  };
  // One frame cuts 0.5 / 60, about 0.0083, and grows 0.1 / 60, about 0.0017. Starting 0.001 above
  // the shortest, a full cut would go past it, so the length stops there and the scissors already
  // report no more work.
  const std::vector<Case> cases = {
      {"cut one frame", 1.0f, true, 1.0f - 0.5f * kFrame, true},
      {"cut just above the shortest ends at it", range.x + 0.001f, true, range.x, false},
      {"no cut at the shortest", range.x, true, range.x, false},
      {"grow one frame", 1.0f, false, 1.0f + 0.1f * kFrame, false},
      {"no growth at the longest", range.y, false, range.y, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The length lives both in m_yScaleHair and in the transform's y scale, so both are set here
    // and both are checked afterwards.
    piece.m_yScaleHair = c.from;
    piece.transform().SetLocalScale({piece.m_xScale, c.from, 1});
    if (c.cut) {
      EXPECT_EQ(piece.f_Scissors(at).m_work, c.work);
    } else {
      piece.f_HairExtensions();
    }
    EXPECT_NEAR(piece.f_Length(), c.to, 1e-5f);
    EXPECT_NEAR(piece.m_yScaleHair, c.to, 1e-5f);
  }
  // A second of cutting, frame by frame.
  piece.m_yScaleHair = 1.2f;
  piece.transform().SetLocalScale({piece.m_xScale, 1.2f, 1});
  // 60 frames of 0.5 / 60 take away 0.5, so 1.2 ends at 0.7, or at the shortest length if that is
  // greater.
  for (int i = 0; i < 60; ++i) piece.f_Scissors(at);
  EXPECT_NEAR(piece.f_Length(), std::max(range.x, 0.7f), 1e-4f);
}

// Gives the two pieces different treatment, so that a restore which mixes up the pieces or drops
// one of the lists is noticed.
TEST_F(HairTails, AWorkedExtensionIsSavedAndShownAgainAfterARestart) {
  hair->f_ChoiseTail(1);
  C_HairTail& left = Piece(1, 0);
  C_HairTail& right = Piece(1, 1);
  left.f_Towel(left.transform().position() + Vec3(0.4f, -0.1f, 0));
  left.f_Scissors(left.transform().position());
  left.f_SetPlaice(E_Instrument::hair_iron_2);
  right.f_SetGradient(3);
  right.f_HairExtensions();
  // The instruments change only the pieces. The record is written when the work is reported as
  // done.
  hair->f_DoneWorkInstrument();
  // Copied because the restart destroys the roster that owns the record.
  const S_TailInfoUsed saved = Saved();
  ASSERT_EQ(saved.m_idTail, 2);
  EXPECT_EQ(saved.m_idFormTail[0], 10);
  EXPECT_EQ(saved.m_idGradientTail[1], 3);
  EXPECT_NE(saved.m_rotateTail[0], 0);

  Restart();
  EXPECT_EQ(Shown(), std::vector<int>{1});
  // Compares what the rebuilt pieces really show, not just what was read from the file.
  const S_TailInfoUsed shown = tails->f_GetShownInfo();
  EXPECT_EQ(shown.m_idTail, saved.m_idTail);
  EXPECT_EQ(shown.m_idFormTail, saved.m_idFormTail);
  EXPECT_EQ(shown.m_idGradientTail, saved.m_idGradientTail);
  EXPECT_EQ(shown.m_colorTail, saved.m_colorTail);
  for (size_t i = 0; i < saved.m_scaleTail.size(); ++i) {
    EXPECT_NEAR(shown.m_scaleTail[i], saved.m_scaleTail[i], 1e-5f);
    EXPECT_NEAR(shown.m_rotateTail[i], saved.m_rotateTail[i], 1e-3f);
  }
  EXPECT_EQ(Piece(1, 1).ms_hair->color(), Color::White());  // the gradient's picture carries the colour
  // A restored piece behaves as it did before the restart: the growing shampoo goes on from the saved
  // length (no snap back to 1) and the shower keeps it.
  S_TailInfoUsed grown = saved;
  // One length above 1 and one below, so that a jump back to 1 would show in either piece.
  grown.m_scaleTail = {1.3f, 0.7f};
  tails->f_SetStartTail(grown, 0);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    C_HairTail& piece = Piece(1, static_cast<int>(i));
    const float length = piece.f_Length();
    EXPECT_FLOAT_EQ(length, grown.m_scaleTail[i]);
    piece.f_HairExtensions();
    EXPECT_GT(piece.f_Length(), length);
    // One frame of growth is about 0.0017, so 0.01 leaves room for it but not for a jump.
    EXPECT_LT(piece.f_Length(), length + 0.01f);
    piece.f_Shower({0, 0});
    EXPECT_NEAR(piece.f_Length(), length, 0.01f);
  }
}

TEST_F(HairTails, ASavedExtensionThatDoesNotFitIsLoggedAndNotShown) {
  hair->f_ChoiseTail(1);
  const S_TailInfoUsed good = Saved();
  const std::vector<S_HairStartPosInfo> strands = roster->f_GetPosInfo();
  struct Case {
    const char* name;
    std::function<void(S_TailInfoUsed&)> spoil;
  };
  // Each case spoils a fresh copy in one way only. Saved ids are one above the index, so f_Count()
  // + 1 points to the first index past the list.
  const std::vector<Case> cases = {
      {"one colour short", [](S_TailInfoUsed& t) { t.m_colorTail.pop_back(); }},
      {"a tilt too many", [](S_TailInfoUsed& t) { t.m_rotateTail.push_back(0); }},
      {"no lists at all", [](S_TailInfoUsed& t) { t = S_TailInfoUsed(2, {}, {}, {}, {}, {}); }},
      {"an extension past the list", [&](S_TailInfoUsed& t) { t.m_idTail = tails->f_Count() + 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S_TailInfoUsed bad = good;
    c.spoil(bad);
    testing_support::LogCapture log;
    // The strands are good in every case, so the one log line can only be about the extension.
    hair->f_ActivClient(*anchor, kClient, &strands, &bad);
    EXPECT_EQ(log.Count("does not fit"), 1);
    EXPECT_TRUE(Shown().empty());
  }
  // Values out of range are brought within the piece's limits.
  S_TailInfoUsed wild = good;
  // Each value is corrected by itself: 9 and -2 go to the longest and shortest length, 400 degrees
  // to 180, and NaN to 0. Form 3 becomes 8 and gradient 99 becomes 0. Together they give a single
  // log line, and the extension is still shown.
  wild.m_scaleTail = {9, -2};
  wild.m_rotateTail = {400, NAN};
  wild.m_idFormTail[0] = 3;
  wild.m_idGradientTail[1] = 99;
  testing_support::LogCapture log;
  hair->f_ActivClient(*anchor, kClient, &strands, &wild);
  EXPECT_EQ(log.Count("out of range"), 1);
  const S_TailInfoUsed shown = tails->f_GetShownInfo();
  EXPECT_FLOAT_EQ(shown.m_scaleTail[0], Piece(1, 0).m_minMaxScale.y);
  EXPECT_FLOAT_EQ(shown.m_scaleTail[1], Piece(1, 1).m_minMaxScale.x);
  EXPECT_NEAR(shown.m_rotateTail[0], 180, 1e-3f);
  EXPECT_NEAR(shown.m_rotateTail[1], 0, 1e-4f);
  EXPECT_EQ(shown.m_idFormTail[0], 8);
  EXPECT_EQ(shown.m_idGradientTail[1], 0);
}

// A piece keeps a list of the bubbles stuck to it, but the pool may hand one of them elsewhere
// meanwhile. On a reset the piece may return only those that are still its own.
TEST_F(HairTails, BubblesStuckToAPieceGoBackToThePoolWhenItIsResetButNotOnesTakenSince) {
  C_BubleController& pool = *BuildWashing(h.scene(), LoadWashingData()).bubbles;
  hair->f_ChoiseTail(0);
  C_HairTail& piece = Piece(0, 0);
  const Vec3 at = piece.transform().position();
  // The pool's next position, read before any bubble is taken, so the two activated below are at
  // `first` and `first + 1`.
  const size_t first = static_cast<size_t>(pool.m_countBuble);
  pool.f_ActivBuble(piece.f_Shampoo(), {at.x, at.y - 0.1f});
  pool.f_ActivBuble(piece.f_Shampoo(), {at.x, at.y - 0.2f});
  ASSERT_EQ(piece.c_bubble.size(), 2u);
  C_Buble& kept = *pool.c_buble[first];
  C_Buble& moved = *pool.c_buble[first + 1];
  // The pool hands the second one to a strand before the piece is reset.
  moved.f_Work(hair->c_hair[0]->f_Shampoo(), {0, 0});

  // Hiding the extension resets its pieces, which is when the bubbles are given back.
  hair->f_ChoiseTail(-1);
  EXPECT_TRUE(piece.c_bubble.empty());
  EXPECT_FALSE(kept.m_used);
  // Returning a bubble also puts it back under the pool's own transform, so it no longer moves
  // with the hidden piece.
  EXPECT_EQ(kept.transform().parent(), &pool.f_GetTransform());
  // Still in use and still on the strand: taking it back would have pulled it off its new owner.
  EXPECT_TRUE(moved.m_used);
  EXPECT_EQ(moved.transform().parent(), &hair->c_hair[0]->f_Shampoo());
}

}  // namespace
