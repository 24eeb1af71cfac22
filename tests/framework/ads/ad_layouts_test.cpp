// The own-ad layouts on a rendered screen: which banner form is drawn, where the banner stands for each
// gravity, what a tap opens, the interstitial's countdown before its close button, and closing.
// 320 x 240 pixels show 8/3 x 2 units (120 pixels per unit); the scripted plugin's banner is 24 pixels
// high, so the banner is h = 0.2 units.
#include <gtest/gtest.h>

#include "ads_world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layout_app_quit.h"
#include "framework/ui/layout_banner.h"
#include "framework/ui/layout_interstitial.h"
#include "framework/ui/layouts.h"
#include "framework/ui/parental_gate.h"
#include "framework/ui/parental_gate_layout.h"
#include "support/log_capture.h"

namespace {

using namespace Zelk::SDK::Ads;
using ads_test::Queue;
using ads_test::Scenario;
using engine::Vec2;
using Zelk::SDK::UI::LayoutAdUnits;
using Zelk::SDK::UI::LayoutBanner;
using Zelk::SDK::UI::LayoutBannerFon;
using Zelk::SDK::UI::LayoutInterstitial;
using Zelk::SDK::UI::LayoutParentGate;
using Zelk::SDK::UI::Layouts;

// Creative paths such as /i.png are fetched under this base, so a picture downloads only if it is
// registered with exactly this prefix.
constexpr const char* kImages = "http://127.0.0.1:18080/img";

// Builds a one-creative own-ad rule as JSON. The arguments go in unescaped, so they must not hold
// quotes or backslashes. The rule id 5 and the creative id "bakery" are fixed: event reports end
// in "5 bakery" whatever click path is passed, and tests that use "puppy" or "garden" still look
// for "bakery".
std::string Cross(const std::string& icon, const std::string& screen, const std::string& click) {
  return R"({"U":5,"A":0,"L":1,"S":20,"P":0,"B":[{"Y":"bakery","C":")" + click + R"(","S":")" + screen +
         R"(","I":")" + icon + R"(","T":"Bubble Bakery","D":"Bake cupcakes"}]})";
}

// World y points up and screen y points down, hence the minus. The middle of a bottom banner, (0,
// -0.9), becomes pixel (160, 228).
Vec2 Pixel(Vec2 world) {
  return {160 + world.x * 120, 120 - world.y * 120};
}

class AdLayouts : public ::testing::Test {
 protected:
  // The layouts are installed before any test calls world.Init, so the ads find them when the
  // scenario starts. The opener is replaced by one that records the address and reports success,
  // so no browser is started.
  AdLayouts() : world(Options()) {
    world.env().engine().EmplaceSystem<engine::Physics2DSystem>();
    root = &world.env().engine().scene().CreateObject("Layouts").AddComponent<Layouts>();
    root->Layouts_Init();
    Zelk::SDK::UI::InstallAdLayouts(*root);
    for (const char* f : {"/i.png", "/s.png"}) world.net.images[std::string(kImages) + f] = true;
    LayoutAdUnits::mDL_openUrl = [this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    };
  }
  // These are statics that outlive the fixture. The opener's lambda holds this fixture's pointer,
  // so it must be cleared, and the click base is put back because one test overwrites it.
  ~AdLayouts() override {
    LayoutAdUnits::mDL_openUrl = nullptr;
    LayoutAdUnits::m_domenUrlClick = kClickBase;
    Layouts::me_screenOrientation = 5;
  }
  static ads_test::WorldOptions Options() {
    ads_test::WorldOptions o;
    o.scripted = true;
    o.env.render = true;
    return o;
  }
  // The parameter hides the member of the same name, so the member is reached through this->.
  void Tap(Vec2 world) {
    this->world.env().Tap(Pixel(world));
    this->world.env().Step(2);
  }
  // A finger from `from` to `to` over `frames` frames.
  void Swipe(Vec2 from, Vec2 to, int frames = 12) {
    engine::Input::InjectTouch(0, engine::TouchAction::Down, Pixel(from));
    world.env().Step();
    // The loop stops one short of the end because the release below lands on `to` itself. With 12
    // frames there are 11 moves, at 1/12 to 11/12 of the way.
    for (int i = 1; i < frames; ++i) {
      engine::Input::InjectTouch(0, engine::TouchAction::Move,
                                 Pixel(from + (to - from) * (float(i) / frames)));
      world.env().Step();
    }
    engine::Input::InjectTouch(0, engine::TouchAction::Up, Pixel(to));
    world.env().Step(3);
  }
  // Waits for the gate to rise, taps the digit with the sum (or the back button) and lets it lower.
  void AnswerGate(bool right) {
    world.env().Step(90);
    Zelk::SDK::UI::FrameParentControl& gate = *LayoutParentGate::mi_this->mc_frameParentControl;
    // A right answer has to be given kSumsToPass times in a row; the back button needs one tap.
    // RightButton is asked again on every pass, as the digit to tap can differ from sum to sum.
    for (int i = 0; i < (right ? Zelk::SDK::UI::FrameParentControl::kSumsToPass : 1); ++i) {
      const engine::Component* button =
          right ? static_cast<engine::Component*>(gate.RightButton()) : gate.mc_butBack;
      // The position is read just before the tap, after the waiting frames, so the tap lands where
      // the button stands once the gate has stopped moving.
      const engine::Vec3 at = button->transform().position();
      Tap({at.x, at.y});
      world.env().Step(100);
    }
    world.env().Step(80);
  }

  static inline const std::string kClickBase = LayoutAdUnits::m_domenUrlClick;
  ads_test::AdsWorld world;
  Layouts* root = nullptr;
  std::vector<std::string> opened;
  testing_support::LogCapture log;
};

TEST_F(AdLayouts, BannerFormsPositionsAndTaps) {
  world.Init(Scenario({Queue(0, {Cross("/i.png", "/s.png", "bakery?from=salon")})}));
  world.Run(0.3);
  ASSERT_NE(LayoutBanner::mi_this, nullptr);
  EXPECT_FALSE(LayoutBanner::mi_this->standardForm());  // paused: loaded, not shown
  ASSERT_TRUE(world.ads().BannerShow());
  LayoutBanner& banner = *LayoutBanner::mi_this;
  ASSERT_TRUE(banner.standardForm());
  EXPECT_NEAR(banner.bannerHeight(), 0.2f, 1e-4);
  EXPECT_TRUE(AdsScreen::bannerTouchBlocker());
  EXPECT_EQ(world.net.Count("ETShow 0 0 2 5 bakery"), 1);

  // xL is negative, half the view's width to the left: about -1.333. The expected point is the
  // banner's bottom centre, and 3.2 h is half its width, so TOP_LEFT gives x = -1.333 + 0.64 =
  // -0.693 and y = 1 - 0.2 = 0.8.
  const float h = 0.2f, xL = root->xLeft();
  struct Case {
    Zelk::EGravity g;
    Vec2 at;
  } cases[] = {
      {Zelk::EGravity::TOP, {0, 1 - h}},
      {Zelk::EGravity::BOTTOM, {0, -1}},
      {Zelk::EGravity::TOP_LEFT, {xL + 3.2f * h, 1 - h}},
      {Zelk::EGravity::TOP_RIGHT, {-xL - 3.2f * h, 1 - h}},
      {Zelk::EGravity::BOTTOM_LEFT, {xL + 3.2f * h, -1}},
      {Zelk::EGravity::BOTTOM_RIGHT, {-xL - 3.2f * h, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.g));
    world.ads().BannerSetGravity(c.g);
    EXPECT_NEAR(banner.rootPosition().x, c.at.x, 1e-4);
    EXPECT_NEAR(banner.rootPosition().y, c.at.y, 1e-4);
  }

  // A tap on the strip reports the click and asks the parental gate first; answered right, the click
  // address opens.
  world.ads().BannerSetGravity(Zelk::EGravity::BOTTOM);
  // Half a banner height above the bottom edge, the middle of the strip.
  Tap({0, -1 + h / 2});
  EXPECT_EQ(world.net.Count("ETClick 0 0 2 5 bakery"), 1);
  ASSERT_NE(LayoutParentGate::mi_this, nullptr);
  EXPECT_TRUE(LayoutParentGate::mi_this->asking());
  EXPECT_TRUE(opened.empty());
  // The click was already reported before the gate was answered; only the opening of the address
  // waits for the answer.
  AnswerGate(true);
  EXPECT_FALSE(LayoutParentGate::mi_this->asking());
  EXPECT_EQ(opened, (std::vector<std::string>{kClickBase + "bakery?from=salon"}));
}

TEST_F(AdLayouts, SwipesAcrossTheOwnBannerAndInterstitialNeverClickThem) {
  world.Init(Scenario(
      {Queue(0, {Cross("/i.png", "/s.png", "bakery")}), Queue(1, {Cross("/i.png", "/s.png", "puppy")})}));
  world.Run(0.3);
  ASSERT_TRUE(world.ads().BannerShow());
  const float h = 0.2f;
  // 240 pixels sideways at constant height, so both press and release are on the banner.
  Swipe({-1, -1 + h / 2}, {1, -1 + h / 2});  // along the banner
  // The press starts outside the banner and only the release is on it, which must not count as a
  // tap either.
  Swipe({0, 0}, {0, -1 + h / 2});            // from the game onto the banner
  EXPECT_EQ(world.net.Count("ETClick"), 0);

  world.ads().InterstitialShow(nullptr, nullptr);
  ASSERT_TRUE(LayoutInterstitial::mi_this->showing());
  Swipe({-1, 0.5f}, {1, 0.5f});      // across the screenshot
  // Only 6 pixels of movement, but held for 60 frames: here the length of the press, rather than
  // the distance, keeps it from being a click.
  Swipe({0, 0.5f}, {0, 0.55f}, 60);  // a slow press
  EXPECT_EQ(world.net.Count("ETClick"), 0);
  // The gate may not have been created yet at this point, so the pointer is checked before use.
  EXPECT_FALSE(LayoutParentGate::mi_this && LayoutParentGate::mi_this->asking());
  Tap({0, 0.5f});  // a real tap still clicks, and asks the gate
  EXPECT_EQ(world.net.Count("ETClick 0 1"), 1);
  ASSERT_NE(LayoutParentGate::mi_this, nullptr);
  EXPECT_TRUE(LayoutParentGate::mi_this->asking());
  EXPECT_TRUE(opened.empty());
}

TEST_F(AdLayouts, TheBannerIsPutAwayWhileADialogIsUp) {
  world.Init(Scenario({Queue(0, {Cross("/i.png", "/s.png", "bakery")})}));
  world.Run(0.3);
  ASSERT_TRUE(world.ads().BannerShow());
  // With the background strip on as well, the test can see that both are put away and both return.
  world.ads().BannerSetFon(true);
  LayoutBanner& banner = *LayoutBanner::mi_this;
  ASSERT_TRUE(banner.showing());
  Zelk::SDK::UI::LayoutAppQuit* quit = Zelk::SDK::UI::LayoutAppQuit::Create();
  ASSERT_NE(quit, nullptr);
  quit->Show(nullptr);
  world.Run(0.5);
  EXPECT_FALSE(banner.showing());
  EXPECT_FALSE(LayoutBannerFon::mi_this->shown());
  world.ads().BannerShow();  // the game asks meanwhile: it waits for the dialog
  EXPECT_FALSE(banner.showing());
  quit->Hide();
  world.Run(0.5);
  EXPECT_TRUE(banner.showing());
  EXPECT_TRUE(LayoutBannerFon::mi_this->shown());
}

TEST_F(AdLayouts, AScreenOnlyCreativeAndAnEmptyClickPath) {
  // No icon but a screen picture selects the image-only form. The click path is empty, so a tap on
  // the banner is neither reported nor opened.
  world.Init(Scenario({Queue(0, {Cross("", "/s.png", "")})}));
  world.Run(0.3);
  world.ads().BannerShow();
  ASSERT_NE(LayoutBanner::mi_this, nullptr);
  EXPECT_TRUE(LayoutBanner::mi_this->imageOnlyForm());
  Tap({0, -0.9f});
  EXPECT_EQ(world.net.Count("ETClick"), 0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(AdLayouts, ClickAddressesThatAreNotWebAddressesAreNotOpened) {
  // An address is refused for its scheme or for a character such as a space or line break. An
  // already escaped space, %20, passes through unchanged.
  struct Case {
    const char* base;
    const char* path;
    const char* url;  // "" when refused
  } cases[] = {
      {"http://127.0.0.1:47180/click/", "puppy", "http://127.0.0.1:47180/click/puppy"},
      {"https://ads.example.org/c/", "a%20b?x=1", "https://ads.example.org/c/a%20b?x=1"},
      {"http://127.0.0.1:47180/click/", "", ""},
      {"http://127.0.0.1:47180/click/", "a b", ""},
      {"http://127.0.0.1:47180/click/", "x\n--flag", ""},
      {"javascript:", "alert(1)", ""},
      {"file:///etc/", "passwd", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + c.path);
    LayoutAdUnits::m_domenUrlClick = c.base;
    EXPECT_EQ(LayoutAdUnits::ClickAddress(c.path), c.url);
  }
  // The server's base replaces the built-in one only when it is given.
  LayoutAdUnits::SetUrlDomins("https://click.example.org/");
  // An empty base must leave the one set just before in place.
  LayoutAdUnits::SetUrlDomins("");
  EXPECT_EQ(LayoutAdUnits::m_domenUrlClick, "https://click.example.org/");
}

TEST_F(AdLayouts, TheInterstitialOffersItsCloseButtonAfterThreeSecondsAndClosing) {
  world.Init(Scenario({Queue(1, {Cross("/i.png", "/s.png", "puppy")})}));
  world.Run(0.3);
  ASSERT_EQ(world.ads().IsInterstitialReady(), EAdUnitStatus::_READY);
  // -1 stands for "callback not called yet", so an early or missing call shows up as a wrong
  // value.
  int closed = -1;
  world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  ASSERT_NE(LayoutInterstitial::mi_this, nullptr);
  LayoutInterstitial& inter = *LayoutInterstitial::mi_this;
  EXPECT_TRUE(inter.showing());
  EXPECT_EQ(inter.title(), "Bubble Bakery");
  EXPECT_EQ(inter.timerText(), "3");
  EXPECT_FALSE(inter.closeOffered());
  EXPECT_TRUE(root->fullDarkScreen());

  // The position is available before the button is offered, so the same point can be tapped during
  // the countdown and again after it.
  const engine::Vec3 close = inter.closeButtonPosition();
  Tap({close.x, close.y});  // during the countdown: nothing
  EXPECT_EQ(closed, -1);
  // The countdown text rounds up: with 1 second gone it reads 2. The runs then reach about 2.5
  // seconds, still closed to the player, and about 3, when the button appears and the text
  // empties.
  world.Run(1.0, 0.25);
  EXPECT_EQ(inter.timerText(), "2");
  world.Run(1.5, 0.25);
  EXPECT_FALSE(inter.closeOffered());
  world.Run(0.5, 0.25);
  EXPECT_TRUE(inter.closeOffered());
  EXPECT_EQ(inter.timerText(), "");

  Tap({close.x, close.y});
  EXPECT_EQ(closed, static_cast<int>(EAdUnitStatus::_SHOWED));
  EXPECT_FALSE(inter.showing());
  EXPECT_FALSE(root->fullDarkScreen());
  EXPECT_FALSE(AdsScreen::fullTouchBlocker());
}

TEST_F(AdLayouts, AnOwnRewardedVideoCountsFiveSecondsAndRewardsWhenClosed) {
  world.Init(Scenario({Queue(2, {Cross("/i.png", "/s.png", "garden")})}));
  world.Run(0.3);
  ASSERT_EQ(world.ads().RewardIsReady(), EAdUnitStatus::_READY);
  std::string got;
  // The callback's three arguments are joined into one string, so a single comparison checks the
  // reward flag, the key and the value.
  world.ads().RewardShowIgnore(
      [&](bool f, const std::string& k, const std::string& v) { got = (f ? "yes " : "no ") + k + v; },
      "coins", "5");
  ASSERT_NE(Zelk::SDK::UI::LayoutReward::mi_this, nullptr);
  Zelk::SDK::UI::LayoutReward& reward = *Zelk::SDK::UI::LayoutReward::mi_this;
  EXPECT_TRUE(reward.showing());
  EXPECT_EQ(reward.timerText(), "5");
  // 4.5 seconds is short of the five-second countdown; the next run brings it to 5.25, just past
  // it.
  world.Run(4.5, 0.25);
  EXPECT_FALSE(reward.closeOffered());
  world.Run(0.75, 0.25);
  ASSERT_TRUE(reward.closeOffered());
  const engine::Vec3 close = reward.closeButtonPosition();
  Tap({close.x, close.y});
  EXPECT_EQ(got, "yes coins5");
  // The final 1 marks a reward shown through the call that ignores the limits.
  EXPECT_EQ(world.net.Count("ETReward 0 2 5 bakery 1"), 1);
  EXPECT_FALSE(reward.showing());
  EXPECT_FALSE(AdsScreen::fullTouchBlocker());
}

TEST_F(AdLayouts, TheBackgroundStripFollowsTheFacade) {
  // No ads are queued at all: the strip exists from installation and obeys the facade without a
  // banner.
  world.Init(Scenario({}));
  ASSERT_NE(LayoutBannerFon::mi_this, nullptr);
  LayoutBannerFon& fon = *LayoutBannerFon::mi_this;
  EXPECT_FALSE(fon.shown());
  world.ads().BannerSetFon(true);
  EXPECT_TRUE(fon.shown());
  // Twice the distance from the centre to the left edge, so the strip spans the whole view.
  EXPECT_NEAR(fon.size().x, -2 * root->xLeft(), 1e-4);
  world.ads().BannerSetFon(false);
  EXPECT_FALSE(fon.shown());
}

}  // namespace
