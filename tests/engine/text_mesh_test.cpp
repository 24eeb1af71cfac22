// TextMesh in a headless frame: it draws exactly the laid-out picture where its anchor says, in strips
// when tall, rasterises only on changes that need it, measures in world units and finds links.
#include "engine/text/text_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/headless.h"
#include "support/log_capture.h"

using namespace engine;
using testing_support::Headless;

namespace {

// 200 x 100 pixels showing 4 x 2 units: 50 pixels per unit.
constexpr float kPpu = 50;

class TextMeshTest : public ::testing::Test {
 protected:
  TextMesh& Add(std::string_view text, Vec2 position = {0, 0}) {
    GameObject& go = h.scene().CreateObject("label");
    go.transform().SetPosition({position.x, position.y, 0});
    return go.AddComponent<TextMesh>(text);
  }

  // White text on the black background: the frame's red channel is the picture's alpha. Compares the
  // frame with the picture the layout makes on its own, put with its top-left at screen pixel (x0, y0).
  // Returns how many pixels differ by more than a rounding step.
  int DiffersFromLayout(const TextLayout& layout, int x0, int y0) {
    SurfacePtr picture = RenderText(layout);
    EXPECT_TRUE(picture);
    if (!picture) return -1;
    Image frame = h.Frame();
    int differ = 0, inked = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        int px = x - x0, py = y - y0;
        int want = 0;
        if (px >= 0 && py >= 0 && px < picture->w && py < picture->h) {
          want = static_cast<const Uint8*>(picture->pixels)[py * picture->pitch + px * 4 + 3];
        }
        inked += want > 0;
        differ += std::abs(frame.At(x, y).r - want) > 4;
      }
    }
    EXPECT_GT(inked, 100) << "the compared area holds no text";
    return differ;
  }

  Headless h{200, 100};
};

TEST_F(TextMeshTest, DrawsTheLayoutAtItsAnchor) {
  struct Case {
    HAlign align;
    VAlign anchor;
  } cases[] = {
      {HAlign::Left, VAlign::Top}, {HAlign::Center, VAlign::Middle}, {HAlign::Right, VAlign::Bottom}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Cat("align ", static_cast<int>(c.align), " anchor ", static_cast<int>(c.anchor)));
    TextMesh& mesh = Add("Salon Hair", {0, 0});
    mesh.SetFontSize(0.4f);  // 20 pixels
    mesh.SetAlignment(c.align);
    mesh.SetVerticalAnchor(c.anchor);
    h.Step();

    TextLayoutOptions opt;
    opt.pixelSize = 20;
    TextLayout layout = LayoutText(FontCatalog::Shared(), "Salon Hair", opt);
    // The anchor (0, 0) is screen pixel (100, 50).
    int x0 = c.align == HAlign::Left     ? 100
             : c.align == HAlign::Center ? 100 - layout.width / 2
                                         : 100 - layout.width;
    int y0 = c.anchor == VAlign::Top      ? 50
             : c.anchor == VAlign::Middle ? 50 - layout.height / 2
                                          : 50 - layout.height;
    EXPECT_LE(DiffersFromLayout(layout, x0, y0), 4);
    EXPECT_NEAR(mesh.preferredWidth() * kPpu, layout.textWidth, 2);
    h.scene().Destroy(mesh.gameObject());
    h.Step();
  }
}

TEST_F(TextMeshTest, TallTextIsDrawnInStripsWithoutSeams) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += Cat("Line ", i, " of the legal text\n");
  TextMesh& mesh = Add(text);
  mesh.SetFontSize(1);  // 50 pixels: about 2700 rows, more than one strip of 2048
  TextLayoutOptions opt;
  opt.pixelSize = 50;
  TextLayout layout = LayoutText(FontCatalog::Shared(), text, opt);
  ASSERT_GT(layout.height, 2048 + 50);
  // Show rows 1998..2097 of the picture: the first strip's end and the second's start.
  mesh.transform().SetPosition({-2, 1 + 1998 / kPpu, 0});
  h.Step();
  EXPECT_LE(DiffersFromLayout(layout, 0, -1998), 4);
}

TEST_F(TextMeshTest, RasterisesOnlyWhenTheTextStyleOrScreenSizeChanges) {
  TextMesh& mesh = Add("Wash and dry");
  mesh.SetFontSize(0.3f);
  h.Step(3);
  EXPECT_EQ(mesh.rasterCount(), 1);

  mesh.transform().SetPosition({0.5f, -0.2f, 0});
  mesh.transform().SetLocalEulerAngles({0, 0, 30});
  mesh.SetColor(Color(1, 0, 0, 0.5f));
  mesh.SetVerticalAnchor(VAlign::Bottom);
  mesh.SetText("Wash and dry");
  h.Step(2);
  EXPECT_EQ(mesh.rasterCount(), 1) << "moving, turning and tinting reuse the picture";

  mesh.SetText("Cut");
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 2);
  mesh.transform().SetLocalScale(2);
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 3);
  mesh.SetBold(true);
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 4);

  // Rich-text colours are baked in: then the base colour's hue needs a new picture, its alpha does not.
  mesh.SetRichText(true);
  mesh.SetText("<color=#00ff00>Cut</color> now");
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 5);
  mesh.SetColor(Color(1, 0, 0, 0.2f));
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 5);
  mesh.SetColor(Color(0, 0, 1, 0.2f));
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 6);

  mesh.transform().SetLocalScale(0);  // nothing to see: nothing drawn, nothing rasterised
  h.Step();
  EXPECT_EQ(mesh.rasterCount(), 6);
}

TEST_F(TextMeshTest, ColourTintsPlainTextAndMarkupColoursStay) {
  TextMesh& plain = Add("IIII", {-1.9f, 0.9f});
  plain.SetFontSize(0.6f);
  plain.SetColor(Color(1, 0, 0));
  TextMesh& rich = Add("<color=#00ff00>IIII</color>IIII", {-1.9f, -0.1f});
  rich.SetFontSize(0.6f);
  rich.SetRichText(true);
  rich.SetColor(Color(0, 0, 1));
  h.Step();

  // Classify the brightest pixel of each half of each label.
  auto strongest = [&](int x0, int x1, int y0, int y1) {
    Rgba8 best;
    Image frame = h.Frame();
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        Rgba8 p = frame.At(x, y);
        if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
      }
    }
    return best;
  };
  float half = rich.preferredWidth() / 2 * kPpu;
  EXPECT_TRUE(testing_support::Near(strongest(0, 100, 0, 50), {255, 0, 0, 255}, 8));
  Rgba8 green = strongest(5, 5 + static_cast<int>(half) - 4, 55, 100);
  Rgba8 blue = strongest(5 + static_cast<int>(half) + 4, 200, 55, 100);
  EXPECT_TRUE(testing_support::Near(green, {0, 255, 0, 255}, 8)) << testing::PrintToString(green);
  EXPECT_TRUE(testing_support::Near(blue, {0, 0, 255, 255}, 8)) << testing::PrintToString(blue);
}

TEST_F(TextMeshTest, MeasuresInWorldUnits) {
  TextMesh& mesh = Add("Are you sure you want to quit the game?");
  mesh.SetFontSize(0.1f);
  float w = mesh.preferredWidth();
  EXPECT_GT(w, 1);
  mesh.SetFontSize(0.2f);
  EXPECT_NEAR(mesh.preferredWidth(), 2 * w, 0.02f * w);
  mesh.transform().SetLocalScale({0.5f, 1, 1});
  EXPECT_NEAR(mesh.preferredWidth(), w, 0.02f * w);
  mesh.transform().SetLocalScale(1);
  mesh.SetFontSize(0.1f);

  float oneLine = mesh.preferredHeight();
  mesh.SetWrapWidth(w / 3);
  EXPECT_GE(mesh.lineCount(), 3);
  EXPECT_LE(mesh.preferredWidth(), w / 3 + 1e-4f);
  EXPECT_GT(mesh.preferredHeight(), 2.5f * oneLine);
  RectF box = mesh.localBounds();
  EXPECT_NEAR(box.width, w / 3, 0.01f);  // the box is the wrap width
  EXPECT_NEAR(box.yMax(), 0, 1e-5f);     // top anchor

  testing_support::LogCapture log;
  mesh.SetFontSize(-1);
  mesh.SetFontSize(std::nanf(""));
  mesh.SetWrapWidth(-2);
  mesh.SetLineSpacing(0);
  EXPECT_EQ(log.Count("refused"), 4);
  EXPECT_FLOAT_EQ(mesh.fontSize(), 0.1f);
  EXPECT_NEAR(mesh.wrapWidth(), w / 3, 1e-6f);
}

TEST_F(TextMeshTest, FindsLinksAtWorldPointsThroughTheTransform) {
  TextMesh& mesh = Add("<link=terms>Terms</link> <link=policy>Policy</link>", {0.3f, -0.2f});
  mesh.SetRichText(true);
  mesh.SetFontSize(0.2f);
  mesh.SetAlignment(HAlign::Center);
  mesh.SetVerticalAnchor(VAlign::Middle);
  mesh.transform().SetLocalEulerAngles({0, 0, 90});
  mesh.transform().SetLocalScale(1.5f);
  RectF box = mesh.localBounds();
  auto at = [&](float fx, float fy) {
    Vec3 w = mesh.transform().TransformPoint({box.x + fx * box.width, box.y + fy * box.height, 0});
    return mesh.LinkAt({w.x, w.y});
  };
  EXPECT_EQ(at(0.15f, 0.5f), "terms");
  EXPECT_EQ(at(0.85f, 0.5f), "policy");
  EXPECT_EQ(at(0.5f, 1.5f), "");
  EXPECT_EQ(at(-0.1f, 0.5f), "");
  mesh.SetRichText(false);
  EXPECT_EQ(at(0.15f, 0.5f), "");
}

}  // namespace
