// Every full-screen ad (own interstitial, own rewarded, the simulated network's interstitial and
// rewarded video) offers its close control within five seconds, and a tap on it ends the ad and is
// never a click, whatever the screen's shape, wide or upright.
#include <gtest/gtest.h>

#include "ads_world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/core/test_ad_view.h"
#include "framework/ui/layout_ad_units.h"
#include "framework/ui/layout_interstitial.h"
#include "framework/ui/layouts.h"
#include "support/log_capture.h"

namespace {

using namespace Zelk::SDK::Ads;
using engine::Vec2;
using Zelk::SDK::Platforms::AdUnitKind;
using Zelk::SDK::UI::LayoutAdUnits;
using Zelk::SDK::UI::LayoutInterstitial;
using Zelk::SDK::UI::LayoutReward;
using Zelk::SDK::UI::Layouts;

// Has to equal the image address that the world's constructor sets, because the recorder looks up
// pictures by their full address.
constexpr const char* kImages = "http://127.0.0.1:18080/img";

enum class Kind { OwnInterstitial, OwnReward, NetworkInterstitial, NetworkReward };

const char* Name(Kind k) {
  switch (k) {
    case Kind::OwnInterstitial:
      return "own interstitial";
    case Kind::OwnReward:
      return "own rewarded";
    case Kind::NetworkInterstitial:
      return "network interstitial";
    case Kind::NetworkReward:
      return "network rewarded";
  }
  return "";
}

bool Own(Kind k) {
  return k == Kind::OwnInterstitial || k == Kind::OwnReward;
}
bool Reward(Kind k) {
  return k == Kind::OwnReward || k == Kind::NetworkReward;
}

// An outside rule is for network 3 with a limit of 1. The own rule has one block, whose two
// picture paths are the ones `Screen` marks as downloadable.
std::string RuleFor(Kind k) {
  if (!Own(k)) return ads_test::Rule(3, 0, 1);
  return R"({"U":5,"A":0,"L":1,"S":20,"P":0,"B":[{"Y":"bakery","C":"bakery","S":"/s.png","I":"/i.png","T":"Bubble Bakery","D":"Bake"}]})";
}

// The world with the own-ad layouts on a screen of `width` x `height` pixels.
struct Screen {
  // The layouts are installed here, before the test hands over a scenario with `Init`, so they are
  // in place when an own ad is shown.
  explicit Screen(int width, int height) : world(Options(width, height)) {
    world.env().engine().EmplaceSystem<engine::Physics2DSystem>();
    Layouts& root = world.env().engine().scene().CreateObject("Layouts").AddComponent<Layouts>();
    root.Layouts_Init();
    Zelk::SDK::UI::InstallAdLayouts(root);
    for (const char* f : {"/i.png", "/s.png"}) world.net.images[std::string(kImages) + f] = true;
    // Stands in for opening a page, so a tap that did count as a click would stay inside the test.
    LayoutAdUnits::mDL_openUrl = [](std::string_view) { return true; };
  }
  // Both values are static and would reach the next `Screen`. The body runs before `world` is
  // destroyed, so they are put back while the layouts still exist.
  ~Screen() {
    LayoutAdUnits::mDL_openUrl = nullptr;
    Layouts::me_screenOrientation = 5;
  }
  // Static because it is called in the initializer list, before `world` exists. Rendering is on
  // since the test needs a real screen size and camera.
  static ads_test::WorldOptions Options(int width, int height) {
    ads_test::WorldOptions o;
    o.env.render = true;
    o.env.width = width;
    o.env.height = height;
    o.env.settings.interstitialCloseDelay = 5;
    o.env.settings.rewardSeconds = 3;
    return o;
  }
  // The close control's screen point, when it is offered.
  std::optional<Vec2> ClosePoint(Kind k) {
    // An own ad's button has a world position, which the layouts' camera turns into screen pixels;
    // the simulated network's view already gives a screen point. Either way the result is empty
    // while the control is missing or not yet offered.
    if (Own(k)) {
      LayoutInterstitial* own = Reward(k) ? LayoutReward::mi_this : LayoutInterstitial::mi_this;
      if (!own || !own->closeOffered()) return std::nullopt;
      const engine::Vec3 s = Layouts::mi_this->camera()->WorldToScreen(own->closeButtonPosition());
      return Vec2{s.x, s.y};
    }
    auto* view = world.env().engine().scene().FindObjectOfType<Zelk::SDK::Platforms::TestAdView>();
    if (!view || !view->closable()) return std::nullopt;
    return view->layout().close.center();
  }
  ads_test::AdsWorld world;
};

TEST(FullScreenAdClose, TheCloseControlTakesTheTapOnEveryScreenShape) {
  testing_support::LogCapture log;
  // Each width is the ratio times the height of 180, as in 180 * 16 / 9 = 320. The upright pass
  // swaps the sides to 180x320, so four shapes, two directions and four kinds make 32 runs.
  const Vec2 shapes[] = {{320, 180}, {390, 180}, {240, 180}, {288, 180}};  // 16:9, 19.5:9, 4:3, 16:10
  for (const Vec2 shape : shapes) {
    for (const bool upright : {false, true}) {
      for (const Kind kind :
           {Kind::OwnInterstitial, Kind::OwnReward, Kind::NetworkInterstitial, Kind::NetworkReward}) {
        const int w = static_cast<int>(upright ? shape.y : shape.x),
                  h = static_cast<int>(upright ? shape.x : shape.y);
        SCOPED_TRACE(std::string(Name(kind)) + " on " + std::to_string(w) + "x" + std::to_string(h));
        // A new world for each run, so the click count starts at zero and no earlier ad is left on
        // the screen.
        Screen screen(w, h);
        ads_test::AdsWorld& world = screen.world;
        // The queue's ad type must fit the kind, 2 for rewarded and 1 for interstitial, or the
        // readiness check below would look at a type without rules.
        world.Init(ads_test::Scenario({ads_test::Queue(Reward(kind) ? 2 : 1, {RuleFor(kind)})}));
        // Longer than the default load delay of 1, so the simulated ad has had time to load.
        world.Run(1.5);
        bool ended = false;
        if (Reward(kind)) {
          ASSERT_EQ(world.ads().RewardIsReady(), EAdUnitStatus::_READY);
          world.ads().RewardShowIgnore([&](bool, const std::string&, const std::string&) { ended = true; },
                                       "", "");
        } else {
          ASSERT_EQ(world.ads().IsInterstitialReady(), EAdUnitStatus::_READY);
          world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus) { ended = true; });
        }
        ASSERT_TRUE(AdsScreen::fullTouchBlocker());
        // 102 frames of 0.05, a little more than the interstitial's close delay of 5, so the check
        // does not sit on the exact moment the control appears.
        world.Run(5.1, 0.05);
        const std::optional<Vec2> close = screen.ClosePoint(kind);
        ASSERT_TRUE(close.has_value()) << "no close control after 5 s";
        world.env().Tap(*close);
        // A few frames for the tap to be handled and the end of the ad to reach the callback.
        world.env().Step(3);
        EXPECT_TRUE(ended);
        // The blocker has to be gone too, otherwise the game would stay untouchable after the ad.
        EXPECT_FALSE(AdsScreen::fullTouchBlocker());
        EXPECT_EQ(world.net.Count("ETClick"), 0);
      }
    }
  }
}

}  // namespace
