// Rasters and textures over long runs: a workload repeated many times (a button that pops, sparkles that
// grow and fade, the screen turned and back) makes its textures once and then only reuses them, and the
// rasters kept for reuse stay within their budget.
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/render/recent_rasters.h"
#include "engine/render/texture.h"
#include "support/headless.h"

using namespace engine;
using testing_support::Headless;

namespace {

constexpr const char* kStarSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
    "<polygon points='50,5 61,38 95,38 67,58 78,92 50,72 22,92 33,58 5,38 39,38' fill='#ffd84d'/></svg>";

class RasterReuse : public testing::Test {
 protected:
  void TearDown() override { RecentRasters::SetBudget(RecentRasters::kDefaultBudgetBytes); }
};

// One round of what a child's taps do to the screen, many sizes of the same pictures on the way.
void PlayRound(Headless& h, SpriteRenderer& button, ParticleSystem& sparkles) {
  for (int i = 0; i <= 24; ++i) {  // the button pops from nothing to three times its size and back
    float t = static_cast<float>(i) / 24;
    button.transform().SetLocalScale(0.05f + 2.95f * (t < 0.5f ? 2 * t : 2 - 2 * t));
    h.Step();
  }
  sparkles.Emit(12);  // they grow from a speck to a large star over their life
  h.Step(40, 1.0 / 40);
  h.render().Resize(100, 200);  // the screen turns, and back
  h.Step(2);
  h.render().Resize(200, 100);
  h.Step(2);
  Sprite::FinishRasters();  // what the worker made for this round is in before anything is counted
}

TEST_F(RasterReuse, ARepeatedWorkloadMakesItsTexturesOnceAndTheLiveCountStaysFlat) {
  Headless h(200, 100);
  SpritePtr star = Sprite::FromSvg(kStarSvg, "star");
  ASSERT_TRUE(star);
  auto& button = h.scene().CreateObject("button").AddComponent<SpriteRenderer>(star);
  auto& sparkles = h.scene().CreateObject("sparkles").AddComponent<ParticleSystem>();
  sparkles.SetSprite(star);
  sparkles.settings().emission = false;
  sparkles.settings().startSpeed = 0;
  sparkles.settings().startLifetime = 1;
  sparkles.settings().startSize = 0.02f;
  sparkles.settings().sizeOverLifetime = AnimationCurve::Line(0, 1, 1, 60);

  PlayRound(h, button, sparkles);
  const Texture::Counts warm = Texture::counts();
  const int rastersAfterFirstRound = star->rasterCount();
  EXPECT_GT(rastersAfterFirstRound, 8) << "the round should pass through many sizes";
  for (int round = 0; round < 30; ++round) PlayRound(h, button, sparkles);
  const Texture::Counts after = Texture::counts();

  EXPECT_EQ(star->rasterCount(), rastersAfterFirstRound);
  // Only the frame target is made again on each turn of the screen; no raster is.
  EXPECT_EQ(after.made - warm.made, 30 * 2);
  EXPECT_EQ(after.live, warm.live);
  EXPECT_EQ(after.liveBytes, warm.liveBytes);
  EXPECT_LE(RecentRasters::bytes(), RecentRasters::budget());
}

TEST_F(RasterReuse, TheBudgetLetsTheLeastRecentlyUsedGoButNotWhatIsStillDrawn) {
  Headless h(200, 100);
  RecentRasters::Clear();
  SpritePtr star = Sprite::FromSvg(kStarSvg, "star");
  ASSERT_TRUE(star);
  std::shared_ptr<Texture> drawn = star->Resolve(64).texture;  // held, as a renderer holds its raster
  std::weak_ptr<Texture> small = star->Resolve(20).texture, middle = star->Resolve(40).texture;
  const int64_t middleBytes = int64_t(middle.lock()->width()) * middle.lock()->height() * 4;
  const int64_t smallBytes = int64_t(small.lock()->width()) * small.lock()->height() * 4;
  EXPECT_EQ(RecentRasters::count(), 3);

  star->Resolve(20);  // used again: now the oldest is the drawn one, then the middle one
  RecentRasters::SetBudget(smallBytes + middleBytes);
  EXPECT_EQ(RecentRasters::count(), 2);
  EXPECT_TRUE(drawn->usable()) << "a raster that is drawn stays, whatever the list lets go";
  RecentRasters::SetBudget(smallBytes);
  EXPECT_TRUE(small.lock());
  EXPECT_FALSE(middle.lock()) << "the least recently used raster goes first";
  EXPECT_LE(RecentRasters::bytes(), RecentRasters::budget());

  RecentRasters::SetBudget(0);
  EXPECT_EQ(RecentRasters::count(), 0);
  EXPECT_FALSE(small.lock());
  const int before = star->rasterCount();
  EXPECT_EQ(star->Resolve(64).texture, drawn) << "a live raster is found again, not made again";
  EXPECT_EQ(star->rasterCount(), before);
}

TEST_F(RasterReuse, HeadlessFramesAreHandedToTheDriverInBatches) {
  Headless h(64, 32);
  const FramePacer* pacer = h.render().pacer();
  ASSERT_NE(pacer, nullptr);
  if (!pacer->active()) GTEST_SKIP() << "not an OpenGL renderer here";
  int64_t before = pacer->batches();
  h.Step(4 * FramePacer::kFramesPerBatch);
  EXPECT_EQ(pacer->batches() - before, 4);
}

}  // namespace
