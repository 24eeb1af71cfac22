// The parental gate: the puzzle's rules over many seeds, and the gate driven by taps (two sums, a miss,
// back, several quick presses, a random tapper).
#include "framework/ui/parental_gate.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/core/game_object.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/parental_gate_layout.h"
#include "framework/ui/parental_gate_puzzle.h"
#include "overlay_env.h"
#include "support/temp_dir.h"

namespace {

using Zelk::SDK::UI::ButtonFrameParentControl;
using Zelk::SDK::UI::FrameParentControl;
using Zelk::SDK::UI::LayoutParentGate;
using Zelk::SDK::UI::ParentGatePuzzle;
using Zelk::SDK::UI::ParentGateRandom;

TEST(ParentGatePuzzle, SumsAddendsAndDigitsKeepTheirRulesForEverySeed) {
  std::set<int> sums;
  for (uint32_t seed = 0; seed < 400; ++seed) {
    std::mt19937 rng(seed);
    for (size_t buttons : {1u, 4u, 10u}) {
      const ParentGatePuzzle p = ParentGatePuzzle::Draw(rng, buttons);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << buttons << " buttons");
      ASSERT_GE(p.m_sum, 5);
      ASSERT_LE(p.m_sum, 9);
      ASSERT_EQ(p.m_first + p.m_second, p.m_sum);
      ASSERT_NE(p.m_first, p.m_second);  // 6 is never 3 + 3, 8 never 4 + 4
      ASSERT_GE(p.m_second, 1);
      ASSERT_EQ(p.m_digits.size(), buttons);
      ASSERT_EQ(std::count(p.m_digits.begin(), p.m_digits.end(), p.m_sum), 1);
      ASSERT_EQ(std::set<int>(p.m_digits.begin(), p.m_digits.end()).size(), buttons);  // no digit twice
      for (int d : p.m_digits) ASSERT_TRUE(d >= 0 && d <= 9);
      sums.insert(p.m_sum);
    }
  }
  EXPECT_EQ(sums, (std::set<int>{5, 6, 7, 8, 9}));
  // More buttons than digits are cut to ten.
  std::mt19937 rng(1);
  EXPECT_EQ(ParentGatePuzzle::Draw(rng, 25).m_digits.size(), 10u);
}

TEST(ParentGatePuzzle, TheSameSeedPosesTheSamePuzzle) {
  ParentGateRandom::Seed(42);
  const ParentGatePuzzle a = ParentGatePuzzle::Draw(ParentGateRandom::Source(), 10);
  ParentGateRandom::Seed(42);
  const ParentGatePuzzle b = ParentGatePuzzle::Draw(ParentGateRandom::Source(), 10);
  EXPECT_EQ(a.m_first, b.m_first);
  EXPECT_EQ(a.m_digits, b.m_digits);
}

// The stand-alone gate (the one own-ad clicks ask) on a rendering overlay engine.
class ParentGate : public testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    ParentGateRandom::Seed(7);
  }
  void Ask() {
    ASSERT_TRUE(LayoutParentGate::Ask([this](bool passed) { results.push_back(passed); }));
    gate = LayoutParentGate::mi_this->mc_frameParentControl;
    overlay->env().Step(90);  // risen
  }
  void Tap(const engine::Component& c) {
    const engine::Vec3 s = overlay->env().headless().camera().WorldToScreen(c.transform().position());
    overlay->env().Tap({s.x, s.y});
  }
  std::string Sum() const { return gate->mh_textNumber_1->text() + "+" + gate->mh_textNumber_2->text(); }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  FrameParentControl* gate = nullptr;
  std::vector<bool> results;
};

TEST_F(ParentGate, TwoRightSumsInARowPassAMissFailsAndBackFails) {
  Ask();
  const std::string first = Sum();
  Tap(*gate->RightButton());
  overlay->env().Step(20);  // the button's bounce, then the answer
  EXPECT_EQ(gate->mh_textNumber_answer->text(), std::to_string(gate->m_rndAnswer));
  overlay->env().Step(90);  // the swell and its pause: the second sum is posed, the gate stays up
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(gate->mh_textNumber_answer->text(), "?");
  EXPECT_NE(Sum(), first);  // with this seed the second draw differs
  Tap(*gate->RightButton());
  overlay->env().Step(200);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(LayoutParentGate::mi_this->gameObject().activeSelf());

  // A wrong digit shakes the sum and ends the gate with a failure, even after one right sum.
  Ask();
  Tap(*gate->RightButton());
  overlay->env().Step(110);
  const engine::Vec3 row = gate->mh_transNumbers->localPosition();
  Tap(*gate->WrongButton());
  overlay->env().Step(12);
  EXPECT_NE(gate->mh_transNumbers->localPosition().x, row.x);  // shaking
  overlay->env().Step(200);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_FALSE(LayoutParentGate::mi_this->gameObject().activeSelf());

  // Back reports a failure.
  Ask();
  Tap(*gate->mc_butBack);
  overlay->env().Step(20);
  EXPECT_EQ(gate->mh_textNumber_answer->text(), "-99");
  overlay->env().Step(120);
  EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
}

TEST_F(ParentGate, QuickPressesCountOnlyTheFirstUntilItsAnimationEnds) {
  Ask();
  // The right one, then at once a wrong one and back: the hit runs, the others are dropped.
  ButtonFrameParentControl* wrong = gate->WrongButton();
  Tap(*gate->RightButton());
  overlay->env().Step(2);
  Tap(*wrong);
  overlay->env().Step(2);
  Tap(*gate->mc_butBack);
  overlay->env().Step(110);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(gate->mh_textNumber_answer->text(), "?");  // the second sum waits
  wrong = gate->WrongButton();
  Tap(*gate->RightButton());
  overlay->env().Step(2);
  Tap(*wrong);
  overlay->env().Step(200);
  EXPECT_EQ(results, std::vector<bool>{true});
  // A second Ask while one is up is refused.
  Ask();
  EXPECT_FALSE(LayoutParentGate::Ask([](bool) {}));
}

TEST_F(ParentGate, RandomTapsOnTheDigitsRarelyPassButARightPairAlwaysDoes) {
  std::mt19937 tapper(2027);
  constexpr int kOpenings = 300;
  const auto seconds = [this](double s) { overlay->env().Step(static_cast<int>(s * 10 + 0.5), 0.1); };
  int opened = 0;
  for (int i = 0; i < kOpenings; ++i) {
    ASSERT_TRUE(LayoutParentGate::Ask([this](bool passed) { results.push_back(passed); }));
    gate = LayoutParentGate::mi_this->mc_frameParentControl;
    seconds(1);                      // risen
    const bool right = i % 10 == 0;  // now and then a grown-up answers
    const size_t before = results.size();
    // Taps until the gate has answered: a random digit each time, or the right one.
    for (int tries = 0; results.size() == before && tries < 8; ++tries) {
      std::uniform_int_distribution<size_t> pick(0, gate->ml_butFrameParentControl.size() - 1);
      Tap(right ? *gate->RightButton() : *gate->ml_butFrameParentControl[pick(tapper)]);
      seconds(1.7);
    }
    seconds(1);
    ASSERT_EQ(results.size(), before + 1) << "opening " << i << " gave no answer";
    if (right) {
      EXPECT_TRUE(results.back()) << "opening " << i;
    } else if (results.back()) {
      ++opened;
    }
  }
  // One in a hundred random openings is to be expected (one digit in ten, twice): 270 of them
  // pass a handful at most.
  EXPECT_LE(opened, 6);
}

}  // namespace
