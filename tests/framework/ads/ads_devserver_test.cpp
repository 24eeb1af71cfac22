// The ads end to end against our own devserver on 127.0.0.1 and the desktop plugin's simulated networks:
// the scenario of "/init" schedules an own banner and interstitial whose pictures come from the server,
// every showing reaches the ad event server, and a picture that does not download fails over to the
// simulated AdMob network. Real HTTP, so each wait is bounded in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ads_world.h"
#include "engine/net/http_system.h"
#include "framework/ads/duvorev.h"
#include "framework/ads/own_ad_loader.h"
#include "framework/ads/scenario_banner.h"
#include "framework/ads/scenario_interstitial.h"
#include "framework/core/center.h"
#include "framework/core/db_local.h"
#include "framework/net/build_config.h"
#include "framework/net/net_request.h"
#include "support/log_capture.h"
#include "tools/devserver/dev_server.h"

namespace {

using namespace Zelk::SDK::Ads;
using devserver::Fault;
using devserver::Route;
using Zelk::SDK::Net::BuildConfig;
using Zelk::SDK::Net::NetRequest;

class AdsAgainstDevServer : public ::testing::Test {
 protected:
  AdsAgainstDevServer() : server(AnyPort()), world(Options()) {
    world.env().engine().EmplaceSystem<engine::HttpSystem>();
    BuildConfig::SetServerOverride(server.Url());
    BuildConfig::SetRequestTimeoutMs(3000);
    NetRequest::Create(world.ads(), "?id=test&token=secret");
    imageBase = LoaderAdUnit::m_domenUrlImage;
  }
  // The world (and its HTTP connections) goes before the server, which then stops at once.
  ~AdsAgainstDevServer() override {
    NetRequest::Reset();
    BuildConfig::SetServerOverride("");
    LoaderAdUnit::m_domenUrlImage = imageBase;
  }
  static devserver::Options AnyPort() {
    devserver::Options o;
    o.port = 0;
    return o;
  }
  static ads_test::WorldOptions Options() {
    ads_test::WorldOptions o;
    o.recorder = false;
    o.settings.m_isFacebook = o.settings.m_isUnityAds = false;
    o.settings.m_rewardIsUse = false;
    o.env.settings.loadDelay = 0.2;
    return o;
  }
  // Steps frames (the clocks moving along) until `done`, for at most `seconds` of real time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      world.Run(0.05, 0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // The ad events of kind `path` ("/api/ETShow") as "network type rule ad-id" lines.
  std::vector<std::string> Events(const std::string& path) const {
    std::vector<std::string> out;
    for (const devserver::Record& r : server.Records(Route::AdEvent)) {
      if (r.path != path) continue;
      out.push_back(r.Field("AdNetworkId") + " " + r.Field("AdTypeId") + " " + r.Field("RuleId") + " " +
                    r.Field("ZelkAdId") + r.Field("ErrorType"));
    }
    return out;
  }
  void Start() {
    Zelk::SDK::Center::mc_this->Starting();
    ASSERT_TRUE(RunUntil([this] { return world.ready(); }));
  }

  devserver::DevServer server;
  ads_test::AdsWorld world;
  std::string imageBase;
  testing_support::LogCapture log;
};

TEST(OwnAdImages, WithoutAnAnsweredAddressTheyComeFromTheConfiguredServer) {
  const std::string kept = LoaderAdUnit::m_domenUrlImage;
  LoaderAdUnit::m_domenUrlImage.clear();
  BuildConfig::SetServerOverride("http://127.0.0.1:5555");
  EXPECT_EQ(LoaderAdUnit::f_ImageBase(), "http://127.0.0.1:5555/img");
  LoaderAdUnit::m_domenUrlImage = "http://127.0.0.1:5555/pictures/";
  EXPECT_EQ(LoaderAdUnit::f_ImageBase(), "http://127.0.0.1:5555/pictures/");
  BuildConfig::SetServerOverride("");
  LoaderAdUnit::m_domenUrlImage = kept;
}

TEST_F(AdsAgainstDevServer, TheServersScenarioShowsOwnAdsAndReportsThem) {
  ASSERT_TRUE(server.ok());
  Start();
  EXPECT_TRUE(Duvorev::mi_this->isInitDone());
  EXPECT_EQ(LoaderAdUnit::m_domenUrlImage, server.Url() + "/img/");
  ASSERT_NE(ScenarioBanner::mc_this, nullptr);

  // The banner's first rule is an own screen-only banner; the interstitial's an own card.
  world.ads().BannerShow();
  ASSERT_TRUE(RunUntil([this] { return !Events("/api/ETShow").empty(); }));
  EXPECT_EQ(Events("/api/ETShow"), (std::vector<std::string>{"0 0 101 bubble-bakery-banner"}));
  ASSERT_TRUE(RunUntil([] { return ScenarioInterstitial::mc_this->IsReady() == EAdUnitStatus::_READY; }));
  int closed = -1;
  world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  ExampleAdUnit* card = ScenarioInterstitial::mc_this->unit(EAdNetworkType::_CROSS_PROMOTION);
  ASSERT_NE(card, nullptr);
  card->OnClicked();
  card->OnClosed();
  card->OnDestroy();
  EXPECT_EQ(closed, static_cast<int>(EAdUnitStatus::_SHOWED));
  ASSERT_TRUE(
      RunUntil([this] { return Events("/api/ETClick").size() == 1 && Events("/api/ETShow").size() == 2; }));
  EXPECT_EQ(Events("/api/ETShow")[1], "0 1 201 puppy-parade-full");
  EXPECT_EQ(Events("/api/ETClick"), (std::vector<std::string>{"0 1 201 puppy-parade-full"}));
  EXPECT_GE(server.Count(Route::Image), 3u);
}

TEST_F(AdsAgainstDevServer, APictureThatIsNotAnImageFailsOverToTheSimulatedNetwork) {
  ASSERT_TRUE(server.ok());
  server.SetFault(Route::Image, Fault::NotAnImage);
  Start();
  world.ads().BannerShow();
  // The own banner fails with "no screen-only picture" (reported), then AdMob's simulated banner shows.
  auto failed = [this](const std::string& line) {
    const std::vector<std::string> got = Events("/api/ETLoadFailed");
    return std::find(got.begin(), got.end(), line) != got.end();
  };
  ASSERT_TRUE(RunUntil([&] { return failed("0 0  bubble-bakery-banner103"); }));
  // The interstitial's own card cannot load its icon either.
  ASSERT_TRUE(RunUntil([&] { return failed("0 1  puppy-parade-full101"); }));
  ASSERT_TRUE(RunUntil([] {
    return ScenarioBanner::mc_this->loader().current() &&
           ScenarioBanner::mc_this->loader().current()->network() == EAdNetworkType::_ADMOB &&
           ScenarioBanner::mc_this->loader().current()->status() == EAdUnitStatus::_READY;
  }));
  EXPECT_TRUE(world.env().plugin().NetworkStarted(EAdNetworkType::_ADMOB));
}

TEST_F(AdsAgainstDevServer, AServerThatIsDownLeavesTheDefaultRulesAndAPlayableGame) {
  server.Stop();
  Start();
  EXPECT_FALSE(Duvorev::mi_this->isInitDone());
  // The stored default rules: AdMob's simulated ads.
  ASSERT_TRUE(RunUntil([] { return ScenarioInterstitial::mc_this->IsReady() == EAdUnitStatus::_READY; }));
  int closed = -1;
  world.ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { closed = static_cast<int>(s); });
  EXPECT_TRUE(AdsScreen::fullTouchBlocker());
  // Nobody closes the test ad: it is ended by the bound and the game gets its answer.
  world.Run(ScenarioInterstitial::kMaxShowSeconds + 1, 0.5);
  EXPECT_EQ(closed, static_cast<int>(EAdUnitStatus::_SHOWED));
  EXPECT_FALSE(AdsScreen::fullTouchBlocker());
}

}  // namespace
