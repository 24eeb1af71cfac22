// The framework's start-up and facade, driven through real frames: scene 0 holds the preloader, scene 1
// stands in for the game. The desktop plugin answers from its own thread (or a fake plugin answers when
// the test says so); the configuration request fails as it does offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/ads/ad_types.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/center.h"
#include "framework/core/client_id_file.h"
#include "framework/core/dev_info.h"
#include "framework/core/platform.h"
#include "framework/core/thread_timer.h"
#include "framework/core/zelk_center.h"
#include "framework/core/zelk_preloader.h"
#include "framework/core/zelk_templates.h"
#include "framework/ui/fader.h"
#include "framework/ui/layout_rate_app.h"
#include "framework/ui/layouts.h"
#include "framework_env.h"
#include "recorders.h"
#include "support/launch_recorder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Zelk::EButtonResponse;
using Zelk::EStoreType;
using Zelk::EZelkResult;
using Zelk::ZelkCenter;
using Zelk::ZelkEntry;
using Zelk::SDK::Platforms::Platform;

// The game scene's stand-in: notes the unscaled time of its first frame.
struct GameProbe : engine::Component {
  // Static because the scene's builder creates the probe and the test holds no pointer to it. The
  // value -1 means that the game scene has not run a frame yet.
  static inline double firstFrame = -1;
  void Start() override { firstFrame = engine::Time::state().unscaledTime; }
};

// Both scenes need a camera of their own, since the engine in these tests really renders.
void AddCamera(engine::Scene& s) {
  engine::GameObject& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>();
}

class Facade : public ::testing::Test {
 protected:
  void TearDown() override {
    // The engine goes first, then the statics below are put back. They outlive the engine, and the
    // next test would otherwise begin with this one's template, entry point and frame time.
    env.reset();
    Zelk::ZelkTemplates::Restore();
    Zelk::ZelkPreloader::m_timeReStart = 1;
    ZelkEntry::create = nullptr;
    GameProbe::firstFrame = -1;
  }

  // A rendering engine with scene 0 (camera, preloader) and scene 1 (the probe); scene 0 is loaded.
  void Start(framework_test::EnvOptions options = {}) {
    // Set regardless of the options passed in, so a test cannot switch rendering off by accident.
    options.render = true;
    env = std::make_unique<framework_test::FrameworkEnv>(dir.Path(), options);
    engine::Engine& e = env->engine();
    e.scenes().Register(0, "Preloader", [](engine::Scene& s) {
      AddCamera(s);
      s.CreateObject("Preloader").AddComponent<Zelk::ZelkPreloader>();
    });
    e.scenes().Register(1, "Game", [](engine::Scene& s) {
      AddCamera(s);
      s.CreateObject("Probe").AddComponent<GameProbe>();
    });
    // The preloader does nothing until the first Step(), so a test can still add a plugin or
    // register scene 0 anew after Start().
    e.scenes().Load(0);
  }

  // Steps 1/60 s frames until the game scene has run its first frame or `limit` seconds have passed.
  // Returns that frame's time, or -1.
  double RunToGame(double limit) {
    while (GameProbe::firstFrame < 0 && env->engine().time().unscaledTime < limit) env->Step();
    return GameProbe::firstFrame;
  }
  void RunUntil(double seconds) {
    while (env->engine().time().unscaledTime < seconds) env->Step();
  }

  // A facade template with these scene values on top of the shipped ones.
  static void UseTemplate(std::function<void(ZelkCenter&, Zelk::SDK::Ads::ZelkAds&)> tune) {
    // Must be called before the first frame, because that is when the preloader builds the facade.
    // The function is captured by value, as the template runs long after this call has returned.
    Zelk::ZelkTemplates::Set(ZelkCenter::kTemplate, [tune](engine::Scene& scene) {
      engine::GameObject* go = Zelk::BuildZelkCenterObject(scene);
      // The values are changed after the shipped object is built and before it is handed over, so
      // the facade starts up with them in place.
      tune(*go->GetComponent<ZelkCenter>(), *go->GetComponent<Zelk::SDK::Ads::ZelkAds>());
      return go;
    });
  }

  // Gives the position of the first line that contains the text, or -1 if there is none, so
  // positions can be compared to check the order of events.
  static std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& needle) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    return it == lines.end() ? -1 : it - lines.begin();
  }

  testing_support::TempDir dir;
  std::unique_ptr<framework_test::FrameworkEnv> env;
};

// --- start-up ---

class FacadeStartUp : public Facade, public ::testing::WithParamInterface<double> {};

TEST_P(FacadeStartUp, PreloaderPluginAnswerReadyAndGameSceneComeInOrder) {
  const double delay = GetParam();
  testing_support::LogCapture log;
  framework_test::EnvOptions options;
  options.settings.answerDelay = delay;
  Start(options);
  // A single frame is enough for the preloader to create the facade and for the facade to ask the
  // plugin.
  env->Step();
  ASSERT_NE(ZelkCenter::mi_this, nullptr);  // the preloader's first frame made the facade
  EXPECT_EQ(ZelkEntry::center, ZelkCenter::mi_this);
  EXPECT_EQ(env->plugin().PendingAnswers(), 1u);  // the client id question is out

  const double game = RunToGame(delay + 3);
  // The checks further down use objects that exist once start-up is complete, so the test stops
  // here if it is not.
  ASSERT_GT(game, 0) << "the game scene never opened";
  // Not before the plugin's answer; then /init (failing), ready and the fade to black (0.75 s).
  EXPECT_GE(game, delay + 0.7);
  // With a delay of 2 s the first game frame must fall between 2.7 and 3.2 s. That leaves 0.45 s
  // beyond the 0.75 s fade for the failed request and the scene change.
  EXPECT_LE(game, delay + 1.2);
  const auto lines = log.lines();
  const auto answer = IndexOf(lines, "Center: client id answer taken");
  const auto init = IndexOf(lines, "NetRequest: /init");
  const auto ready = IndexOf(lines, "ZelkCenter: ready (_INSTA)");
  const auto load = IndexOf(lines, "scene 1 'Game' loading");
  // A missing line has position -1, which would pass as "earlier". Requiring the first to exist
  // and each next one to be strictly later proves that all four were logged.
  ASSERT_GE(answer, 0);
  EXPECT_LT(answer, init);
  EXPECT_LT(init, ready);
  EXPECT_LT(ready, load);
  // Shows that start-up went on because of the answer and not because the wait ran out.
  EXPECT_EQ(log.Count("no usable client id"), 0);

  // The facade outlived the scene change, with a client id from the plugin and a black cover that the
  // game fades away.
  EXPECT_NE(env->engine().scene().Find("ZelkCenter"), nullptr);
  EXPECT_TRUE(Zelk::SDK::Platforms::IsUuid(Zelk::SDK::Ads::DevInfo::mi_this->CLIENT_ID()));
  auto* fader = dynamic_cast<Zelk::SDK::UI::Fader*>(ZelkEntry::fader);
  ASSERT_NE(fader, nullptr);
  // The framework leaves the screen black on purpose: a game scene that never fades it away stays
  // invisible.
  EXPECT_TRUE(fader->isFaderBlack());
  EXPECT_FALSE(dynamic_cast<ZelkCenter*>(ZelkCenter::mi_this)->waitingForReady());
  EXPECT_EQ(env->device().TargetFrameRate(), 60);
  EXPECT_FALSE(env->device().ScreenSleepAllowed());
}

INSTANTIATE_TEST_SUITE_P(AnswerDelay, FacadeStartUp, ::testing::Values(0.0, 0.5));

// Past the start-up budget the game opens without the plugin's answer; the answer, when it comes,
// still starts the configuration request.
TEST_F(Facade, ALatePluginAnswerDoesNotHoldTheGameBack) {
  testing_support::LogCapture log;
  framework_test::EnvOptions options;
  options.settings.answerDelay = 2.5;
  Start(options);
  const double game = RunToGame(3);
  ASSERT_GT(game, 0) << "the game scene never opened";
  EXPECT_GE(game, ZelkCenter::kStartBudgetSeconds);
  EXPECT_LE(game, 3.0);
  EXPECT_EQ(log.Count("no configuration answer within"), 1);
  constexpr auto kInfo = engine::LogLevel::Info;
  EXPECT_EQ(log.Count("NetRequest: /init", kInfo), 0);
  RunUntil(4.5);
  EXPECT_EQ(log.Count("Center: client id answer taken", kInfo), 1);
  EXPECT_GE(log.Count("NetRequest: /init", kInfo), 1);
  EXPECT_EQ(log.Count("ZelkCenter: ready (_INSTA)", kInfo), 1);
}

TEST_F(Facade, APluginThatNeverAnswersStillReachesTheGameWithinTheBound) {
  testing_support::LogCapture log;
  framework_test::EnvOptions options;
  options.settings.neverAnswer = true;
  Start(options);
  // The game opens within the start-up budget; the wait for the plugin runs out later and start-up
  // goes on with the stored id.
  const double game = RunToGame(3);
  EXPECT_GE(game, ZelkCenter::kStartBudgetSeconds);
  EXPECT_LE(game, 3.0);
  RunUntil(Zelk::SDK::Center::kClientIdWaitSeconds + 1);
  EXPECT_EQ(log.Count("no usable client id answer from the plugin within"), 1);
}

// A plugin whose answers the test makes by hand, on a thread of its own.
class FacadeFakePlugin : public Facade {
 protected:
  void SetUp() override {
    framework_test::EnvOptions options;
    options.plugin = false;
    Start(options);
    // The fake has to be in place before the first frame, when the facade looks for a plugin and
    // hands it the client that the tests answer through.
    plugin = &env->engine().EmplaceSystem<framework_test::FakePlugin>();
    env->Step();
    ASSERT_NE(plugin->client, nullptr);
  }
  void AnswerFromAnotherThread(const std::string& id) {
    // Joining at once means the answer has been handed in when this returns, so two calls arrive
    // in a fixed order. The frames run afterwards pick them up.
    std::thread([this, id] { plugin->client->OnGetClientID(1, id, "Linux 6", "7"); }).join();
  }
  framework_test::FakePlugin* plugin = nullptr;
};

TEST_F(FacadeFakePlugin, AGarbageAnswerIsRefusedAndTheWaitRunsOut) {
  testing_support::LogCapture log;
  AnswerFromAnotherThread(std::string("id\x01\xff", 4));
  const double game = RunToGame(3);
  EXPECT_GE(game, ZelkCenter::kStartBudgetSeconds);
  RunUntil(Zelk::SDK::Center::kClientIdWaitSeconds + 1);
  EXPECT_GE(log.Count("malformed field"), 1);
  EXPECT_EQ(log.Count("no usable client id"), 1);
}

TEST_F(FacadeFakePlugin, ASecondAnswerIsIgnoredAndReadyComesOnce) {
  testing_support::LogCapture log;
  AnswerFromAnotherThread("first-id");
  // Both answers are handed in before the next frame. The first one settles the question, so the
  // second finds nothing open and is logged and dropped.
  AnswerFromAnotherThread("second-id");
  EXPECT_GT(RunToGame(3), 0);
  EXPECT_EQ(Zelk::SDK::Ads::DevInfo::mi_this->CLIENT_ID(), "first-id");
  EXPECT_EQ(log.Count("not asked for"), 1);
  // Ready and the scene load are counted because taking the second answer would run them again.
  EXPECT_EQ(log.Count("ZelkCenter: ready (_INSTA)", engine::LogLevel::Info), 1);
  EXPECT_EQ(log.Count("scene 1 'Game' loading", engine::LogLevel::Info), 1);
}

TEST_F(Facade, ASecondCreateWhileWaitingAnswersAlreadyInstalledAndTheFirstStillGetsReady) {
  Start();
  std::vector<EZelkResult> first, second;
  // Replaces the scene registered by Start() before any frame has run. The preloader therefore
  // never creates a facade, and the two calls below are the first.
  env->engine().scenes().Register(0, "Empty", [](engine::Scene&) {});  // no preloader: the test creates
  env->engine().scenes().Load(0);
  ZelkCenter::Create([&](EZelkResult r) { first.push_back(r); });
  ZelkCenter::Create([&](EZelkResult r) { second.push_back(r); });
  EXPECT_TRUE(first.empty());
  // The second caller is answered inside its own call, while the first is still waiting; neither
  // takes the other's callback.
  EXPECT_EQ(second, std::vector<EZelkResult>{EZelkResult::_ALREADY_INSTALLED});
  // Waits at most 120 frames (2 s) and stops as soon as the answer is there.
  for (int i = 0; i < 120 && first.empty(); ++i) env->Step();
  EXPECT_EQ(first, std::vector<EZelkResult>{EZelkResult::_INSTA});
  // One more second of frames would reveal a ready callback that is delivered twice.
  env->Step(60);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(env->engine().scene().FindObjectsOfType<ZelkCenter>().size(), 1u);
}

TEST_F(Facade, EnteringTheFirstSceneAgainSwitchesThePreloaderOffAndLoadsNothing) {
  Start();
  ASSERT_GT(RunToGame(3), 0);
  Zelk::IZelkCenter* facade = ZelkCenter::mi_this;
  env->engine().scenes().Load(0);
  // Two seconds are well over the 0.75 s fade, so a second start-up would have reached scene 1 by
  // now.
  env->Step(120);
  EXPECT_EQ(env->engine().scenes().activeIndex(), 0);
  EXPECT_EQ(env->engine().scene().Find("Preloader"), nullptr);  // inactive objects are not found
  // The facade from the first start is still the same object; going back to scene 0 neither
  // replaces nor removes it.
  EXPECT_EQ(ZelkCenter::mi_this, facade);
}

TEST_F(Facade, AMissingTemplateLogsAndNeverCallsBack) {
  testing_support::LogCapture log;
  // An empty function stands for a template that cannot be built.
  Zelk::ZelkTemplates::Set(ZelkCenter::kTemplate, {});
  Start();
  env->Step(60);
  EXPECT_EQ(ZelkCenter::mi_this, nullptr);
  EXPECT_EQ(log.Count("ERROR.. 001", engine::LogLevel::Error), 1);
  // The game opens from the facade's callback. Without a facade nothing calls back, and the
  // program stays in the first scene.
  EXPECT_EQ(env->engine().scenes().activeIndex(), 0);
}

// --- entry points ---

TEST_F(Facade, SwitchesAreStoredAsZeroForOnAndOneForOff) {
  Start();
  env->Step();
  auto* facade = dynamic_cast<ZelkCenter*>(ZelkCenter::mi_this);
  EXPECT_TRUE(facade->GetMusic());  // never touched: on, and stored
  // The -1 fallback separates a stored 0 from a missing key: reading the switch for the first time
  // writes it. Mind the inversion when reading the store directly, as 0 means on.
  EXPECT_EQ(env->prefs().GetInt(ZelkCenter::mk_music, -1), 0);
  facade->SetMusic(false);
  facade->SetSound(false);
  EXPECT_EQ(env->prefs().GetInt(ZelkCenter::mk_music, -1), 1);
  EXPECT_FALSE(facade->GetMusic());
  EXPECT_FALSE(facade->GetSound());
  facade->SetSound(true);
  EXPECT_TRUE(facade->GetSound());
  EXPECT_EQ(facade->GetLanguage(), 15);  // the environment's German
}

TEST_F(Facade, GetDataHandsTheDeviceDataOverInOneCall) {
  Start();
  ASSERT_GT(RunToGame(3), 0);
  // The counter is needed because the checks inside the callback would go unnoticed if it were
  // never called.
  int calls = 0;
  ZelkCenter::mi_this->GetData([&](const std::string& id, int type, const std::string& store,
                                   const std::string& osv, const std::string& package,
                                   const std::string& bundle, const std::string& language,
                                   EStoreType eStore) {
    ++calls;
    EXPECT_TRUE(Zelk::SDK::Platforms::IsUuid(id));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(store, "0");
    EXPECT_FALSE(osv.empty());
    EXPECT_EQ(package, "salon");
    EXPECT_EQ(bundle, "1");
    EXPECT_EQ(language, "DE");
    EXPECT_EQ(eStore, EStoreType::_GOOGLE_PLAY);
  });
  // No frame runs in between, so the callback is called inside GetData and may use the caller's
  // locals by reference.
  EXPECT_EQ(calls, 1);
  ZelkCenter::mi_this->GetData(nullptr);  // an empty callback is never called
}

TEST_F(Facade, DialogsWaitForThePlayersAnswer) {
  Start();
  env->Step();
  Zelk::IZelkCenter* facade = ZelkCenter::mi_this;
  // The dialogs ask the player: nothing is answered until a button of theirs is tapped.
  std::vector<EButtonResponse> answers;
  // Only one rate dialog can be open. The second request returns false, and its callback is not
  // called here.
  EXPECT_TRUE(ZelkEntry::centerExtra->RateApp([&](EButtonResponse r) { answers.push_back(r); }));
  EXPECT_FALSE(ZelkEntry::centerExtra->RateApp([&](EButtonResponse r) { answers.push_back(r); }));
  // Asking to quit while the rate dialog is open does not answer that dialog, nor does it answer
  // itself.
  ZelkEntry::centerExtra->AppQuitTry([&](EButtonResponse r) { answers.push_back(r); });
  EXPECT_TRUE(answers.empty());
  facade->AddEvents("name", "sub", "extra", 1);  // no event stream: dropped
  // BannerShow answers whether the shipped settings use the banner.
  EXPECT_EQ(ZelkEntry::center->iAds()->BannerShow(), Zelk::SDK::Ads::ZelkAds::mi_thisGet->bannerIsUse());
}

TEST_F(Facade, OrientationGoesToThePluginAndItsAnswerToTheLayouts) {
  Start();
  ASSERT_GT(RunToGame(3), 0);
  ASSERT_EQ(Zelk::SDK::UI::Layouts::me_screenOrientation, 3);  // a landscape screen
  ZelkCenter::mi_this->ChangeOrientation(1);
  // Half a second is enough for the request to reach the plugin thread and for the answer to come
  // back through the dispatcher. The layouts change with the answer, not with the call.
  env->Step(30);
  EXPECT_EQ(Zelk::SDK::UI::Layouts::me_screenOrientation, 1);
  EXPECT_FALSE(Zelk::SDK::UI::Layouts::mi_this->landscape());
}

TEST_F(Facade, PauseStopsTheUsageTimerAndQuitEndsTheApplication) {
  Start();
  ASSERT_GT(RunToGame(3), 0);
  auto* facade = dynamic_cast<ZelkCenter*>(ZelkCenter::mi_this);
  auto* timer = Zelk::SDK::Ads::ThreadTimer::mc_this;
  const int before = timer->activeTimeSecond();
  // The window's focus loss and gain, as the platform reports them.
  engine::Input::InjectFocus(false);
  env->Step(180);
  EXPECT_EQ(timer->activeTimeSecond(), before);
  engine::Input::InjectFocus(true);
  env->Step(180);
  EXPECT_GE(timer->activeTimeSecond(), before + 2);
  // Back from a pause with the rate dialog open: still not counted until the dialog ends.
  ASSERT_TRUE(facade->RateApp(nullptr));
  facade->OnApplicationPause(true);
  facade->OnApplicationPause(false);
  const int asking = timer->activeTimeSecond();
  env->Step(180);
  EXPECT_EQ(timer->activeTimeSecond(), asking);
  dynamic_cast<Zelk::SDK::UI::LayoutRateApp*>(Zelk::SDK::UI::LayoutRateApp::mi_this)
      ->Hide(EButtonResponse::_LAITER);
  env->Step(180);
  EXPECT_GE(timer->activeTimeSecond(), asking + 2);
  facade->AppQuit();
  env->Step();
  EXPECT_TRUE(env->engine().quitRequested());
  EXPECT_FALSE(timer->isRun());
  // A second quit (the player taps again while the program goes) asks again and tells nobody twice.
  testing_support::LogCapture log;
  env->engine().ClearQuitRequest();
  facade->AppQuit();
  EXPECT_TRUE(env->engine().quitRequested());
  EXPECT_EQ(log.Count("after AppQuit"), 0);
}

TEST_F(Facade, StoreAndSiteAddressesAreOpenedAsOneArgument) {
  UseTemplate([](ZelkCenter& c, Zelk::SDK::Ads::ZelkAds& ads) {
    // The site is set with a slash at its end. The opened address below has a single one there, so
    // the join does not double it.
    c.m_urlYourSite = "https://studio.example/";
    c.m_developerName = "Our Studio & Friends";
    ads.settings.me_storeType = EStoreType::_AMAZON;
    ads.settings.m_Amazon_PackageName = "org.studio.salon";
  });
  Start();
  env->Step();
  // Records each launch as a list of arguments, which lets the test see that an address stays one
  // element whatever characters it holds.
  testing_support::LaunchRecorder launches;
  testing_support::LogCapture log;
  ZelkEntry::centerExtra->RateAppGotoMarket();
  ZelkEntry::centerExtra->OpenSite();
  ZelkEntry::centerExtra->MoreGames();
  using Argv = std::vector<std::string>;
  // The name is encoded before it joins the search address: a blank becomes %20 and & becomes %26.
  // A bare & would start a new query parameter and cut the name short.
  EXPECT_EQ(launches.launches,
            (std::vector<Argv>{
                {"xdg-open", std::string(Platform::kAmazonProduct) + "org.studio.salon"},
                {"xdg-open", "https://studio.example/amazon/org.studio.salon"},
                {"xdg-open", std::string(Platform::kAmazonSearch) + "Our%20Studio%20%26%20Friends"}}));
  EXPECT_EQ(log.Count("Click: OpenSite", engine::LogLevel::Info), 1);
}

// The shipped settings on the desktop: the store's app address opens its web page, the site is the
// studio's page; without a developer name there is no more-games address (the button is hidden).
TEST_F(Facade, TheShippedGrownUpLinksOpenWebPagesOnTheDesktop) {
  Start();
  env->Step();
  testing_support::LaunchRecorder launches;
  testing_support::LogCapture log;
  const std::string package = Zelk::SDK::Ads::DevInfo::mi_this->PACKAGE_NAME();
  ZelkEntry::centerExtra->RateAppGotoMarket();
  ZelkEntry::centerExtra->OpenSite();
  ZelkEntry::centerExtra->MoreGames();
  using Argv = std::vector<std::string>;
  EXPECT_EQ(launches.launches,
            (std::vector<Argv>{{"xdg-open", Platform::kWebDetails + package},
                               {"xdg-open", "http://127.0.0.1:47180/site/googlePlay/" + package}}));
  EXPECT_EQ(ZelkEntry::centerExtra->MoreGamesAddress(), "");
  EXPECT_EQ(Platform::WebPageOf("market://search?q=pub:Our%20Studio"),
            std::string(Platform::kWebDeveloper) + "Our%20Studio");
  EXPECT_EQ(Platform::WebPageOf("https://studio.example/x"), "https://studio.example/x");
}

// --- addresses ---

TEST(FacadePlatform, NetworksStartOnlyInTheStoresThatAllowThem) {
  using Zelk::SDK::Center;
  using N = Zelk::SDK::Ads::EAdNetworkType;
  const EStoreType stores[] = {EStoreType::_GOOGLE_PLAY, EStoreType::_HUAWEI, EStoreType::_APPLE,
                               EStoreType::_AMAZON};
  struct Case {
    int network;
    bool allowed[4];  // in the order of `stores`
  } cases[] = {
      {N::_ADMOB, {true, false, true, true}},
      {N::_HUADS, {false, true, false, false}},
      {N::_FACEBOOK, {true, true, true, true}},
      {N::_UNITY_ADS, {true, true, true, true}},
      {N::_APPLOVIN, {true, true, true, true}},
      {N::_IRON_SOURCE, {true, true, true, true}},
      {N::_CROSS_PROMOTION, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "network " << c.network << ", store " << i);
      EXPECT_EQ(Center::NetworkAllowedInStore(c.network, stores[i]), c.allowed[i]);
    }
  }
}

TEST(FacadePlatform, AddressesPerStore) {
  struct Case {
    EStoreType store;
    std::string rate, site, more;
  };
  const std::string huawei = Platform::kHuaweiAppShare;
  // Google Play and Amazon search by developer name. Huawei's more-games address is the app's own
  // page again. For _APPLE both store addresses are empty, and the site address has no store
  // folder.
  const Case cases[] = {
      {EStoreType::_GOOGLE_PLAY, "market://details?id=a.b", "https://s.example/googlePlay/a.b",
       "market://search?q=pub:Dev%20One"},
      {EStoreType::_HUAWEI, huawei + "a.b", "https://s.example/huawei/a.b", huawei + "a.b"},
      {EStoreType::_AMAZON, std::string(Platform::kAmazonProduct) + "a.b", "https://s.example/amazon/a.b",
       std::string(Platform::kAmazonSearch) + "Dev%20One"},
      {EStoreType::_APPLE, "", "https://s.example/a.b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.store));
    EXPECT_EQ(Platform::GetPathRateApp(c.store, "a.b"), c.rate);
    EXPECT_EQ(Platform::GetUrlSite("https://s.example", c.store, "a.b"), c.site);
    EXPECT_EQ(Platform::GetUrlMoreGames("Dev One", c.store, "a.b"), c.more);
  }
}

TEST(FacadePlatform, UnsafeSettingsGiveNoAddress) {
  testing_support::LogCapture log;
  // The package name goes into the address as it is, so a name with other characters (a semicolon
  // and blanks here, a path step further down) gives an empty address instead of being repaired.
  EXPECT_EQ(Platform::GetPathRateApp(EStoreType::_GOOGLE_PLAY, "a.b;rm -rf ~"), "");
  EXPECT_EQ(Platform::GetPathRateApp(EStoreType::_HUAWEI, ""), "");
  // The site has to be a web address; another scheme is refused even though the package name is
  // fine.
  EXPECT_EQ(Platform::GetUrlSite("javascript:alert(1)", EStoreType::_GOOGLE_PLAY, "a.b"), "");
  EXPECT_EQ(Platform::GetUrlSite("https://s.example", EStoreType::_GOOGLE_PLAY, "../x"), "");
  EXPECT_EQ(Platform::GetUrlMoreGames("", EStoreType::_GOOGLE_PLAY, "a.b"), "");
  // A developer name is free text and is treated differently: & = and # are encoded, not refused.
  // Only an empty name gives no address.
  EXPECT_EQ(Platform::GetUrlMoreGames("a&b=c#d", EStoreType::_GOOGLE_PLAY, "a.b"),
            "market://search?q=pub:a%26b%3Dc%23d");
  // The five refused calls log one line each, and the encoded name logs none.
  EXPECT_EQ(log.Count("Platform:"), 5);
}

// A flag's position is the number that goes into the list: the second and third flags alone give
// "1,2". Commas stand only between numbers, so a list without types is empty.
TEST(FacadePlatform, AdTypeListNamesTheTypesInUseInOrder) {
  EXPECT_EQ(Zelk::SDK::Center::AdTypeList(true, true, true), "0,1,2");
  EXPECT_EQ(Zelk::SDK::Center::AdTypeList(false, true, true), "1,2");
  EXPECT_EQ(Zelk::SDK::Center::AdTypeList(true, false, false), "0");
  EXPECT_EQ(Zelk::SDK::Center::AdTypeList(false, false, false), "");
}

}  // namespace
