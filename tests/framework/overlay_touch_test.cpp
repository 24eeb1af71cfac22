// Taps on the overlays: a view presses only its own button under the finger, the press runs before the
// callback, and the blockers and the fader take touches away from the game and the overlays behind them.
#include <gtest/gtest.h>

#include "engine/anim/curve.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/raycast.h"
#include "framework/ui/a_view.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layouts.h"
#include "overlay_env.h"
#include "support/fake_zelk.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Vec2;
using Zelk::EGravity;
using Zelk::SDK::UI::AButton;
using Zelk::SDK::UI::AView;
using Zelk::SDK::UI::ColliderForMainCameraGames;
using Zelk::SDK::UI::Layouts;
using Strings = std::vector<std::string>;

class ClickView final : public AView {
 public:
  Strings* clicks = nullptr;
  void OnClick(AButton& b) override { clicks->push_back(gameObject().name() + ":" + b.gameObject().name()); }
};

// 320 x 240 pixels show 8/3 x 2 units: 120 pixels per unit, the centre at pixel (160, 120).
Vec2 Pixel(Vec2 world) {
  return {160 + world.x * 120, 120 - world.y * 120};
}

class OverlayTouch : public testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    root = &overlay->root();
    view = &MakeView("view", root->overlayAnchor(), 3);
  }

  engine::Scene& scene() { return env->engine().scene(); }

  ClickView& MakeView(const std::string& name, engine::Transform* parent, float z) {
    engine::GameObject& obj = scene().CreateObject(name, parent);
    obj.transform().SetLocalPosition({0, 0, z});
    auto& v = obj.AddComponent<ClickView>();
    v.clicks = &clicks;
    return v;
  }
  AButton& MakeButton(const std::string& name, AView& owner, Vec2 at, Vec2 size = {0.4f, 0.4f}) {
    engine::GameObject& obj = scene().CreateObject(name, &owner.transform());
    obj.transform().SetLocalPosition({at.x, at.y, 0});
    obj.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return obj.AddComponent<AButton>();
  }
  // A finger down and up at a world point, then enough frames for any press to end.
  void Tap(Vec2 world, int framesAfter = 20) {
    env->Tap(Pixel(world));
    env->Step(framesAfter);
  }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  Layouts* root = nullptr;
  ClickView* view = nullptr;
  Strings clicks;
};

TEST_F(OverlayTouch, ATapPressesTheButtonUnderItThenCallsItsViewOnce) {
  AButton& left = MakeButton("left", *view, {-0.6f, 0});
  MakeButton("right", *view, {0.6f, 0});
  const engine::Vec3 scale = left.transform().localScale();

  env->Tap(Pixel({-0.6f, 0.1f}));
  EXPECT_TRUE(clicks.empty());  // the press runs first
  EXPECT_TRUE(left.busy());
  EXPECT_GT(left.transform().localScale().x, scale.x);  // swelling
  env->Tap(Pixel({-0.6f, 0.1f}));                       // pressed again during its press: ignored
  env->Step(20);
  EXPECT_EQ(clicks, Strings{"view:left"});
  EXPECT_EQ(left.transform().localScale(), scale);  // back to its size

  Tap({0.6f, -0.1f});
  Tap({0, 0});        // between the buttons
  Tap({0.6f, 0.5f});  // above the right one
  EXPECT_EQ(clicks, (Strings{"view:left", "view:right"}));
}

TEST_F(OverlayTouch, TheBouncingPartAndItsCurveCanBeTheButtonsOwn) {
  AButton& button = MakeButton("b", *view, {0, 0});
  engine::Transform& face = scene().CreateObject("face", &button.transform()).transform();
  const engine::AnimationCurve flat = engine::AnimationCurve::Constant(1);
  button.mh_bounce = &face;
  button.mac_buttonClick = &flat;
  button.m_clickScaleHeight = 0.5f;
  env->Tap(Pixel({0, 0}));
  EXPECT_FLOAT_EQ(face.localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);  // the tap area keeps its size
  env->Step(20);
  EXPECT_FLOAT_EQ(face.localScale().x, 1);
  EXPECT_EQ(clicks, Strings{"view:b"});
}

TEST_F(OverlayTouch, NestedViewsEachTakeOnlyTheirOwnButtons) {
  ClickView& inner = MakeView("inner", &view->transform(), 0);
  MakeButton("outerButton", *view, {-0.6f, 0});
  MakeButton("innerButton", inner, {0.6f, 0});
  Tap({-0.6f, 0});
  Tap({0.6f, 0});
  EXPECT_EQ(clicks, (Strings{"view:outerButton", "inner:innerButton"}));
}

TEST_F(OverlayTouch, AHiddenButtonForgetsItsPress) {
  AButton& button = MakeButton("b", *view, {0, 0});
  env->Tap(Pixel({0, 0}));
  ASSERT_TRUE(button.busy());
  button.gameObject().SetActive(false);
  env->Step(20);
  button.gameObject().SetActive(true);
  env->Step(20);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(button.busy());
}

TEST_F(OverlayTouch, ARunningFadeSwallowsTapsOnTheOverlays) {
  MakeButton("b", *view, {0, 0});
  root->fader()->StartingTo50([] {});
  Tap({0, 0});
  EXPECT_TRUE(clicks.empty());
  env->Step(60);  // black: the cover stays up and keeps taking taps
  Tap({0, 0});
  EXPECT_TRUE(clicks.empty());
  root->fader()->StartingFrom50([] {});
  env->Step(60);
  Tap({0, 0});
  EXPECT_EQ(clicks, Strings{"view:b"});
}

// The game's own hit tests: a 2D point probe and a 3D ray from the camera, as its touch layer makes them.
class GameTouch : public OverlayTouch {
 protected:
  void SetUp() override {
    OverlayTouch::SetUp();
    engine::GameObject& thing = scene().CreateObject("game");
    thing.AddComponent<engine::BoxCollider2D>().SetSize({10, 10});
    thing.AddComponent<engine::BoxCollider3D>().SetSize({10, 10, 0.1f});
    blockers = static_cast<ColliderForMainCameraGames*>(ColliderForMainCameraGames::mi_this);
    env->Step();
  }
  // What the game finds at a world point: its own object or a blocker, by name.
  std::pair<std::string, std::string> GameSees(Vec2 p) {
    engine::Collider2D* c2 = engine::Physics2D::OverlapPoint(p);
    auto c3 = engine::Physics3D::Raycast({p.x, p.y, -10}, {0, 0, 1}, 100);
    return {c2 ? c2->gameObject().name() : "", c3 ? c3->collider->gameObject().name() : ""};
  }
  ColliderForMainCameraGames* blockers = nullptr;
};

TEST_F(GameTouch, BlockersCoverTheWholeScreenOrTheBannerStrip) {
  ASSERT_NE(blockers, nullptr);
  using Seen = std::pair<std::string, std::string>;
  EXPECT_EQ(GameSees({0, 0}), Seen("game", "game"));  // all four off at first
  blockers->SetFullScreen(true);
  for (Vec2 p : {Vec2(0, 0), Vec2(-1.3f, 0.95f), Vec2(1.3f, -0.95f)})
    EXPECT_EQ(GameSees(p), Seen("FullScreen2D", "FullScreen3D")) << p.x << "," << p.y;
  // An overlay's button, in front of the blockers, still takes its tap.
  MakeButton("b", *view, {0, 0});
  Tap({0, 0});
  EXPECT_EQ(clicks, Strings{"view:b"});
  blockers->SetFullScreen(false);
  EXPECT_EQ(GameSees({1.2f, 0.9f}), Seen("game", "game"));
}

TEST_F(GameTouch, TheFaderCoverTakesTheGamesTouchesWhileItIsUp) {
  using Seen = std::pair<std::string, std::string>;
  root->fader()->StartingTo50([] {});
  env->Step();
  EXPECT_EQ(GameSees({1.3f, -0.95f}), Seen("Fader", "Fader"));
  env->Step(60);
  root->fader()->BlackToTransparent([] {});
  env->Step(60);
  EXPECT_EQ(GameSees({1.3f, -0.95f}), Seen("game", "game"));
}

TEST_F(GameTouch, TheBannerBlockerTakesTheBannersHeightWhenSwitchedOn) {
  testing_support::FakeZelk zelk;  // its banner is a tenth of the screen high: 0.2 units
  blockers->SetGravity(EGravity::TOP);
  blockers->SetBanner(true);
  EXPECT_FLOAT_EQ(blockers->mh_colliderBanner_2D->size().y, 0.2f);
  EXPECT_NEAR(blockers->mh_colliderBanner_2D->size().x, 8.0f / 3, 1e-4f);
  EXPECT_EQ(GameSees({1.3f, 0.95f}), std::make_pair(std::string("Banner2D"), std::string("Banner3D")));
  EXPECT_EQ(GameSees({0, 0.75f}).first, "game");
}

struct GravityCase {
  const char* name;
  int gravity;
  bool top;
};

class BannerGravity : public GameTouch, public testing::WithParamInterface<GravityCase> {};

TEST_P(BannerGravity, TheBannerBlockerSitsOnItsEdge) {
  const GravityCase& c = GetParam();
  // No ads facade here: give the strip a height by hand, as an orientation layout would.
  blockers->mh_colliderBanner_2D->SetSize({8.0f / 3, 0.3f});
  blockers->mh_colliderBanner_3D->SetSize({8.0f / 3, 0.3f, 0.1f});
  blockers->SetGravity(static_cast<EGravity>(c.gravity));
  blockers->SetBanner(true);
  const float edge = c.top ? 0.9f : -0.9f;
  EXPECT_EQ(GameSees({1.2f, edge}).first, "Banner2D");
  EXPECT_EQ(GameSees({-1.2f, edge}).second, "Banner3D");
  EXPECT_EQ(GameSees({0, -edge}).first, "game");
  EXPECT_EQ(GameSees({0, 0}).first, "game");
  blockers->SetBanner(false);
  EXPECT_EQ(GameSees({0, edge}).first, "game");
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerGravity,
                         testing::Values(GravityCase{"Top", 0, true}, GravityCase{"Bottom", 1, false},
                                         GravityCase{"TopLeft", 2, true}, GravityCase{"TopRight", 3, true},
                                         GravityCase{"BottomLeft", 4, false},
                                         GravityCase{"BottomRight", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTouch, AGravityOutOfRangeLeavesTheStripWhereItWas) {
  blockers->mh_colliderBanner_2D->SetSize({8.0f / 3, 0.3f});
  blockers->SetGravity(EGravity::BOTTOM);
  blockers->SetBanner(true);
  testing_support::LogCapture log;
  blockers->SetGravity(static_cast<EGravity>(6));
  blockers->SetGravity(static_cast<EGravity>(-1));
  EXPECT_EQ(log.Count("SetGravity"), 2);
  EXPECT_EQ(GameSees({0, -0.9f}).first, "Banner2D");
}

}  // namespace
