// The settings overlay driven by taps: opening behind the gate, closing with every callback in order,
// the switches' stored keys, the facade's links, the language list and the legal pages.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/resources.h"
#include "engine/text/text_mesh.h"
#include "framework/core/zelk_center.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/legal_documents.h"
#include "framework/ui/locale_table.h"
#include "framework/ui/locales.h"
#include "framework/ui/parental_gate.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/button_setting_switch.h"
#include "framework/ui/settings/frame_legal.h"
#include "framework/ui/settings/frame_settings.h"
#include "framework/ui/settings/frame_settings_language.h"
#include "framework/ui/settings/frames.h"
#include "framework/ui/settings/layout_settings.h"
#include "overlay_env.h"
#include "support/fake_zelk.h"
#include "support/launch_recorder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using namespace Zelk::SDK::UI;

// Closing is given twice this many frames in the tests below, since both callbacks must have run
// and the overlay must be hidden by then.
constexpr int kSettle = 150;  // frames for a fade in, a fade out and a rise

// Each test starts with the overlay built but hidden. The fake facade is a plain member, so it
// exists before SetUp creates the settings, and a test can change its values before it opens them.
// Members are destroyed in reverse order: the facade goes before the engine, and the temporary
// directory outlives both.
class SettingsOverlay : public testing::Test {
 protected:
  void SetUp() override {
    overlay = std::make_unique<framework_test::OverlayEnv>(dir.Path());
    // A fixed seed makes the gate draw the same sums and digits on every run; it has to be set
    // before Open poses the first sum.
    ParentGateRandom::Seed(3);
    settings = LayoutSettings::Create();
    ASSERT_NE(settings, nullptr);
  }
  // Ends with the parental gate in front, not the settings page; a test that needs the page calls
  // PassGate next. Both callbacks write into the one list, so their order can be compared as well
  // as their number.
  void Open() {
    settings->Show([this](bool s) { seen.push_back(s ? "closed(true)" : "closed(false)"); },
                   [this] { seen.push_back("finish"); });
    Step(kSettle);
  }
  // Needs the gate to have risen already, because a press during one of its animations is dropped.
  void PassGate() {
    // Two sums in a row: each answer swells and pauses before the next is posed.
    for (int i = 0; i < FrameParentControl::kSumsToPass; ++i) {
      // The right button is looked up again in each round, as the second sum comes with newly
      // drawn digits.
      Tap(*frames().mc_frameParentControl->RightButton());
      // Long enough for the bounce, the swell and the pause; a shorter wait would lose the second
      // answer and leave the gate up.
      Step(100);
    }
    Step(kSettle);
  }
  void Step(int frames) { overlay->env().Step(frames); }
  // Projects the object's position through the overlay's camera and taps that pixel, so the press
  // goes through the real hit test: a hidden button, a disabled collider or a cover in front stops
  // it. Tests that call OnClick directly skip all of that.
  void Tap(const engine::Component& c) {
    const engine::Vec3 s = overlay->env().headless().camera().WorldToScreen(c.transform().position());
    overlay->env().Tap({s.x, s.y});
    Step(1);
  }
  Frames& frames() const { return *settings->mc_frames; }
  // Null once the overlay has closed.
  AFrame* front() const { return frames().mi_aFrameActive; }
  FrameSettings& frameSettings() const { return *FrameSettings::mi_this; }
  // Looks at the 2D collider of the full-screen blocker only, by the active flag of its own
  // object.
  bool fullScreenBlocker() const {
    auto* b = static_cast<ColliderForMainCameraGames*>(ColliderForMainCameraGames::mi_this);
    return b->mh_colliderFullScreen_2D->gameObject().activeSelf();
  }
  // The default of -1 tells a key that was never written from a stored 0 or 1.
  int Pref(const char* key) { return overlay->env().prefs().GetInt(key, -1); }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::OverlayEnv> overlay;
  testing_support::FakeZelk zelk;
  LayoutSettings* settings = nullptr;
  std::vector<std::string> seen;
};

TEST_F(SettingsOverlay, OpensBehindTheGateAndBackClosesWithEveryCallbackInOrder) {
  EXPECT_FALSE(settings->gameObject().activeSelf());
  Open();
  // The first callback runs twice in a full visit: with false on opening, as here, and with true
  // on closing, just before the finish callback.
  EXPECT_EQ(seen, std::vector<std::string>{"closed(false)"});
  EXPECT_TRUE(settings->gameObject().activeSelf());
  EXPECT_EQ(front(), frames().mc_frameParentControl);
  EXPECT_EQ(zelk.Count("BannerHide"), 1);
  EXPECT_TRUE(fullScreenBlocker());

  // Before the gate is passed the tabs and the play button do nothing.
  settings->OnClick(*settings->TabOf(EButtonSettings::_FRAME_LEGAL));
  // The handlers are called directly, so it is their own check for the unpassed gate that is
  // tested, not a collider that happens to be covered.
  settings->OnClick(*settings->mc_ysButPlay);
  EXPECT_EQ(front(), frames().mc_frameParentControl);

  Tap(*frames().mc_frameParentControl->mc_butBack);
  Step(2 * kSettle);
  EXPECT_EQ(seen, (std::vector<std::string>{"closed(false)", "closed(true)", "finish"}));
  EXPECT_FALSE(settings->gameObject().activeSelf());
  EXPECT_FALSE(settings->open());
  EXPECT_EQ(front(), nullptr);
  // The banner hidden once on opening is shown once on closing, and the blocker over the game goes
  // with it.
  EXPECT_EQ(zelk.Count("BannerShow"), 1);
  EXPECT_FALSE(fullScreenBlocker());

  // A second opening reuses the overlay and poses the gate again.
  seen.clear();
  Open();
  // Create hands back the existing overlay instead of building a second one.
  EXPECT_EQ(LayoutSettings::Create(), settings);
  EXPECT_EQ(front(), frames().mc_frameParentControl);
  PassGate();
  EXPECT_EQ(front(), &frameSettings());
  // With the gate passed the play button closes the overlay, with the same callbacks in the same
  // order as the gate's back button.
  Tap(*settings->mc_ysButPlay);
  Step(2 * kSettle);
  EXPECT_EQ(seen, (std::vector<std::string>{"closed(false)", "closed(true)", "finish"}));
}

TEST_F(SettingsOverlay, TheBackKeyClosesTheGateAndNeverOpensTheSettings) {
  // Stands in the scene beneath the overlay and counts the back presses that get through to it.
  auto& probe = overlay->scene().CreateObject("Probe").AddComponent<framework_test::BackProbe>();
  const std::vector<std::string> closed{"closed(false)", "closed(true)", "finish"};
  // Steps one frame at a time, so a settings page that flashed up for a single frame during the
  // closing would be caught; a look at the end state alone would miss it.
  auto backAndWatch = [&](int32_t key) {
    engine::Input::InjectKey(key);
    for (int i = 0; i < 2 * kSettle; ++i) {
      Step(1);
      ASSERT_NE(front(), &frameSettings());
    }
  };
  // On the risen gate.
  Open();
  backAndWatch(SDLK_AC_BACK);
  EXPECT_EQ(seen, closed);
  EXPECT_FALSE(settings->open());
  // The gate writes this in place of an answer when it is left by back, so the key took the same
  // path as the button.
  EXPECT_EQ(frames().mc_frameParentControl->mh_textNumber_answer->text(), "-99");
  // While the gate still rises: taken at once, answered once the gate is up.
  seen.clear();
  settings->Show([this](bool s) { seen.push_back(s ? "closed(true)" : "closed(false)"); },
                 [this] { seen.push_back("finish"); });
  // Stops at the first frame with the gate in front, or after kSettle frames. Three more frames
  // put the test in the middle of the rise, and the assertion on animating proves that it is there
  // before the key is sent.
  for (int i = 0; i < kSettle && front() != frames().mc_frameParentControl; ++i) Step(1);
  Step(3);
  ASSERT_TRUE(frames().mc_frameParentControl->animating());
  backAndWatch(SDLK_ESCAPE);
  EXPECT_EQ(seen, closed);
  EXPECT_FALSE(settings->open());
  // Nothing under the gate saw either press.
  EXPECT_EQ(probe.seen, 0);
}

TEST_F(SettingsOverlay, SwitchesStoreTheirKeysAndButtonsReachTheFacadeOncePerPress) {
  // Set before Open, so that the page comes up with music off and sound on.
  zelk.music = false;  // the stored state the page shows
  Open();
  PassGate();
  ButtonSettingSwitch& music = *frameSettings().mc_butMusic;
  ButtonSettingSwitch& sound = *frameSettings().mc_butSound;
  EXPECT_FALSE(music.m_status);
  EXPECT_TRUE(sound.m_status);

  Tap(music);
  Step(10);
  EXPECT_TRUE(music.m_status);
  // The stored value is the reverse of the switch: music goes from off to on and stores 0, while
  // sound goes from on to off and stores 1.
  EXPECT_EQ(Pref(Zelk::ZelkCenter::mk_music), 0);
  Tap(sound);
  Step(10);
  EXPECT_FALSE(sound.m_status);
  EXPECT_EQ(Pref(Zelk::ZelkCenter::mk_sound), 1);
  // Two presses during one slide count once.
  Tap(music);
  // This tap falls while the switch still slides. Were it counted, music would end up on again
  // with 0 stored, instead of off with 1.
  Tap(music);
  Step(10);
  EXPECT_FALSE(music.m_status);
  EXPECT_EQ(Pref(Zelk::ZelkCenter::mk_music), 1);

  struct Case {
    EButtonSettings kind;
    // The name under which the fake facade counts the call.
    const char* call;
  };
  for (const Case& c :
       {Case{EButtonSettings::_MORE_GAMES, "MoreGames"}, Case{EButtonSettings::_SITE, "OpenSite"},
        Case{EButtonSettings::_RATE, "RateAppGotoMarket"}}) {
    SCOPED_TRACE(c.call);
    ButtonSetting& b = *frameSettings().button(c.kind);
    Tap(b);
    Step(2);
    Tap(b);  // during the bounce: ignored
    // The facade is called when the bounce ends, so the count is read only after it; a second
    // press that had been queued would show up as 2.
    Step(20);
    EXPECT_EQ(zelk.Count(c.call), 1);
  }
}

TEST_F(SettingsOverlay, ALinkWithNothingToOpenIsHiddenAndTheOthersCloseUp) {
  // An empty address leaves the button nothing to open; it is set before Open, so that the page is
  // laid out without it.
  zelk.moreGamesAddress = "";
  Open();
  PassGate();
  ButtonSetting& more = *frameSettings().button(EButtonSettings::_MORE_GAMES);
  ButtonSetting& site = *frameSettings().button(EButtonSettings::_SITE);
  // Asks for the state in the hierarchy, which is also false when a parent is what hides the
  // button.
  EXPECT_FALSE(more.gameObject().activeInHierarchy());
  EXPECT_TRUE(site.gameObject().activeInHierarchy());
  EXPECT_TRUE(frameSettings().button(EButtonSettings::_RATE)->gameObject().activeInHierarchy());
  // The site takes the place more games had.
  EXPECT_EQ(site.transform().localPosition(), more.transform().localPosition());
}

TEST_F(SettingsOverlay, TheLanguageListChangesTheLanguageOfTheWholeOverlay) {
  Open();
  PassGate();
  ASSERT_GT(Locales::mi_this->languagesAvailable().size(), 1u);
  const int start = Locales::mi_this->GetLanguage();
  // Starting in French would make the change below prove nothing.
  ASSERT_NE(start, 14);
  // A copy, because the label itself is rewritten when the language changes.
  const std::string startTab = settings->TabOf(EButtonSettings::_FRAME_SETTING)->mh_textName->text();
  ButtonSetting& language = *frameSettings().button(EButtonSettings::_LANGUAGE);
  // The label has the active colour because there is more than one language to choose from; the
  // test with a single language checks the opposite.
  EXPECT_TRUE(engine::SameColor(language.mh_text->color(), Layouts::mi_this->GetButtonColorActive()));
  Tap(language);
  Step(kSettle);
  FrameSettingsLanguage& list = *frameSettings().mc_frameSettingsLanguage;
  ASSERT_TRUE(list.gameObject().activeSelf());
  EXPECT_TRUE(frameSettings().m_isPause);  // the page under the list takes no taps
  EXPECT_EQ(list.mc_buttonSettingsLanguageActive->m_languageID, start);

  // Found by its language code, so the test does not depend on the order of the list.
  ButtonSettingsLanguage* french = nullptr;
  for (ButtonSettingsLanguage* b : list.ml_buttonSetingLanguageItems)
    if (b->m_languageID == 14) french = b;
  ASSERT_NE(french, nullptr);
  list.OnClick(*french);
  EXPECT_EQ(Locales::mi_this->GetLanguage(), 14);
  EXPECT_EQ(list.mc_buttonSettingsLanguageActive, french);
  list.OnClick(*french);  // already active: nothing changes
  EXPECT_EQ(Locales::mi_this->GetLanguage(), 14);

  Tap(*list.mc_butBack);
  Step(kSettle);
  EXPECT_FALSE(list.gameObject().activeSelf());
  EXPECT_FALSE(frameSettings().m_isPause);
  EXPECT_EQ(settings->TabOf(EButtonSettings::_FRAME_SETTING)->mh_textName->text(),
            Locales::mi_this->GetLocale("layoutsettings"));
  // Without this the comparison above would also pass if the tab had kept its old text and the
  // language had never changed.
  EXPECT_NE(Locales::mi_this->GetLocale("layoutsettings"), startTab);
}

TEST_F(SettingsOverlay, ARightToLeftLanguageMirrorsTheRowsAndAnotherMirrorsThemBack) {
  Open();
  PassGate();
  FrameSettingsLanguage& list = *frameSettings().mc_frameSettingsLanguage;
  ButtonSettingsLanguage* arabic = nullptr;
  ButtonSettingsLanguage* english = nullptr;
  for (ButtonSettingsLanguage* b : list.ml_buttonSetingLanguageItems) {
    if (b->m_languageID == 1) arabic = b;
    if (b->m_languageID == 10) english = b;
  }
  ASSERT_TRUE(arabic && english);
  // World positions, so a row that is mirrored by moving its parent counts too.
  const auto x = [](const engine::Component& c) { return c.transform().position().x; };
  // Positive when the layout reads left to right, negative when it is mirrored.
  const auto readings = [&] {
    const ButtonSettingsLanguage& first = *list.ml_buttonSetingLanguageItems[0];
    const ButtonSettingsLanguage& second = *list.ml_buttonSetingLanguageItems[1];
    const ButtonSetting& languageButton = *frameSettings().button(EButtonSettings::_LANGUAGE);
    // Each entry changes sign when its part is mirrored. The first column lies left of the centre,
    // so its x is negated: at -0.5 it reads 0.5, and mirrored to 0.5 it reads -0.5. The two
    // buttons at the end lie right of the centre and are taken as they are.
    return std::vector<float>{
        x(second) - x(first),                                            // the list's two columns
        x(*first.m_textName) - x(*first.mh_sprFlag.m_spRen),             // a flag before its name
        x(*languageButton.mh_text) - x(*languageButton.m_icon.m_spRen),  // an icon before its label
        -x(languageButton),                                              // the first column of the settings
        x(*settings->TabOf(EButtonSettings::_FRAME_LEGAL)) -
            x(*settings->TabOf(EButtonSettings::_FRAME_SETTING)),
        x(*list.mc_butBack),         // the back button's corner
        x(*settings->mc_ysButPlay),  // the play button at the bar's end
    };
  };
  for (float r : readings()) EXPECT_GT(r, 0);

  Tap(*frameSettings().button(EButtonSettings::_LANGUAGE));
  Step(kSettle);
  list.OnClick(*arabic);
  Tap(*list.mc_butBack);
  Step(kSettle);
  // If the choice had not taken effect, the signs below would fail for the wrong reason.
  ASSERT_EQ(Locales::mi_this->GetLanguage(), 1);
  for (float r : readings()) EXPECT_LT(r, 0);
  // Every language can be chosen: the others look like any button, not greyed out like a disabled one.
  EXPECT_FALSE(engine::SameColor(english->m_textName->color(), Layouts::mi_this->GetButtonColorDisabled()));
  // The active language's row has a background of its own.
  EXPECT_FALSE(engine::SameColor(english->mh_sprBG.m_spRen->color(), arabic->mh_sprBG.m_spRen->color()));

  Tap(*frameSettings().button(EButtonSettings::_LANGUAGE));
  Step(kSettle);
  list.OnClick(*english);
  Tap(*list.mc_butBack);
  Step(kSettle);
  for (float r : readings()) EXPECT_GT(r, 0);
}

TEST_F(SettingsOverlay, ASingleLanguageDisablesTheLanguageButton) {
  // The pointer is static and outlives the test, so it is put back before the local table goes out
  // of scope.
  ILocales* shipped = Locales::mi_this;
  // Tab-separated: a header with one language column, 10, then a category row and a key row.
  // Category and key joined give the name "layoutsettings" that the tab asks for. One column means
  // one language to choose from.
  Locales single("Category\tKey\t10\r\nlayout\t\t\r\n\tsettings\tSettings\r\n",
                 {{"10_en", shipped->GetLanguageFlag(10)}});
  // Swapped in before Open, so that the page decides on the language button with the short list.
  Locales::mi_this = &single;
  Open();
  PassGate();
  ButtonSetting& language = *frameSettings().button(EButtonSettings::_LANGUAGE);
  EXPECT_TRUE(engine::SameColor(language.mh_text->color(), Layouts::mi_this->GetButtonColorDisabled()));
  Tap(language);
  Step(kSettle);
  // The tap on the disabled button neither opens the list nor pauses the page beneath it.
  EXPECT_FALSE(frameSettings().mc_frameSettingsLanguage->gameObject().activeSelf());
  EXPECT_FALSE(frameSettings().m_isPause);
  Locales::mi_this = shipped;
}

TEST_F(SettingsOverlay, TheLegalPagesShowTheirDocumentsAndLinkToTheSite) {
  Open();
  PassGate();
  Tap(*settings->TabOf(EButtonSettings::_FRAME_LEGAL));
  Step(20);
  ASSERT_EQ(front(), FrameLegal::mi_this);
  EXPECT_FALSE(
      settings->TabOf(EButtonSettings::_FRAME_LEGAL)->mh_boxCollider->enabled());  // its tab is active
  Tap(*FrameLegal::mi_this->mmh_buttons[1]);                                       // terms of use
  Step(kSettle);
  FrameLegalDetails& details = *FrameLegal::mi_this->mc_frameLegalDetails;
  ASSERT_TRUE(details.gameObject().activeSelf());
  // the document in the language in force (the device's German, unless a test before chose another)
  EXPECT_EQ(details.mh_textBody->text(),
            ReadLegalDocument(LegalDocument::terms, Locales::mi_this->GetLanguage()));
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // document opens with a bold title.
  EXPECT_EQ(details.mh_textBody->text().rfind("<b>", 0), 0u);

  // Has to exist before the click, so that it records the launch; the address is the last argument
  // of the recorded command.
  testing_support::LaunchRecorder launches;
  details.OnClick(*details.mh_transBodyLink->gameObject().GetComponent<AButtonSetting>());
  ASSERT_EQ(launches.launches.size(), 1u);
  EXPECT_EQ(launches.launches[0].back(), "https://example.invalid/terms");

  Tap(*details.mc_butBack);
  Step(kSettle);
  EXPECT_FALSE(details.gameObject().activeSelf());
  EXPECT_FALSE(FrameLegal::mi_this->m_isPause);
}

TEST_F(SettingsOverlay, TheLegalPagesAreInTheChosenLanguageElseInEnglish) {
  // The locales and the overlay root are both told, since the texts of the settings were already
  // built in SetUp.
  ASSERT_EQ(Locales::mi_this->SetLanguageActive(27), 27);
  overlay->root().SetLanguage(27);
  Open();
  PassGate();
  Tap(*settings->TabOf(EButtonSettings::_FRAME_LEGAL));
  Step(20);
  Tap(*FrameLegal::mi_this->mmh_buttons[1]);  // terms of use
  Step(kSettle);
  FrameLegalDetails& details = *FrameLegal::mi_this->mc_frameLegalDetails;
  EXPECT_EQ(details.mh_textBody->text().rfind("<b>Warunki korzystania</b>", 0), 0u);

  // A language without documents of its own reads the English ones, with a log line.
  testing_support::LogCapture log;
  // Code 99 is outside the listed languages, so the lookup fails and the text falls back to
  // English. The log line names the path that was tried, and it must appear exactly once.
  details.SetLanguage(99);
  EXPECT_EQ(details.mh_textBody->text().rfind("<b>Terms of use</b>", 0), 0u);
  EXPECT_EQ(log.Count("no document at Zelk/Setting/Legal/99/_TERMS_OF_USE.txt"), 1);
}

// Each listed language has both documents, and each opens with the title its button shows.
TEST_F(SettingsOverlay, EveryLanguageHasBothLegalDocumentsTitledAsTheirButtons) {
  const LocaleTable table = LocaleTable::Parse(engine::Resources::ReadText(Locales::kTablePath).value_or(""));
  const struct {
    EButtonSettings type;
    const char* key;
  } kinds[] = {{EButtonSettings::_PRIVACY_POLISY, "legalprivacyPolicy"},
               {EButtonSettings::_TERMS_OF_USE, "legaltermsOfUse"}};
  // Codes run from 0 to 42 without a gap, so all 43 languages are checked with both documents.
  for (int code = 0; code <= 42; ++code) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(FrameLegalDetails::DocumentPath(kind.type, code));
      const std::optional<std::string> text =
          engine::Resources::ReadText(FrameLegalDetails::DocumentPath(kind.type, code));
      ASSERT_TRUE(text);
      const LocaleTable::Entry* entry = table.Find(kind.key);
      ASSERT_NE(entry, nullptr);
      // The texts are stored by column, and a language's code need not equal its column, so the
      // code is translated first.
      const std::string title = entry->texts[table.ColumnOf(code)];
      // Compares everything before the first line feed, so a stray space or carriage return after
      // the title fails too.
      EXPECT_EQ(text->substr(0, text->find('\n')), "<b>" + title + "</b>");
    }
  }
}

// A site with or without a final slash gives the same single slash before the page name. Both http
// and https are accepted; an empty site or another scheme gives an empty address.
TEST(FrameLegalDetails, TheLinkIsTheSitesPageOrNothing) {
  struct Case {
    const char* site;
    EButtonSettings type;
    const char* url;
  };
  const Case cases[] = {
      {"https://studio.example/", EButtonSettings::_TERMS_OF_USE, "https://studio.example/terms"},
      {"http://studio.example", EButtonSettings::_PRIVACY_POLISY, "http://studio.example/policy"},
      {"", EButtonSettings::_PRIVACY_POLISY, ""},
      {"javascript:alert(1)", EButtonSettings::_TERMS_OF_USE, ""},
      {"file:///etc/passwd", EButtonSettings::_PRIVACY_POLISY, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameLegalDetails::LinkAddress(c.site, c.type), c.url) << c.site;
}

}  // namespace
