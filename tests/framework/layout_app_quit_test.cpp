// The quit dialog driven like a player: its texts by the device's language, its layouts in
// both orientations, its two buttons and the back key.
#include "framework/ui/layout_app_quit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layouts.h"
#include "framework/ui/readable_text.h"
#include "overlay_env.h"
#include "support/temp_dir.h"

namespace {

using engine::Vec2;
using framework_test::BackProbe;
using Zelk::EButtonResponse;
using Zelk::SDK::UI::ColliderForMainCameraGames;
using Zelk::SDK::UI::LayoutAppQuit;
using Zelk::SDK::UI::Layouts;

class QuitDialog : public testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    dialog = LayoutAppQuit::Create();
    ASSERT_NE(dialog, nullptr);
  }

  // The device's language as the platform would report it; the dialog reads it when asked its texts.
  void Speak(const char* locale) {
    ASSERT_TRUE(env->device().SetLanguageOverride(locale));
    overlay->root().SetLanguage(10);  // the framework's own language is not what decides
  }
  void Tap(const engine::Component& c) {
    const engine::Vec3 s = env->headless().camera().WorldToScreen(c.transform().position());
    env->Tap({s.x, s.y});
  }
  bool Blocked() const {
    auto* blockers = static_cast<ColliderForMainCameraGames*>(ColliderForMainCameraGames::mi_this);
    return blockers->mh_colliderFullScreen_2D->gameObject().activeSelf();
  }
  // The text's box in the dialog's space.
  static engine::RectF Box(const engine::TextMesh& t) {
    engine::RectF r = t.localBounds();
    const engine::Vec3 p = t.transform().localPosition();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
  }

  // A button's tap area in the dialog's space.
  static engine::RectF TapArea(const engine::Component& button) {
    const auto* box = button.GetComponent<engine::BoxCollider2D>();
    const engine::Vec3 p = button.transform().localPosition();
    const Vec2 c{p.x + box->offset().x, p.y + box->offset().y};
    return {c.x - box->size().x / 2, c.y - box->size().y / 2, box->size().x, box->size().y};
  }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  LayoutAppQuit* dialog = nullptr;
};

TEST_F(QuitDialog, TextsFollowTheSystemLanguageFromTheLocalisationTable) {
  struct Case {
    const char* locale;
    const char* title;
    const char* question;
    const char* quit;
    const char* stay;
  };
  const Case cases[] = {
      {"pl", "Wyjdź z gry", "Na pewno chcesz wyjść?", "Wyjdź", "Graj dalej"},
      {"zh_TW", "退出遊戲", "你真的要離開嗎？", "退出", "繼續玩"},
      {"ja", "ゲームをやめる", "本当にやめる？", "やめる", "あそびつづける"},
      {"ko", "게임 나가기", "정말 그만할래요?", "나가기", "계속 놀기"},
      {"hi", "खेल से बाहर जाएँ", "क्या तुम सच में जाना चाहते हो?", "बाहर जाएँ", "खेलते रहो"},
      {"ca", "Surt del joc", "Segur que vols sortir?", "Surt", "Continua jugant"},
      {"en", "Exit the game", "Do you really want to leave?", "Exit", "Keep playing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    Speak(c.locale);
    EXPECT_EQ(dialog->title()->text(), c.title);
    EXPECT_EQ(dialog->question()->text(), c.question);
    EXPECT_EQ(dialog->quitText()->text(), c.quit);
    EXPECT_EQ(dialog->continueText()->text(), c.stay);
  }
}

TEST_F(QuitDialog, ContinueAndQuitHideFirstThenAnswer) {
  std::vector<EButtonResponse> answers;
  bool shownWhenAnswered = true;
  auto onAnswer = [&](EButtonResponse r) {
    answers.push_back(r);
    shownWhenAnswered = dialog->showing();
  };
  dialog->Show(onAnswer);
  env->Step(20);  // open: the dialog has risen
  EXPECT_TRUE(dialog->showing());
  EXPECT_TRUE(Blocked());

  Tap(*dialog->continueButton());
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
  EXPECT_FALSE(shownWhenAnswered);
  EXPECT_FALSE(Blocked());

  // Shown again on a later request; a tap on the dimmed screen beside the panel does nothing.
  dialog->Show(onAnswer);
  env->Step(20);  // open: the dialog has risen
  env->Tap({4, 4});
  EXPECT_EQ(answers.size(), 1u);
  Tap(*dialog->quitButton());
  EXPECT_EQ(answers, (std::vector<EButtonResponse>{EButtonResponse::_LAITER, EButtonResponse::_YES}));
  EXPECT_FALSE(dialog->showing());
}

TEST_F(QuitDialog, TheBackKeyMeansStayAndIsNotPassedOn) {
  auto& probe = overlay->scene().CreateObject("Probe").AddComponent<BackProbe>();
  std::vector<EButtonResponse> answers;
  dialog->Show([&](EButtonResponse r) { answers.push_back(r); });
  env->Step(20);  // open: the dialog has risen
  engine::Input::InjectKey(SDLK_ESCAPE);
  env->Step();
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
  EXPECT_EQ(probe.seen, 0);
  // Hidden, the dialog leaves the key to the game.
  engine::Input::InjectKey(SDLK_ESCAPE);
  env->Step();
  EXPECT_EQ(probe.seen, 1);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(QuitDialog, AQuestionWithAWordTooWideForThePanelGetsASmallerFont) {
  overlay->root().ChangeOrientation(1);
  engine::TextMesh& q = *dialog->question();
  q.SetText("Supercalifragilisticexpialidocious ?");
  q.SetFontSize(40.0f / LayoutAppQuit::kPointsPerUnit);
  const float width = overlay->root().GetTextMeshWidth(q);
  const float panel = dialog->panelSize().x;
  ASSERT_GT(2 * width, 0.8f * panel);
  dialog->SetSizetitle2(40);
  // Smaller by the panel's share, but never below the readable size (the question wraps instead).
  const int readable =
      static_cast<int>(std::ceil(Zelk::SDK::UI::ReadableTextSize() * LayoutAppQuit::kPointsPerUnit));
  EXPECT_EQ(dialog->questionFontSize(),
            std::max(static_cast<int>(panel * 0.66f * 40 / (2 * width)), readable));
  EXPECT_LT(dialog->questionFontSize(), 40);

  q.SetText("Wil u regtig uitgaan ?");  // short words: the size stands
  dialog->SetSizetitle2(40);
  EXPECT_EQ(dialog->questionFontSize(), 40);
}

TEST_F(QuitDialog, EveryLanguageFitsThePanelInBothOrientations) {
  const char* const locales[] = {"af", "ar", "be", "bg", "cs", "da", "nl", "et", "fi",    "fr",    "de", "el",
                                 "he", "hu", "id", "it", "ja", "ko", "lv", "no", "pl",    "pt",    "ro", "ru",
                                 "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_CN", "zh_TW", "en"};
  for (int orientation : {1, 3}) {
    overlay->root().ChangeOrientation(orientation);
    for (const char* locale : locales) {
      SCOPED_TRACE(std::string(locale) + (orientation == 1 ? " portrait" : " landscape"));
      Speak(locale);
      // A long question makes the panel taller, never narrower.
      const Vec2 panel = dialog->panelSize();
      EXPECT_NEAR(panel.x, orientation == 1 ? 0.80000013f : 2.0f, 1e-5f);
      EXPECT_GE(panel.y, orientation == 1 ? 0.48f : 1.0f);
      for (engine::TextMesh* t :
           {dialog->title(), dialog->question(), dialog->quitText(), dialog->continueText()}) {
        const engine::RectF b = Box(*t);
        EXPECT_GE(b.x, -panel.x / 2) << t->text();
        EXPECT_LE(b.x + b.width, panel.x / 2 + 1e-4f) << t->text();
        // Upright: the title's middle (a tall script's line box reaches past its glyphs), all of
        // every other text.
        const bool title = t == dialog->title();
        EXPECT_GE(title ? b.center().y : b.y, -panel.y / 2) << t->text();
        EXPECT_LE(title ? b.center().y : b.yMax(), panel.y / 2) << t->text();
      }
      // The two buttons never share a tap, and their tap areas stay on the panel. Right to left the
      // row is mirrored: continue comes first from the right.
      const bool mirrored = std::string(locale) == "ar" || std::string(locale) == "he";
      engine::RectF quit = Box(*dialog->quitText());
      engine::RectF stay = Box(*dialog->continueText());
      engine::RectF quitArea = TapArea(*dialog->quitButton());
      engine::RectF stayArea = TapArea(*dialog->continueButton());
      if (mirrored) {
        std::swap(quit, stay);
        std::swap(quitArea, stayArea);
      }
      EXPECT_LT(quit.x + quit.width, stay.x);
      EXPECT_LT(quitArea.xMax() + 0.03f, stayArea.x) << "the pills stand apart";
      EXPECT_LE(stayArea.xMax(), panel.x / 2);
      EXPECT_GE(quitArea.x, -panel.x / 2);
      // The question's glyphs stay above the buttons.
      const engine::RectF q = Box(*dialog->question());
      const float slack = q.height - Zelk::SDK::UI::DialogParts::GlyphHeight(*dialog->question());
      EXPECT_GT(q.y + slack / 2, std::max(quitArea.yMax(), stayArea.yMax()));
    }
  }
}

}  // namespace
