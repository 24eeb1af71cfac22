// The desktop plugin's simulated ads end to end, through the bridge: loads and their failures, the test
// interstitial drawn and closed by a tap, the rewarded video's countdown and reward, the banner strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "framework/core/client.h"
#include "framework/core/client_ad_unit_type.h"
#include "framework/core/test_ad_view.h"
#include "framework_env.h"
#include "recorders.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using framework_test::CenterRecorder;
using framework_test::EnvOptions;
using framework_test::FrameworkEnv;
using framework_test::UnitRecorder;
using testing_support::Near;
using Zelk::SDK::Platforms::AdUnitKind;
using Zelk::SDK::Platforms::Client;
using Zelk::SDK::Platforms::ClientAdUnitType;
using Zelk::SDK::Platforms::LayoutTestAd;
using Zelk::SDK::Platforms::TestAdColors;
using Zelk::SDK::Platforms::TestAdView;
using Strings = std::vector<std::string>;

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr int kAdMob = 3;

// Turns each 0..1 channel into a byte, rounding to nearest: 0.5 gives 127.5 + 0.5, so 128. The
// input's alpha is dropped and 255 written, because the screen pixels compared with it are opaque.
engine::Rgba8 Bytes(engine::Color c) {
  auto b = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), 255};
}
// `c` drawn at its alpha over the black background.
engine::Rgba8 OverBlack(engine::Color c) {
  // With black behind, blending leaves just channel times alpha: a channel of 0.5 at alpha 0.5
  // becomes 0.25, byte 64.
  return Bytes({c.r * c.a, c.g * c.a, c.b * c.a, 1});
}

// The zero load delay lets one frame be enough for a load to be answered. The tests below count
// their seconds against the 3 s close delay and the 2 s reward set here.
EnvOptions Rendered() {
  EnvOptions o;
  o.render = true;
  o.width = kWidth;
  o.height = kHeight;
  o.settings.loadDelay = 0;
  o.settings.interstitialCloseDelay = 3;
  o.settings.rewardSeconds = 2;
  return o;
}

// Member order matters: the recorders are built before the client and unit that hold pointers to
// them, and destruction runs the other way, so the environment and its directory go last.
struct AdsTest : ::testing::Test {
  testing_support::TempDir dir;
  FrameworkEnv env{dir.Path(), Rendered()};
  CenterRecorder center;
  Client client{&center, false, Zelk::EContentRating::_CHILDREN};
  UnitRecorder owner;
  ClientAdUnitType unit{&owner};

  // Without a started network, Load would be answered with "Failed 6", as LoadAnswers shows, and
  // Show would return false.
  void SetUp() override { client.AddNetworkInit(kAdMob, "test-app"); }

  // Loads and shows an ad of `kind`; true once it is on screen and drawn.
  bool Show(AdUnitKind kind) {
    const bool made = kind == AdUnitKind::Banner         ? unit.CreateBanner(kAdMob, Zelk::EGravity::BOTTOM)
                      : kind == AdUnitKind::Interstitial ? unit.CreateInterstitial(kAdMob)
                                                         : unit.CreateReward(kAdMob);
    if (!made) return false;
    unit.Load("test-unit", 2);
    env.Step();
    unit.Show();
    env.Step(2);  // the answer arrives, then the view draws
    // The whole list is compared, so an extra, missing or reordered event also counts as not
    // shown.
    return owner.calls == Strings{"Loaded", "Showing"};
  }
  // Looked up afresh on each call, since closing the ad removes the view; null when no ad is on
  // screen.
  TestAdView* View() { return env.engine().scene().FindObjectOfType<TestAdView>(); }
  engine::Rgba8 Pixel(engine::Vec2 p) {
    return env.headless().Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Converts seconds to 1/60 s frames. The added half rounds, so a product that lands just under a
  // whole number (4.9 * 60, meant as 294) doesn't lose a frame to the cast.
  void Seconds(double s) { env.Step(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(AdsTest, LoadAnswers) {
  // The rows that reach other checks use price levels 0, 1 and 2, so each valid level is accepted
  // somewhere; 3 is the first one outside the range.
  struct Case {
    const char* name;
    double fillRate;
    const char* id;
    int price;
    bool startNetwork;
    const char* answer;
  } cases[] = {
      {"fill", 1, "u", 2, true, "Loaded"},
      {"no fill", 0, "u", 0, true, "Failed 3 no fill"},
      {"empty id", 1, "", 1, true, "Failed 1 the ad unit id is empty"},
      {"price", 1, "u", 3, true, "Failed 8 price level 3 is not 0, 1 or 2"},
      {"network", 1, "u", 2, false, "Failed 6 the network was not started (AddNetworkInit)"},
  };
  testing_support::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir data;
    EnvOptions o;
    o.settings.loadDelay = 0.5;
    o.settings.fillRate = c.fillRate;
    FrameworkEnv quiet(data.Path(), o);
    CenterRecorder heard;
    Client bridge(&heard, false, Zelk::EContentRating::_CHILDREN);
    if (c.startNetwork) bridge.AddNetworkInit(kAdMob, "app");
    UnitRecorder recorder;
    ClientAdUnitType ad(&recorder);
    ASSERT_TRUE(ad.CreateInterstitial(kAdMob));
    ad.Load(c.id, c.price);
    // Two steps of 0.25 s add up to exactly the 0.5 s delay. Refusals such as the empty id wait
    // for it too, instead of being answered inside Load.
    quiet.Step(1, 0.25);
    EXPECT_TRUE(recorder.calls.empty());  // the load delay has not passed
    quiet.Step(1, 0.25);
    EXPECT_EQ(recorder.calls, (Strings{c.answer}));
  }
}

TEST_F(AdsTest, InterstitialIsDrawnAndItsCloseButtonClosesIt) {
  ASSERT_TRUE(Show(AdUnitKind::Interstitial));
  // The layout is computed with the screen size the view draws at, so taps and pixel samples
  // follow the layout and aren't fixed coordinates.
  const auto l = LayoutTestAd(AdUnitKind::Interstitial, 0, {kWidth, kHeight}, 0.1f);
  const engine::Vec2 panel{l.panel.x + 10, l.panel.y + l.panel.height * 0.9f};
  // Sampled at 90% of the button's height instead of its centre, so that something drawn in the
  // middle doesn't decide the colour. The panel point above is chosen the same way.
  const engine::Vec2 button{l.close.center().x, l.close.center().y + l.close.height * 0.4f};
  EXPECT_TRUE(Near(Pixel({5, 5}), OverBlack(TestAdColors::Backdrop())));
  EXPECT_TRUE(Near(Pixel(panel), Bytes(TestAdColors::Interstitial())));
  EXPECT_TRUE(Near(Pixel(button), Bytes(TestAdColors::Wait())));

  // Not closable yet: a tap on the button does nothing.
  env.Tap(l.close.center());
  env.Step(2);
  // The early tap isn't reported as a click on the ad either.
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing"}));
  ASSERT_NE(View(), nullptr);

  Seconds(3);
  ASSERT_TRUE(View()->closable());
  EXPECT_TRUE(Near(Pixel(button), Bytes(TestAdColors::Close())));
  env.Tap(l.close.center());
  env.Step(2);
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Closed", "Destroy"}));
  EXPECT_EQ(View(), nullptr);
  EXPECT_TRUE(Near(Pixel(panel), {0, 0, 0, 255}));
}

TEST_F(AdsTest, InterstitialIsClosableWithinFiveSeconds) {
  // Changed on the running plugin before the ad is shown. Thirty seconds are asked for, yet the ad
  // must become closable after five.
  env.plugin().settings().interstitialCloseDelay = 30;
  ASSERT_TRUE(Show(AdUnitKind::Interstitial));
  // 294 frames here plus the two inside Show make at most 296, about 4.93 s; the 12 frames that
  // follow take it past 5 s.
  Seconds(4.9);
  EXPECT_FALSE(View()->closable());
  Seconds(0.2);
  EXPECT_TRUE(View()->closable());
}

TEST_F(AdsTest, TappingTheAdReportsOneClick) {
  ASSERT_TRUE(Show(AdUnitKind::Interstitial));
  const auto l = LayoutTestAd(AdUnitKind::Interstitial, 0, {kWidth, kHeight}, 0.1f);
  env.Tap(l.panel.center());
  env.Tap(l.panel.center());
  env.Step(2);
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Clicked"}));
}

TEST_F(AdsTest, RewardedVideoPaysAfterItsCountdown) {
  ASSERT_TRUE(Show(AdUnitKind::Reward));
  const auto l = LayoutTestAd(AdUnitKind::Reward, 0, {kWidth, kHeight}, 0.1f);
  EXPECT_TRUE(
      Near(Pixel({l.panel.x + 10, l.panel.y + l.panel.height * 0.9f}), Bytes(TestAdColors::Reward())));
  // 114 of the 120 countdown frames: with about a tenth of a second left, the countdown still
  // reads 1.
  Seconds(1.9);
  EXPECT_EQ(View()->countdown(), 1);
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing"}));
  Seconds(0.2);
  // One more frame for the reward to reach the owner, as answers arrive through the bridge after
  // the view has acted.
  env.Step();
  // The reward is reported while the ad is still open; closing it afterwards adds no second one.
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Rewarded"}));
  EXPECT_TRUE(Near(Pixel(l.progress.center()), Bytes(TestAdColors::Bar())));  // the time bar is full
  env.Tap(l.close.center());
  env.Step(2);
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Rewarded", "Closed", "Destroy"}));
}

TEST_F(AdsTest, RewardedVideoClosedEarlyPaysNothing) {
  ASSERT_TRUE(Show(AdUnitKind::Reward));
  const auto l = LayoutTestAd(AdUnitKind::Reward, 0, {kWidth, kHeight}, 0.1f);
  Seconds(1);
  env.Tap(l.close.center());
  // Runs well past the 2 s countdown, so a reward that came late, after the close, would be
  // caught.
  Seconds(3);
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Closed", "Destroy"}));
}

TEST_F(AdsTest, BannerStripFollowsGravityHideAndShow) {
  ASSERT_TRUE(Show(AdUnitKind::Banner));
  // Screen y grows downwards, so the bottom point has the larger y.
  const engine::Vec2 bottom{10, kHeight - 12}, top{10, 12};
  EXPECT_TRUE(Near(Pixel(bottom), Bytes(TestAdColors::Strip())));
  EXPECT_TRUE(Near(Pixel(top), {0, 0, 0, 255}));

  unit.SetGravity(Zelk::EGravity::TOP);
  env.Step();
  EXPECT_TRUE(Near(Pixel(top), Bytes(TestAdColors::Strip())));
  EXPECT_TRUE(Near(Pixel(bottom), {0, 0, 0, 255}));

  unit.Hide();
  env.Step();
  EXPECT_TRUE(Near(Pixel(top), {0, 0, 0, 255}));
  unit.Show();
  env.Step(2);
  EXPECT_TRUE(Near(Pixel(top), Bytes(TestAdColors::Strip())));
  env.Tap(top);
  env.Step(2);
  // Hide reports nothing, while the second Show reports "Showing" again without another load.
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Showing", "Clicked"}));

  unit.Destroy();  // not answered: the owner asked for it
  env.Step(2);
  EXPECT_TRUE(Near(Pixel(top), {0, 0, 0, 255}));
  EXPECT_EQ(owner.calls.size(), 4u);
}

TEST_F(AdsTest, PhotosNeverShowTheTestAds) {
  ASSERT_TRUE(Show(AdUnitKind::Banner));
  auto target = engine::Texture::CreateTarget(kWidth / 2, kHeight / 2);
  ASSERT_TRUE(target);
  ASSERT_TRUE(env.headless().render().RenderToTexture(env.headless().camera(), *target));
  const auto pixels = target->ReadPixels();
  ASSERT_TRUE(pixels);
  // The target is half the screen's size, so (5, 114) here matches (10, 228) on screen, a point
  // inside the bottom strip. Black there means the strip was left out.
  EXPECT_TRUE(Near(pixels->At(5, kHeight / 2 - 6), {0, 0, 0, 255}));
}

}  // namespace

namespace {

// Swipes, drags and long presses across each kind of simulated ad are never clicks; a quick tap is.
TEST(SimulatedAdTouches, OnlyADeliberateTapOnTheAdClicksIt) {
  struct Drag {
    const char* name;
    engine::Vec2 from, to;  // shares of the ad's panel (0..1 each way); outside it below 0 or above 1
    int frames;             // from down to up
    bool clicks;
  } drags[] = {
      {"tap", {0.3f, 0.6f}, {0.3f, 0.6f}, 3, true},
      {"swipe along the ad", {0.1f, 0.6f}, {0.8f, 0.6f}, 20, false},
      {"slow drag on the ad", {0.3f, 0.6f}, {0.5f, 0.7f}, 60, false},
      {"from outside onto the ad", {0.3f, -2.0f}, {0.3f, 0.6f}, 20, false},
      {"from the ad out", {0.3f, 0.6f}, {0.3f, -2.0f}, 20, false},
      {"long press", {0.3f, 0.6f}, {0.3f, 0.6f}, 90, false},
  };
  for (const AdUnitKind kind : {AdUnitKind::Banner, AdUnitKind::Interstitial, AdUnitKind::Reward}) {
    // Each pair of kind and gesture gets its own environment, so no click or touch carries over
    // into the next.
    for (const Drag& d : drags) {
      SCOPED_TRACE(std::string(Zelk::SDK::Platforms::AdUnitKindName(kind)) + ": " + d.name);
      testing_support::TempDir data;
      FrameworkEnv env{data.Path(), Rendered()};
      CenterRecorder center;
      Client client{&center, false, Zelk::EContentRating::_CHILDREN};
      client.AddNetworkInit(kAdMob, "test-app");
      UnitRecorder owner;
      ClientAdUnitType unit{&owner};
      ASSERT_TRUE(kind == AdUnitKind::Banner         ? unit.CreateBanner(kAdMob, Zelk::EGravity::TOP)
                  : kind == AdUnitKind::Interstitial ? unit.CreateInterstitial(kAdMob)
                                                     : unit.CreateReward(kAdMob));
      unit.Load("test-unit", 2);
      env.Step();
      unit.Show();
      env.Step(2);
      const auto l = LayoutTestAd(kind, 0, {kWidth, kHeight}, 0.1f);
      // A negative y is just a marker for "outside"; its size isn't used. It gives (160, 144) for
      // the banner and (4, 236) for the cards.
      const auto at = [&](engine::Vec2 share) {
        // Outside the panel: the middle of the screen's free part (below a top banner, or the corner of
        // a card's backdrop); the backdrop is not the ad.
        if (share.y < 0)
          return kind == AdUnitKind::Banner ? engine::Vec2{kWidth / 2.0f, kHeight * 0.6f}
                                            : engine::Vec2{4, kHeight - 4.0f};
        return engine::Vec2{l.panel.x + share.x * l.panel.width, l.panel.y + share.y * l.panel.height};
      };
      const engine::Vec2 from = at(d.from), to = at(d.to);
      engine::Input::InjectTouch(0, engine::TouchAction::Down, from);
      env.Step();
      // Sends one move per frame, each a further 1/frames of the way: a 20-frame swipe makes 19
      // moves and lifts at the end point. The tap also gets moves, of zero length, which must not
      // spoil it. Its 3 frames last 0.05 s, the long press's 90 last 1.5 s.
      for (int i = 1; i < d.frames; ++i) {
        engine::Input::InjectTouch(0, engine::TouchAction::Move, from + (to - from) * (float(i) / d.frames));
        env.Step();
      }
      engine::Input::InjectTouch(0, engine::TouchAction::Up, to);
      env.Step(2);
      EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "Clicked"), d.clicks ? 1 : 0);
    }
  }
}

}  // namespace
