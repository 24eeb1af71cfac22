// Sprites and data by path: SVG before PNG, size-bucketed rasters, the placeholder and path safety.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/resources.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using engine::Resources;
using engine::Rgba8;
using testing_support::Headless;

namespace {

// 100 x 50 SVG units = 1 x 0.5 scene units; red left half, blue right half.
constexpr const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 50'>"
    "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/>"
    "<rect x='50' y='0' width='50' height='50' fill='#0000ff'/></svg>";

// Each test gets its own empty temporary folder as the asset root, so a file exists there only if
// that test wrote it.
class RenderResources : public testing::Test {
 protected:
  // The root is static state on Resources, set here before a test loads anything. The folders are
  // made up front because the stream in Write creates a file but not its parent folders.
  void SetUp() override {
    Resources::SetRoot(dir_.Path());
    std::filesystem::create_directories(dir_ / "Sprite/Deco");
    std::filesystem::create_directories(dir_ / "data");
  }
  // The root outlives the fixture, so it is put back for whichever test runs next in this process.
  // TearDown runs before dir_ is destroyed, so the root does not keep pointing at this test's
  // folder.
  void TearDown() override { Resources::SetRoot(SALON_DEFAULT_ASSETS_DIR); }
  // Binary mode puts the bytes on disk unchanged. A failed open goes unreported here, so rel must
  // lie in a folder that already exists.
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(dir_ / rel, std::ios::binary) << text;
  }

  testing_support::TempDir dir_;
};

TEST_F(RenderResources, SvgIsPreferredAndRasterisedAtItsOnScreenSize) {
  Write("Sprite/Deco/Flag.svg", kSvg);
  // A plain green PNG under the same name as the red and blue SVG: had the loader picked it, the
  // pixel checks below would read green.
  ASSERT_TRUE(engine::SavePng(engine::Image(4, 4, {0, 255, 0, 255}), dir_ / "Sprite/Deco/Flag.png"));
  Headless h(200, 100);  // 50 px per unit
  engine::SpritePtr flag = Resources::LoadSprite("Sprite/Deco/Flag");
  ASSERT_TRUE(flag->isVector());
  EXPECT_EQ(flag, Resources::LoadSprite("Sprite/Deco/Flag"));  // cached
  EXPECT_FLOAT_EQ(flag->size().x, 1);
  EXPECT_FLOAT_EQ(flag->size().y, 0.5f);

  auto& sr = h.scene().CreateObject("flag").AddComponent<engine::SpriteRenderer>(flag);
  h.Step();
  // The flag is 50 px wide around x = 100, so it covers 75 to 125: 85 falls in the red half and
  // 115 in the blue one.
  EXPECT_EQ(h.Pixel(85, 50), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(h.Pixel(115, 50), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(flag->rasterCount(), 1);

  {
    // 25 px high on screen, then 75 px: two rasters of two sizes, each not smaller than drawn.
    engine::Sprite::Source small = flag->Resolve(25), large = flag->Resolve(75);
    // A raster may be larger than asked for, but here by less than a fifth: under 30 for 25 and
    // under 90 for 75. The lower bound keeps the art from being stretched up and blurred.
    EXPECT_GE(small.texture->height(), 25);
    EXPECT_LT(small.texture->height(), 30);
    EXPECT_GE(large.texture->height(), 75);
    EXPECT_LT(large.texture->height(), 90);
    // The art is twice as wide as high. Both sides are whole pixels, so the ratio is checked with
    // 2 px to spare.
    EXPECT_NEAR(large.texture->width(), 2 * large.texture->height(), 2);
    EXPECT_EQ(flag->Resolve(25).texture, small.texture);  // same bucket: the same raster
  }

  // Small changes of scale reuse the raster; four times the scale, a size not drawn before, rasterises again.
  int before = flag->rasterCount();
  // The flag goes from 25 px high to 26.25 px, and the count must not move.
  sr.transform().SetLocalScale(1.05f);
  h.Step();
  EXPECT_EQ(flag->rasterCount(), before);
  // Now 100 px high, more than the 75 px raster can cover since that one is under 90, so exactly
  // one more is due.
  sr.transform().SetLocalScale(4);
  h.Step();
  // Reading the picture waits for the new size, which the worker makes.
  EXPECT_EQ(h.Pixel(30, 50), (Rgba8{255, 0, 0, 255}));  // 2 units wide on each side now
  // Read after the pixel on purpose: until that read has waited for the worker, the new raster may
  // not be counted yet.
  EXPECT_EQ(flag->rasterCount(), before + 1);
}

TEST_F(RenderResources, PngLoadsWhenThereIsNoSvg) {
  // 50 x 25 px at 100 px per unit is 0.5 x 0.25 units, about 25 x 12 px on this screen, which
  // still covers the centre pixel.
  ASSERT_TRUE(engine::SavePng(engine::Image(50, 25, {0, 255, 0, 255}), dir_ / "Sprite/Deco/Photo.png"));
  Headless h(200, 100);
  engine::SpritePtr photo = Resources::LoadSprite("Sprite/Deco/Photo");
  ASSERT_FALSE(photo->isVector());
  EXPECT_FLOAT_EQ(photo->size().x, 0.5f);  // 100 px per unit
  h.scene().CreateObject("photo").AddComponent<engine::SpriteRenderer>(photo);
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), (Rgba8{0, 255, 0, 255}));
}

TEST_F(RenderResources, MissingSpriteLogsOnceAndDrawsThePlaceholder) {
  testing_support::LogCapture log;
  Headless h(200, 100);
  engine::SpritePtr a = Resources::LoadSprite("Sprite/BGPhoto/BG_3");
  // The second request for the same path must give the same placeholder without adding a second
  // error to the log.
  engine::SpritePtr b = Resources::LoadSprite("Sprite/BGPhoto/BG_3");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, Resources::Placeholder());
  EXPECT_EQ(b, a);
  EXPECT_EQ(log.Count("Sprite/BGPhoto/BG_3", engine::LogLevel::Error), 1);
  EXPECT_EQ(Resources::FindSprite("Sprite/BGPhoto/BG_3"), nullptr);  // asking quietly
  EXPECT_EQ(log.Count("Sprite/BGPhoto/BG_3", engine::LogLevel::Error), 1);

  h.scene().CreateObject("missing").AddComponent<engine::SpriteRenderer>(a);
  h.Step();
  // Half a unit square of magenta and white cells around the centre.
  bool magenta = false, white = false;
  // The placeholder spans 87.5 to 112.5 on screen, so these 20 columns lie inside it. Collecting
  // both colours along the row avoids depending on where one cell ends and the next begins.
  for (int x = 90; x < 110; ++x) {
    magenta |= h.Pixel(x, 45) == Rgba8{255, 0, 255, 255};
    white |= h.Pixel(x, 45) == Rgba8{255, 255, 255, 255};
  }
  EXPECT_TRUE(magenta && white);
}

TEST_F(RenderResources, BrokenFilesAreLoggedAndGiveThePlaceholder) {
  testing_support::LogCapture log;
  // Well-formed SVG, but its root has neither a viewBox nor a width and height, so there is no
  // size to work from.
  Write("Sprite/Deco/NoSize.svg",
        "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>");
  Write("Sprite/Deco/Junk.png", "not a png at all");
  for (const char* path : {"Sprite/Deco/NoSize", "Sprite/Deco/Junk"}) {
    EXPECT_EQ(Resources::LoadSprite(path), Resources::Placeholder()) << path;
    EXPECT_EQ(log.Count(path, engine::LogLevel::Error), 1) << path;
  }
}

TEST_F(RenderResources, PathsCannotLeaveTheAssets) {
  testing_support::LogCapture log;
  // The file really exists just outside the root, so an empty result below comes from refusing the
  // path and not from a missing file.
  std::ofstream(dir_.Path().parent_path() / "outside.json") << "{}";
  // The third path begins in a real folder: data/.. is back at the root, and the next .. leaves
  // it. Checking only how a path starts would let it through.
  for (const char* path : {"../outside.json", "/etc/passwd", "data/../../outside.json", ""}) {
    EXPECT_FALSE(Resources::ReadText(path).has_value()) << path;
    EXPECT_FALSE(Resources::Resolve(path).has_value()) << path;
  }
  EXPECT_EQ(Resources::LoadSprite("../outside"), Resources::Placeholder());
  EXPECT_GE(log.Count("refused the path"), 4);
  std::filesystem::remove(dir_.Path().parent_path() / "outside.json");
}

TEST_F(RenderResources, TextAndJsonByPath) {
  testing_support::LogCapture log;
  Write("data/scene.json", R"({"stations": 8})");
  // Cut off after the colon, so the file can be read but not parsed. It and the absent file below
  // both give an empty result and one error each.
  Write("data/bad.json", R"({"stations": )");
  std::optional<nlohmann::json> scene = Resources::ReadJson("data/scene.json");
  ASSERT_TRUE(scene.has_value());
  EXPECT_EQ((*scene)["stations"], 8);
  EXPECT_EQ(Resources::ReadText("data/scene.json"), R"({"stations": 8})");
  EXPECT_FALSE(Resources::ReadJson("data/bad.json").has_value());
  EXPECT_EQ(log.Count("data/bad.json", engine::LogLevel::Error), 1);
  EXPECT_FALSE(Resources::ReadJson("data/none.json").has_value());
  EXPECT_EQ(log.Count("data/none.json", engine::LogLevel::Error), 1);
}

}  // namespace
