// PNG bytes and off-screen rendering: encode/decode, files, render-to-texture and read-back.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/image.h"
#include "support/headless.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using engine::Image;
using engine::Rgba8;

namespace {

// Every byte value in every channel, alpha included, so a lossy or premultiplying path shows.
Image Gradient(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      img.Set(x, y,
              {uint8_t(x * 7 + y), uint8_t(255 - x), uint8_t(y * 13), uint8_t((x * 31 + y * 17) % 256)});
    }
  }
  return img;
}

TEST(RenderPng, EncodeThenDecodeGivesTheSamePixels) {
  Image img = Gradient(37, 11);  // odd width: rows are not padded
  std::vector<uint8_t> png = engine::EncodePng(img);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  std::optional<Image> back = engine::DecodePng(png);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, img);
}

TEST(RenderPng, SaveAndLoadAFile) {
  testing_support::TempDir dir;
  Image img = Gradient(5, 9);
  ASSERT_TRUE(engine::SavePng(img, dir / "shot.png"));
  std::optional<Image> back = engine::LoadPng(dir / "shot.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, img);
}

TEST(RenderPng, BadInputIsRefusedWithALogLine) {
  testing_support::LogCapture log;
  std::vector<uint8_t> png = engine::EncodePng(Gradient(4, 4));
  struct Bad {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Bad> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
  };
  // A header claiming 100000 x 100000 pixels must not be decoded at all.
  std::vector<uint8_t> huge = png;
  huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xa0;
  huge[20] = 0, huge[21] = 1, huge[22] = 0x86, huge[23] = 0xa0;
  cases.push_back({"huge", huge});
  for (const Bad& c : cases) EXPECT_FALSE(engine::DecodePng(c.bytes).has_value()) << c.name;
  EXPECT_GE(log.Count("DecodePng"), int(cases.size()));
  EXPECT_TRUE(engine::EncodePng(Image()).empty());
  EXPECT_FALSE(engine::LoadPng("/nonexistent/dir/x.png").has_value());
}

TEST(RenderOffscreen, RenderToTextureDrawsTheSameSceneAtTheTargetsSize) {
  testing_support::Headless h(200, 100);
  h.AddQuad("square", engine::Color(0, 1, 0), {0.5f, 0.5f}, {0.5f, 0});
  h.Step();
  // A target twice the screen: 100 px per unit; the square's centre lands at (250, 100).
  auto target = engine::Texture::CreateTarget(400, 200);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(h.render().RenderToTexture(h.camera(), *target));
  std::optional<Image> shot = target->ReadPixels();
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->At(250, 100), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(shot->At(275 - 1, 100), (Rgba8{0, 255, 0, 255}));  // 50 px wide
  EXPECT_EQ(shot->At(275 + 1, 100), (Rgba8{0, 0, 0, 255}));
  // A part of it, as a photo takes it.
  std::optional<Image> part = target->ReadPixels(SDL_Rect{240, 90, 20, 20});
  ASSERT_TRUE(part.has_value());
  EXPECT_EQ(part->width, 20);
  EXPECT_EQ(part->At(10, 10), (Rgba8{0, 255, 0, 255}));
  // The frame itself is untouched and still reads at screen size.
  EXPECT_EQ(h.Frame().width, 200);
  EXPECT_EQ(h.Pixel(125, 50), (Rgba8{0, 255, 0, 255}));
}

TEST(RenderOffscreen, ACapturedTextureCanBeShownAsASprite) {
  testing_support::Headless h(200, 100);
  auto& square = h.AddQuad("square", engine::Color(1, 0, 1), {2, 2});
  auto target = engine::Texture::CreateTarget(200, 100);
  ASSERT_TRUE(h.render().RenderToTexture(h.camera(), *target));
  square.gameObject().SetActive(false);
  auto photo = engine::Sprite::Create(target, std::nullopt, {0.5f, 0.5f}, 100);  // 2 x 1 units
  h.scene().CreateObject("photo").AddComponent<engine::SpriteRenderer>(photo);
  h.Step();
  EXPECT_EQ(h.Pixel(100, 50), (Rgba8{255, 0, 255, 255}));
  EXPECT_EQ(h.Pixel(10, 50), (Rgba8{0, 0, 0, 255}));  // outside the photo
}

TEST(RenderOffscreen, TexturesOutlivingTheRendererAreHarmless) {
  std::shared_ptr<engine::Texture> kept;
  {
    testing_support::Headless h(64, 32);
    kept = engine::Texture::FromImage(Image(2, 2, {1, 2, 3, 255}));
    ASSERT_NE(kept->sdl(), nullptr);
    EXPECT_TRUE(kept->usable());
  }
  EXPECT_FALSE(kept->usable());
  EXPECT_EQ(kept->sdl(), nullptr);
  testing_support::LogCapture log;
  EXPECT_EQ(engine::Texture::CreateTarget(8, 8), nullptr);  // no renderer now
  EXPECT_EQ(log.Count("no renderer", engine::LogLevel::Error), 1);
}

}  // namespace
