// The overlay root: orientation changes and what they reach, view registration and language, overlays
// made by name, the widest-word text width.
#include "framework/ui/layouts.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/physics2d.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/layout_demo.h"
#include "framework/ui/layout_registry.h"
#include "framework/ui/locales.h"
#include "overlay_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Zelk::SDK::UI::ALayout;
using Zelk::SDK::UI::AView;
using Zelk::SDK::UI::Layouts;
using Zelk::SDK::UI::Locales;
using Strings = std::vector<std::string>;

// Writes down every call the root makes on it.
class RecordingView final : public AView {
 public:
  // Stays null while the component is being added, so Note drops calls made before AddView points
  // it at the fixture's list.
  Strings* calls = nullptr;
  void SetLanguage(int id) override { Note("language " + std::to_string(id)); }
  void SetOrientationPortrait() override { Note("portrait"); }
  void SetOrientationLandscape() override { Note("landscape"); }

 private:
  // The object's name goes first because several views write to one list, which then also shows
  // the order the root reached them in.
  void Note(const std::string& what) {
    if (calls) calls->push_back(gameObject().name() + " " + what);
  }
};

class LayoutsTest : public testing::Test {
 protected:
  // env and root are borrowed from overlay, so they are valid only as long as it lives.
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    root = &overlay->root();
  }

  // The list is attached before registering, because registration itself makes the first language
  // and orientation calls. Pass false to get a view the root does not know yet.
  RecordingView& AddView(const std::string& name, bool registered = true) {
    auto& view = env->engine().scene().CreateObject(name).AddComponent<RecordingView>();
    view.calls = &calls;
    if (registered) root->AddFrameSetOrientation(view);
    return view;
  }

  // Declared before overlay and so destroyed after it: the directory is still there while the
  // environment shuts down.
  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  Layouts* root = nullptr;
  Strings calls;
};

TEST_F(LayoutsTest, InitMeasuresTheScreenAndLaysOutForIt) {
  EXPECT_EQ(Layouts::mi_this, root);
  EXPECT_EQ(Layouts::mi_settingsSprites, root);
  EXPECT_EQ(Layouts::mi_zelkAdsTextures, root);
  EXPECT_EQ(Layouts::me_screenOrientation, 3);
  EXPECT_TRUE(root->landscape());
  // 320 x 240 shows 2 units high, so 8/3 wide.
  EXPECT_NEAR(root->xLeft(), -4.0f / 3, 1e-4f);
  EXPECT_NEAR(root->screenFullSize().x, 8.0f / 3, 1e-4f);
  EXPECT_EQ(root->screenFullSize().y, 2);
  ASSERT_NE(root->fader(), nullptr);
  EXPECT_FALSE(root->fader()->gameObject().activeSelf());

  Zelk::SDK::UI::Fader* fader = root->fader();
  root->Layouts_Init();  // a second call makes nothing new
  EXPECT_EQ(root->fader(), fader);
  for (const engine::SpritePtr& s : {root->switchBg(), root->exit(), root->rect_180_angle_34_pivol_center()})
    ASSERT_NE(s, nullptr);
  for (const engine::SpritePtr& t : {root->bannerInstall(), root->zelkAds(), root->interStar()})
    ASSERT_NE(t, nullptr);
}

// One change of orientation, from one code to another, and what must follow from it. Codes 1 and 2
// form the portrait group, 3 and 4 the landscape group, and 5 (auto rotation) lays nothing out.
struct OrientationCase {
  const char* name;
  int from, to;
  const char* view;  // the call the registered view gets, "" for none
  const char* log;   // a line that must be written
  // Shows which layout the sprites were last cut for: 500 after portrait, 540 after landscape.
  float switchBgPixelsPerUnit;
};

class LayoutsOrientation : public LayoutsTest, public testing::WithParamInterface<OrientationCase> {};

TEST_P(LayoutsOrientation, OnlyAChangeOfGroupRelaysOut) {
  const OrientationCase& c = GetParam();
  root->ChangeOrientation(c.from);  // from 3: a portrait code takes the portrait layout, 4 stays landscape
  AddView("v");
  // Registration has just written the view's language and orientation. They are dropped here, and
  // the log capture starts after the first change, so what is checked comes from the second change
  // alone.
  calls.clear();
  testing_support::LogCapture log;
  root->ChangeOrientation(c.to);
  EXPECT_EQ(Layouts::me_screenOrientation, c.to);  // recorded in every case
  EXPECT_EQ(calls, *c.view ? Strings{std::string("v ") + c.view} : Strings{});
  EXPECT_EQ(log.Count(c.log, engine::LogLevel::Info), 1) << c.log;
  EXPECT_EQ(root->switchBg()->pixelsPerUnit(), c.switchBgPixelsPerUnit);
}

// The last case traced: the root starts in 3 with sprites at 540, going to 5 leaves them alone,
// and going on to 1 records the new code but gives the view no call, so 540 remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutsOrientation,
    testing::Values(
        OrientationCase{"LandscapeToPortrait", 3, 1, "portrait",
                        "Layouts: SetOrientationPortrait: PortraitSet = Portrait", 500},
        OrientationCase{"PortraitToLandscapeRight", 1, 4, "landscape",
                        "Layouts: SetOrientationLandscape: LandscapeSet = LandscapeRight", 540},
        OrientationCase{"WithinPortrait", 1, 2, "",
                        "Layouts: ChangeOrientation: ERROR : _screenOrientation = PortraitUpsideDown   "
                        "me_screenOrientation = Portrait",
                        500},
        OrientationCase{"WithinLandscape", 4, 3, "",
                        "Layouts: ChangeOrientation: PortraitSet__ = LandscapeLeft", 540},
        OrientationCase{"ToAutoRotation", 3, 5, "",
                        "Layouts: ChangeOrientation: PortraitSet__ = AutoRotation", 540},
        OrientationCase{"FromAutoRotationIsNoChangeOfGroup", 5, 1, "",
                        "Layouts: ChangeOrientation: ERROR : _screenOrientation = Portrait", 540}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutsTest, SharedSpritesAreCutPerOrientation) {
  // Landscape first (the screen is wide), then portrait.
  struct Expect {
    // A pointer to the getter, not a sprite, so that the same row can be asked again after the
    // orientation has changed.
    engine::SpritePtr (Layouts::*sprite)() const;
    engine::Vec2 pivot;
    bool border;
    float landscape, portrait;
  };
  const Expect expected[] = {
      {&Layouts::exit, {0.5f, 0.5f}, false, 640, 940},
      {&Layouts::music, {0.5f, 0.5f}, false, 440, 400},
      {&Layouts::switchPoint, {0.5f, 0.5f}, false, 1200, 1100},
      {&Layouts::rect_180_angle_0_pivol_topLeft, {0, 1}, true, 180, 180},
      {&Layouts::rect_180_angle_0_pivol_bottonCenter, {0.5f, 0}, true, 600, 600},
  };
  // Landscape has to come first: the fixture starts in it, and the change to portrait is made
  // once, on the second pass.
  for (bool portrait : {false, true}) {
    if (portrait) root->ChangeOrientation(1);
    for (const Expect& e : expected) {
      const engine::SpritePtr s = (root->*e.sprite)();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->pixelsPerUnit(), portrait ? e.portrait : e.landscape) << s->name();
      EXPECT_EQ(s->pivot(), e.pivot) << s->name();
      EXPECT_EQ(s->border(), e.border ? engine::Vec4(60) : engine::Vec4(0)) << s->name();
    }
  }
}

TEST_F(LayoutsTest, AResizedScreenIsFollowed) {
  AddView("v");
  calls.clear();
  // The view stays 2 units high, so the width becomes 2 * 400 / 240 = 10/3. The root picks up the
  // new size while frames are stepped, not inside Resize.
  env->headless().render().Resize(400, 240);  // wider, still landscape: laid out again at the new size
  env->Step(2);
  EXPECT_NEAR(root->screenFullSize().x, 10.0f / 3, 1e-4f);
  EXPECT_EQ(Layouts::me_screenOrientation, 3);
  EXPECT_EQ(calls, Strings{"v landscape"});
  // A further frame at an unchanged size must not lay out again.
  env->Step();
  EXPECT_EQ(calls.size(), 1u);  // once per change

  calls.clear();
  // Now 2 * 240 / 320 = 1.5 units wide. Taller than wide means the portrait group, so code 3
  // becomes 1 without a call to ChangeOrientation.
  env->headless().render().Resize(240, 320);  // turned tall: an orientation change
  env->Step(2);
  EXPECT_EQ(Layouts::me_screenOrientation, 1);
  EXPECT_FALSE(root->landscape());
  EXPECT_NEAR(root->screenFullSize().x, 1.5f, 1e-4f);
  EXPECT_EQ(calls, Strings{"v portrait"});
  // The cover still reaches every corner.
  env->headless().AddQuad("white", {1, 1, 1, 1}, {10, 10});
  // The white quad is larger than the 1.5 x 2 view, so a corner the cover missed would show up
  // bright. The 60 frames give the fade time to finish.
  root->fader()->StartingTo50([] {});
  env->Step(60);
  EXPECT_EQ(env->headless().Pixel(1, 1).r, 0);
  EXPECT_EQ(env->headless().Pixel(238, 318).r, 0);
}

TEST_F(LayoutsTest, ViewsGetLanguageAndOrientationOnRegistrationAndLaterInOrder) {
  // Read from Locales, so the expected lines do not depend on which language the environment
  // starts in.
  const int language = Locales::mi_this->GetLanguage();
  const std::string lang = "language " + std::to_string(language);
  AddView("a");
  AddView("b");
  EXPECT_EQ(calls, (Strings{"a " + lang, "a landscape", "b " + lang, "b landscape"}));

  calls.clear();
  // Every view gets one change before the next change begins: both languages first, then both
  // orientations, in the order of registration.
  root->SetLanguage(7);
  root->ChangeOrientation(2);
  EXPECT_EQ(calls, (Strings{"a language 7", "b language 7", "a portrait", "b portrait"}));

  // A destroyed view is skipped; with auto rotation a new view gets its language only.
  calls.clear();
  // Registered by hand on the next line. It is told the Locales language, not the 7 given to the
  // root above, so Layouts::SetLanguage does not change what later views start with. The
  // orientation it gets is the current one, portrait.
  RecordingView& gone = AddView("gone", false);
  root->AddFrameSetOrientation(gone);
  env->engine().scene().Destroy(gone.gameObject());
  env->Step();
  root->ChangeOrientation(5);
  AddView("c");
  root->SetLanguage(10);
  EXPECT_EQ(calls, (Strings{"gone " + lang, "gone portrait", "c " + lang, "a language 10", "b language 10",
                            "c language 10"}));
  // a, b and c remain; the destroyed view has left the list.
  EXPECT_EQ(root->views().size(), 3u);
}

TEST_F(LayoutsTest, OverlaysAreMadeByNameAtTheirDepthAndKept) {
  testing_support::LogCapture log;
  // A name with no builder gives null and one error line. The count is taken before GetLayout asks
  // for the same name.
  EXPECT_EQ(root->CreateLayout("LayoutNobodyMade", 3), nullptr);
  EXPECT_EQ(log.Count("Zelk/UI/Layouts/LayoutNobodyMade", engine::LogLevel::Error), 1);
  EXPECT_EQ(root->GetLayout("LayoutNobodyMade"), nullptr);

  int built = 0;
  // The builder counts its runs, which tells an overlay that was kept from one that was made
  // again.
  Zelk::SDK::UI::LayoutRegistry::Register("LayoutSettings", [&](engine::GameObject& obj) -> ALayout* {
    ++built;
    return &obj.AddComponent<ALayout>();
  });
  ALayout* settings = root->GetLayout("LayoutSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(root->GetLayout("LayoutSettings"), settings);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(settings->transform().parent(), root->overlayAnchor());
  EXPECT_EQ(settings->transform().localPosition().z, 4);
  // The anchor follows the camera: the overlay stays 4 in front of it wherever it goes.
  env->headless().camera().transform().SetPosition({1, 2, -10});
  // The anchor moves with the next frame. The camera is at z -10 and the overlay 4 in front of it,
  // hence -6, and x follows to 1.
  env->Step();
  EXPECT_NEAR(settings->transform().position().z, -6, 1e-5f);
  EXPECT_NEAR(settings->transform().position().x, 1, 1e-5f);

  env->engine().scene().Destroy(settings->gameObject());
  env->Step();
  // Checked by the build count rather than by comparing addresses, since a new object may land
  // where the old one was.
  EXPECT_NE(root->GetLayout("LayoutSettings"), nullptr);  // made again
  EXPECT_EQ(built, 2);
  EXPECT_EQ(Layouts::LayoutDepth("LayoutRateApp"), 3);
  EXPECT_EQ(Layouts::LayoutDepth("LayoutBanner"), 4);
}

TEST_F(LayoutsTest, TextWidthIsTheWidestWordAtTheMeshSizeAndScale) {
  // Makes a new text object for each call, so no size or scale carries over from an earlier
  // measurement.
  auto measure = [&](const std::string& text, float fontSize, float scaleX) {
    auto& mesh = env->engine().scene().CreateObject("t").AddComponent<engine::TextMesh>(text);
    mesh.SetFontSize(fontSize);
    mesh.transform().SetLocalScale({scaleX, 1, 1});
    return root->GetTextMeshWidth(mesh);
  };
  const float word = measure("Wonderful", 0.1f, 1);
  EXPECT_GT(word, 0.2f);
  EXPECT_LT(word, 0.9f);
  // The text is measured word by word: the short words around the widest one add nothing.
  EXPECT_FLOAT_EQ(measure("a be Wonderful cat", 0.1f, 1), word);
  EXPECT_FLOAT_EQ(measure("Wonderful  x", 0.1f, 1), word);  // doubled spaces make no word
  // Doubling the font size need only double the width to within 0.02, unlike the exact comparisons
  // above.
  EXPECT_NEAR(measure("Wonderful", 0.2f, 1), 2 * word, 0.02f);
  EXPECT_NEAR(measure("Wonderful", 0.1f, -1.5f), 1.5f * word, 0.02f);  // a mirrored text counts as wide
  EXPECT_EQ(measure("", 0.1f, 1), 0);
  EXPECT_EQ(measure("   ", 0.1f, 1), 0);
}

TEST_F(LayoutsTest, FullDarkScreenCoversTheScreen) {
  // A white background makes the darkening measurable: 255 without the cover, below 160 with it.
  // The points are two opposite corners and the middle of the 320 x 240 screen.
  env->headless().AddQuad("white", {1, 1, 1, 1}, {10, 10});
  env->Step();
  EXPECT_EQ(env->headless().Pixel(5, 5).r, 255);
  root->SetFullDarkScreen(true);
  env->Step();
  EXPECT_TRUE(root->fullDarkScreen());
  for (engine::Vec2 p : {engine::Vec2(2, 2), engine::Vec2(317, 237), engine::Vec2(160, 120)})
    EXPECT_LT(env->headless().Pixel(int(p.x), int(p.y)).r, 160) << p.x << "," << p.y;
  root->SetFullDarkScreen(false);
  env->Step();
  EXPECT_EQ(env->headless().Pixel(5, 5).r, 255);
}

}  // namespace
