// The demonstration overlay driven like a user: open, tap the switches, drag the legal text, rotate,
// change the language, close.
#include "framework/ui/layout_demo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layouts.h"
#include "framework/ui/legal_documents.h"
#include "framework/ui/locales.h"
#include "framework/ui/scroll.h"
#include "overlay_env.h"
#include "support/temp_dir.h"

namespace {

using engine::Vec2;
using Zelk::SDK::UI::LayoutDemo;
using Zelk::SDK::UI::Layouts;

// Puts the demo overlay on a rendering test engine and finds its controls by projecting their
// world positions to screen pixels, so taps and drags go in as touches rather than as direct
// calls. A failed assertion in SetUp keeps the test body from running, so the tests use demo
// without checking it again.
class LayoutDemoTest : public testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    root = &overlay->root();
    demo = LayoutDemo::Create();
    ASSERT_NE(demo, nullptr);
  }

  Vec2 PixelOf(const engine::Component& c) const {
    const engine::Vec3 s = env->headless().camera().WorldToScreen(c.transform().position());
    return {s.x, s.y};
  }
  // The 20 further frames, a third of a second at the default step, let whatever the tap started
  // play out before the caller checks it.
  void Tap(const engine::Component& c) {
    env->Tap(PixelOf(c));
    env->Step(20);
  }

  // Members are destroyed in reverse order, so the folder must stay declared before the overlay
  // whose storage lies in it. The raw pointers below own nothing.
  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  Layouts* root = nullptr;
  LayoutDemo* demo = nullptr;
};

TEST_F(LayoutDemoTest, OpensTogglesAndClosesWithTheBackdropAndBlockers) {
  EXPECT_FALSE(demo->gameObject().activeSelf());  // made hidden
  EXPECT_EQ(root->views(), std::vector<Zelk::SDK::UI::AView*>{demo});
  demo->Show();
  env->Step();
  EXPECT_TRUE(root->fullDarkScreen());
  auto* blockers = static_cast<Zelk::SDK::UI::ColliderForMainCameraGames*>(
      Zelk::SDK::UI::ColliderForMainCameraGames::mi_this);
  EXPECT_TRUE(blockers->mh_colliderFullScreen_2D->gameObject().activeSelf());
  // A game's ray from the camera meets the 3D blocker before any collider the game stands out in front.
  {
    // The object stands 1.5 units ahead of the eye on the ray's own line, so the ray can report
    // the blocker first just when the blocker is nearer still.
    engine::Scene& scene = blockers->scene();
    engine::GameObject& near = scene.CreateObject("GameControlFarForward");
    near.AddComponent<engine::BoxCollider3D>().SetSize({1, 1, 0.1f});
    const engine::Vec3 eye = engine::Camera::main()->transform().position();
    near.transform().SetPosition({eye.x, eye.y, eye.z + 1.5f});
    env->Step();
    const auto hit = engine::Physics3D::Raycast(eye, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, blockers->mh_colliderFullScreen_3D);
    // Removed so that it cannot affect the taps that follow.
    scene.Destroy(near);
  }

  ASSERT_TRUE(demo->music());
  Tap(*demo->musicButton());
  EXPECT_FALSE(demo->music());
  // The sound switch must keep its state, which shows that the tap reached one switch and not
  // both.
  EXPECT_TRUE(demo->sound());
  Tap(*demo->musicButton());
  EXPECT_TRUE(demo->music());

  Tap(*demo->exitButton());
  EXPECT_FALSE(demo->gameObject().activeSelf());
  EXPECT_FALSE(root->fullDarkScreen());
  EXPECT_FALSE(blockers->mh_colliderFullScreen_2D->gameObject().activeSelf());
}

TEST_F(LayoutDemoTest, DraggingTheLegalTextScrollsItUpAndBackToItsTop) {
  demo->Show();
  env->Step();
  engine::Transform* content = demo->scrollContent();
  ASSERT_NE(content, nullptr);
  // 2 is the content's height at the top of the text; the checks after each drag are measured
  // against it.
  ASSERT_EQ(content->localPosition().y, 2);
  const Vec2 start = PixelOf(*demo->scroll());
  // Ten moves, one per frame: a dy of -40 goes -4, -8 and so on to -40. The last move already
  // reaches the release point, so lifting the finger adds no motion.
  auto drag = [&](float dy) {
    engine::Input::InjectTouch(0, engine::TouchAction::Down, start);
    env->Step();
    for (int i = 1; i <= 10; ++i) {
      engine::Input::InjectTouch(0, engine::TouchAction::Move, start + Vec2(0, dy * i / 10));
      env->Step();
    }
    engine::Input::InjectTouch(0, engine::TouchAction::Up, start + Vec2(0, dy));
    env->Step();
  };
  drag(-40);  // finger up the screen: the text follows
  EXPECT_GT(content->localPosition().y, 2.2f);
  // Five times the distance of the first drag, so the content would overshoot its top if the
  // scroll did not stop it there.
  drag(200);  // far down: back to the top, not past it
  EXPECT_FLOAT_EQ(content->localPosition().y, 2);
  EXPECT_TRUE(demo->music());  // a drag is not a tap on a switch
}

TEST_F(LayoutDemoTest, FollowsLanguageAndOrientation) {
  demo->Show();
  auto* title = demo->gameObject().GetComponentInChildren<engine::TextMesh>();
  ASSERT_NE(title, nullptr);
  const std::string before = title->text();
  // Searches again on each call, so the check holds even if the text object is replaced when the
  // language changes. The title pointer above is kept, so that object has to survive the change.
  auto legal = [&]() -> const engine::TextMesh* {
    for (auto* t : demo->gameObject().GetComponentsInChildren<engine::TextMesh>())
      if (t->gameObject().name() == "Body") return t;
    return nullptr;
  };
  ASSERT_NE(legal(), nullptr);
  const std::string legalBefore = legal()->text();
  // Picks a language that differs from the current one, 14 when it is 10 and otherwise 10; with
  // the same language the texts would not change and the comparisons below would fail.
  const int other = Zelk::SDK::UI::Locales::mi_this->GetLanguage() == 10 ? 14 : 10;
  ASSERT_EQ(Zelk::SDK::UI::Locales::mi_this->SetLanguageActive(other), other);
  root->SetLanguage(other);
  EXPECT_NE(title->text(), before);
  EXPECT_EQ(title->language(), other);
  // The privacy text is the chosen language's document, without its title line (shown above it).
  using Zelk::SDK::UI::LegalDocument;
  EXPECT_NE(legal()->text(), legalBefore);
  EXPECT_EQ(legal()->text(), Zelk::SDK::UI::LegalDocumentBody(
                                 Zelk::SDK::UI::ReadLegalDocument(LegalDocument::privacy, other)));
  // Searching backwards from position 0 can match just at the start, so a result of 0 means the
  // body begins with this phrase.
  EXPECT_EQ(legal()->text().rfind(other == 10 ? "This game is made for children." : "Ce jeu est conçu", 0),
            0u);

  // The panel is wide in landscape and tall in portrait.
  auto panelSize = [&] {
    for (auto* sr : demo->gameObject().GetComponentsInChildren<engine::SpriteRenderer>())
      if (sr->gameObject().name() == "Panel") return sr->size();
    // With no panel found, the zero size fails both strict comparisons below, so a missing panel
    // cannot pass unnoticed.
    return Vec2(0, 0);
  };
  EXPECT_GT(panelSize().x, panelSize().y);
  root->ChangeOrientation(1);
  EXPECT_LT(panelSize().x, panelSize().y);
}

}  // namespace

namespace {

TEST_F(LayoutDemoTest, ARightToLeftLanguageMirrorsTheRowsAndEnglishPutsThemBack) {
  auto* locales = Zelk::SDK::UI::Locales::mi_this;
  const auto exitX = [&] { return demo->exitButton()->transform().localPosition().x; };
  // Which side of the legal box the switches stand on.
  const auto rowReads = [&] {
    // Positive when the switches stand to the right of the legal box. World positions keep the
    // difference meaningful whatever parents the two have.
    return demo->musicButton()->transform().position().x - demo->scroll()->transform().position().x;
  };
  ASSERT_GT(exitX(), 0);
  const float leftToRight = rowReads();
  // 10 comes last to prove that the mirroring is undone, not just applied.
  for (int language : {1, 10}) {
    ASSERT_EQ(locales->SetLanguageActive(language), language);
    root->SetLanguage(language);
    EXPECT_EQ(exitX() > 0, language == 10) << language;
    // The sign must match the starting one for 10 and be opposite for 1: from -0.8, language 1 has
    // to give a positive value and 10 a negative one again.
    EXPECT_EQ(rowReads() > 0, (leftToRight > 0) == (language == 10))
        << "the legal box swaps sides with the rows";
    // The distance stays the same, so the row is reflected about the box and not merely moved
    // across.
    EXPECT_NEAR(std::fabs(rowReads()), std::fabs(leftToRight), 1e-4f);
  }
}

}  // namespace
