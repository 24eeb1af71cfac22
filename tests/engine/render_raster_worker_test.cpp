// Vector art rasterised on the worker: a draw at a new size shows the nearest size made (or nothing)
// until the exact raster arrives, a picture read off the screen never depends on when it arrives, and
// art off the screen is made before it comes in.
#include <gtest/gtest.h>

#include "engine/render/raster_worker.h"
#include "engine/render/sprite.h"
#include "support/headless.h"

using namespace engine;
using testing_support::Headless;

namespace {

constexpr const char* kDiscSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
    "<circle cx='50' cy='50' r='45' fill='#3a7bd5'/><rect x='20' y='40' width='60' height='20' "
    "fill='#ffd84d'/></svg>";

TEST(RasterWorker, ANewSizeShowsTheNearestMadeSizeUntilItsOwnArrives) {
  Headless h(64, 64);
  SpritePtr disc = Sprite::FromSvg(kDiscSvg, "disc");
  ASSERT_TRUE(disc);

  Sprite::Source first = disc->ResolveSoon(40);
  EXPECT_FALSE(first.exact);
  EXPECT_EQ(first.texture, nullptr) << "nothing made yet: nothing to stand in";
  Sprite::FinishRasters();
  Sprite::Source forty = disc->ResolveSoon(40);
  ASSERT_TRUE(forty.exact);
  ASSERT_NE(forty.texture, nullptr);
  EXPECT_GE(forty.texture->height(), 40);
  EXPECT_LT(forty.texture->height(), 48);

  for (float bigger : {60.0f, 200.0f}) {
    Sprite::Source standIn = disc->ResolveSoon(bigger);
    EXPECT_FALSE(standIn.exact);
    EXPECT_EQ(standIn.texture, forty.texture) << bigger << " px: the only size made stands in";
  }
  Sprite::FinishRasters();
  ASSERT_TRUE(disc->ResolveSoon(60).exact);
  const Sprite::Source twoHundred = disc->ResolveSoon(200);
  ASSERT_TRUE(twoHundred.exact);
  const Sprite::Source between = disc->ResolveSoon(150);  // nearer 200 than 60 in size steps
  EXPECT_FALSE(between.exact);
  EXPECT_EQ(between.texture, twoHundred.texture);
  EXPECT_EQ(disc->rasterCount(), 3);
}

TEST(RasterWorker, APictureReadOffTheScreenIsTheSameWhenTheArtArrivesLate) {
  // One scene unit is 40 px here. Drawn with its raster made beforehand, on this thread: what every
  // picture of this scene must show.
  Image expected;
  {
    Headless h(120, 80);
    SpritePtr disc = Sprite::FromSvg(kDiscSvg, "disc");
    disc->Resolve(40);
    h.scene().CreateObject("disc").AddComponent<SpriteRenderer>(disc);
    const int64_t before = Sprite::standIns();
    h.Step();
    ASSERT_EQ(Sprite::standIns(), before);
    expected = h.Frame();
  }
  Headless h(120, 80);
  SpritePtr disc = Sprite::FromSvg(kDiscSvg, "disc");
  auto& sr = h.scene().CreateObject("disc").AddComponent<SpriteRenderer>(disc);
  const int64_t before = Sprite::standIns();
  h.Step();
  EXPECT_GT(Sprite::standIns(), before) << "the first frame had no raster to draw";
  const Image seen = h.Frame();
  ASSERT_EQ(seen.pixels.size(), expected.pixels.size());
  EXPECT_TRUE(seen.pixels == expected.pixels);
  EXPECT_TRUE(sr.sprite()->ResolveSoon(40).exact);
}

TEST(RasterWorker, ArtOffTheScreenIsMadeBeforeItSlidesIn) {
  Headless h(120, 80);
  SpritePtr disc = Sprite::FromSvg(kDiscSvg, "disc");
  auto& go = h.scene().CreateObject("disc");
  go.AddComponent<SpriteRenderer>(disc);
  go.transform().SetPosition({5, 0, 0});  // well right of the screen
  h.Step();
  Sprite::FinishRasters();
  ASSERT_EQ(RasterWorker::pending(), 0);
  const int64_t before = Sprite::standIns();
  go.transform().SetPosition({0, 0, 0});
  h.Step();
  EXPECT_EQ(Sprite::standIns(), before) << "its raster was ready when it came into view";
  EXPECT_EQ(disc->rasterCount(), 1);
}

}  // namespace
