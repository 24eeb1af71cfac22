// Frame-time figures: percentiles by nearest rank, and the engine's split of each frame into logic
// and draw.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Nearest rank picks an actual sample and never interpolates: for {1, 2} at 50% the rank is 1, so
// the answer is 1 and not 1.5. An empty list gives 0, and 0% gives the smallest sample.
TEST(FrameTimesTest, PercentilesByNearestRank) {
  struct Case {
    std::vector<float> samples;
    double percent;
    double want;
  };
  const std::vector<float> hundred = [] {
    std::vector<float> v;
    for (int i = 100; i >= 1; --i) v.push_back(float(i));  // unsorted on purpose
    return v;
  }();
  for (const Case& c : std::vector<Case>{{{}, 50, 0},
                                         {{7}, 99, 7},
                                         {{1, 2}, 50, 1},
                                         {hundred, 50, 50},
                                         {hundred, 99, 99},
                                         {hundred, 100, 100},
                                         {hundred, 0, 1}}) {
    EXPECT_FLOAT_EQ(FrameTimes::Percentile(c.samples, c.percent), c.want)
        << c.samples.size() << " samples, " << c.percent << "%";
  }
}

// The three figures given to Add are logic, draw and raster seconds. The slow frame's total is
// 0.300 + 0.010 = 0.310, so raster time is not added on top. Sorted, the 99th of the 100 totals is
// still an ordinary 10 ms frame.
TEST(FrameTimesTest, OneSlowFrameInAHundredIsTheMaxNotTheNinetyNinth) {
  FrameTimes t;
  for (int i = 0; i < 99; ++i) t.Add({0.004, 0.006, 0});
  t.Add({0.300, 0.010, 0.250});
  EXPECT_NEAR(t.total().p50, 0.010, 1e-6);
  EXPECT_NEAR(t.total().p99, 0.010, 1e-6);
  EXPECT_NEAR(t.total().max, 0.310, 1e-6);
  EXPECT_NEAR(t.logic().max, 0.300, 1e-6);
  EXPECT_NEAR(t.draw().max, 0.010, 1e-6);
  EXPECT_EQ(t.FramesRasterisingOver(0.002), 1);
  const std::string line = t.Report();
  EXPECT_NE(line.find("frames 100"), std::string::npos) << line;
  EXPECT_NE(line.find("max 310.00 ms"), std::string::npos) << line;
  EXPECT_NE(line.find("1 frames over 2 ms"), std::string::npos) << line;
}

// Sleeps in its Render, so the engine must put the time into the frame's draw, not its logic.
class SlowDraw : public System {
 public:
  void Render() override { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
};

// The sleep takes real time while the engine runs on a ManualClock. Both bounds sit 1 ms under the
// 20 ms sleep, so a sleep counted as logic would break the two checks together.
TEST(FrameTimesTest, EngineCountsRenderAsDrawAndTheRestAsLogic) {
  Engine engine(std::make_unique<ManualClock>());
  engine.EmplaceSystem<SlowDraw>();
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  const FrameTimes& t = engine.frameTimes();
  ASSERT_EQ(t.count(), 2);
  EXPECT_GE(t.draw().p50, 0.019);
  EXPECT_LT(t.logic().max, 0.019);
  EXPECT_EQ(t.raster().max, 0);
}

}  // namespace
