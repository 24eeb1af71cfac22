// The rate dialog driven like a player: one request at a time, the stars and the close button ending
// it (timer running again, caller answered), its titles and sizes by language, and its result reaching
// our own devserver exactly once.
#include "framework/ui/layout_rate_app.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/text/text_mesh.h"
#include "framework/core/thread_timer.h"
#include "framework/net/net_records.h"
#include "framework/net/net_world.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layout_rate_app_titles.h"
#include "framework/ui/layouts.h"
#include "framework/ui/locales.h"
#include "overlay_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Zelk::EButtonResponse;
using Zelk::SDK::Ads::ThreadTimer;
using Zelk::SDK::Net::TRate;
using Zelk::SDK::UI::LayoutRateApp;
using Zelk::SDK::UI::Layouts;
using Zelk::SDK::UI::RateAppTitleFor;

void Tap(framework_test::FrameworkEnv& env, const engine::Component& c) {
  const engine::Vec3 s = env.headless().camera().WorldToScreen(c.transform().position());
  env.Tap({s.x, s.y});
}

class RateDialog : public testing::Test {
 protected:
  void SetUp() override {
    TRate::MIN_COUNT_STAR_FOR_SHOW = -1;
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    env = &overlay->env();
    ThreadTimer::Create(overlay->root());
    dialog = LayoutRateApp::Create();
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    overlay.reset();
    ThreadTimer::Reset();
    TRate::MIN_COUNT_STAR_FOR_SHOW = -1;
  }
  bool TimerPaused() const { return ThreadTimer::mc_this->isAppPause(); }
  bool Shown() const { return dialog->gameObject().activeSelf(); }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  framework_test::FrameworkEnv* env = nullptr;
  LayoutRateApp* dialog = nullptr;
};

TEST_F(RateDialog, OneRequestAtATimeAndAStarEndsIt) {
  std::vector<EButtonResponse> first, second;
  ASSERT_TRUE(dialog->Show([&](EButtonResponse r) { first.push_back(r); }));
  EXPECT_TRUE(TimerPaused());
  // A second request while the first is open changes nothing.
  EXPECT_FALSE(dialog->Show([&](EButtonResponse r) { second.push_back(r); }));
  env->Step(20);  // open: the dialog has risen

  Tap(*env, *dialog->star(4));  // five stars
  EXPECT_TRUE(Shown());         // the chosen stars stay lit a moment
  EXPECT_TRUE(first.empty());
  Tap(*env, *dialog->star(0));  // a second choice meanwhile is ignored
  env->Step(40);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(first, std::vector<EButtonResponse>{EButtonResponse::_YES});
  EXPECT_TRUE(second.empty());
  EXPECT_FALSE(TimerPaused());
  EXPECT_FALSE(dialog->pending());

  // Free again: the next request shows it.
  EXPECT_TRUE(dialog->Show([&](EButtonResponse r) { second.push_back(r); }));
}

TEST_F(RateDialog, StarsBelowTheServersLeastCountAnswerNo) {
  struct Case {
    int least;  // TRate's least star count; -1: not heard from the server yet
    int stars;
    EButtonResponse expected;
  };
  const Case cases[] = {{-1, 1, EButtonResponse::_NO},
                        {-1, 2, EButtonResponse::_YES},
                        {4, 3, EButtonResponse::_NO},
                        {4, 4, EButtonResponse::_YES},
                        {5, 5, EButtonResponse::_YES}};
  for (const Case& c : cases) {
    TRate::MIN_COUNT_STAR_FOR_SHOW = c.least;
    EXPECT_EQ(LayoutRateApp::ResponseForStars(c.stars), c.expected) << c.least << " / " << c.stars;
  }
}

TEST_F(RateDialog, TheCloseButtonEndsTheDialogSoItCanBeAskedAgain) {
  std::vector<EButtonResponse> answers;
  ASSERT_TRUE(dialog->Show([&](EButtonResponse r) { answers.push_back(r); }));
  env->Step(20);  // open: the dialog has risen
  Tap(*env, *dialog->closeButton());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
  EXPECT_FALSE(TimerPaused());
  EXPECT_TRUE(dialog->Show([&](EButtonResponse r) { answers.push_back(r); }));
  EXPECT_TRUE(Shown());
}

TEST_F(RateDialog, GreekTitleSizesAndThePanelTapSteppingTheLanguage) {
  ASSERT_EQ(RateAppTitleFor(16).FontSize(false), 37);
  ASSERT_EQ(RateAppTitleFor(16).FontSize(true), 100);
  EXPECT_EQ(RateAppTitleFor(22).FontSize(true), 90);  // Japanese

  overlay->root().ChangeOrientation(1);
  ASSERT_EQ(Zelk::SDK::UI::Locales::mi_this->SetLanguageActive(16), 16);
  ASSERT_TRUE(dialog->Show(nullptr));
  EXPECT_EQ(dialog->systemLanguage(), 16);
  EXPECT_EQ(dialog->title()->text(), "Βαθμολογήστε μας!");
  EXPECT_EQ(dialog->titleFontSize(), 37);
  overlay->root().ChangeOrientation(3);
  EXPECT_FALSE(dialog->isPortrait());
  EXPECT_EQ(dialog->titleFontSize(), 100);

  // A tap on the panel below the stars steps the title's language, and after 41 starts again at 0.
  env->Step(20);  // open: the dialog has risen
  testing_support::LogCapture log;
  const engine::Vec3 below = dialog->transform().position() + engine::Vec3(0, -0.5f, 0);
  const engine::Vec3 pixel = env->headless().camera().WorldToScreen(below);
  env->Tap({pixel.x, pixel.y});
  EXPECT_EQ(dialog->systemLanguage(), 17);
  EXPECT_EQ(dialog->title()->text(), "דרגו אותנו עכשיו!");  // Hebrew, no longer English
  EXPECT_TRUE(dialog->pending());                           // stepping the language does not end the dialog
  while (dialog->systemLanguage() != 41) dialog->OnClick(*dialog->panelButton());
  EXPECT_EQ(dialog->title()->text(), "快來評分吧！");
  dialog->OnClick(*dialog->panelButton());
  EXPECT_EQ(dialog->systemLanguage(), 0);
  EXPECT_EQ(dialog->title()->text(), "Gradeer ons nou!");
  EXPECT_EQ(log.Count("SystemLanguage Set = Afrikaans", engine::LogLevel::Info), 1);
}

// The result of a finished dialog goes to the rate endpoint of our own devserver, once.
TEST(RateDialogReport, TheResultIsSentOnceWithTheResponse) {
  TRate::MIN_COUNT_STAR_FOR_SHOW = -1;
  net_test::NetWorldOptions options;
  options.render = true;
  net_test::NetWorld w(options);
  w.env().engine().EmplaceSystem<engine::Physics2DSystem>();
  auto& root = w.env().engine().scene().CreateObject("Layouts").AddComponent<Layouts>();
  root.Layouts_Init();
  LayoutRateApp* dialog = LayoutRateApp::Create();
  ASSERT_NE(dialog, nullptr);
  int answered = 0;
  ASSERT_TRUE(dialog->Show([&](EButtonResponse) { ++answered; }));
  w.env().Step(20);                // open: the dialog has risen
  Tap(w.env(), *dialog->star(0));  // one star: _NO (1)
  w.env().Step(40);
  ASSERT_EQ(answered, 1);
  ASSERT_TRUE(w.PumpUntilRecords(devserver::Route::RateApp, 1));
  w.Settle();
  const std::vector<devserver::Record> got = w.server().Records(devserver::Route::RateApp);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Field("AdPriceLevel"), "1");
}

}  // namespace
