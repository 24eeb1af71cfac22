// The bridge between the framework and a native plugin (Client, ClientAdUnitType) against a fake plugin:
// calls passed on, answers checked (garbage and answers nobody asked for are logged and ignored), and
// answers from another thread moved to the main thread.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/client.h"
#include "framework/core/client_ad_unit_type.h"
#include "framework_env.h"
#include "recorders.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using framework_test::CenterRecorder;
using framework_test::FakePlugin;
using framework_test::UnitRecorder;
using Zelk::SDK::Platforms::Client;
using Zelk::SDK::Platforms::ClientAdUnitType;
using Zelk::SDK::Platforms::IOnClient;
using Strings = std::vector<std::string>;

namespace {

// The tests set Client and ClientAdUnitType between a FakePlugin, which writes down the calls that
// reach it, and recorders, which write down the answers that get through. A test calls the
// wrapper, then plays the plugin by calling the callback interfaces the fake has kept
// (plugin.client, plugin.unit), and compares the recorded strings in order. Answers that are
// dropped show up only as counted log lines. The environment is set up without a plugin of its
// own, and the fake is registered before a Client is built, because a Client built with no plugin
// registered does nothing.
struct BridgeTest : ::testing::Test {
  testing_support::TempDir dir;
  framework_test::FrameworkEnv env{dir.Path(), {.plugin = false}};
  FakePlugin& plugin = env.engine().EmplaceSystem<FakePlugin>();
  CenterRecorder center;
  testing_support::LogCapture log;
};

TEST_F(BridgeTest, ClientPassesCallsOnAndRefusesBadOnes) {
  Client client(&center, true, Zelk::EContentRating::_CHILDREN);
  ASSERT_EQ(Client::mi_this, &client);
  client.GetClientID();
  client.ChangeOrientation(0);
  client.ChangeOrientation(6);
  client.ChangeOrientation(4);
  client.GetInstallRefferer(7);
  client.GetInstallRefferer(1);
  client.AddNetworkInit(3, "app-1");
  // Orientations 0 and 6 and the referrer argument 7 never reach the plugin. Each refusal logs one
  // line, which makes the three counted below.
  EXPECT_EQ(plugin.calls, (Strings{"GetClientID", "ChangeOrientation 4", "GetInstallRefferer 1",
                                   "AddNetworkInit 3 app-1"}));
  EXPECT_EQ(log.Count("ignored"), 3);

  // A height that is negative, NaN or infinite becomes 0, so layout code never has to deal with
  // it; 50 comes through unchanged.
  for (float raw : {50.0f, -5.0f, NAN, INFINITY}) {
    plugin.ads->bannerHeight = raw;
    EXPECT_EQ(client.BannerGetHeight(), raw == 50.0f ? 50.0f : 0.0f) << raw;
  }
}

TEST_F(BridgeTest, GarbageAnswersAreIgnored) {
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  // The requests come first so that the client ID, referrer and orientation answers below are
  // refused for their content and not because nobody asked.
  client.GetClientID();
  client.GetInstallRefferer(0);
  client.ChangeOrientation(1);
  IOnClient& from = *plugin.client;
  const std::string longId(129, 'a');
  // Each entry spoils one value and leaves the rest good, so a check that is missing shows up by
  // itself: a negative type, a control character, bytes that are not UTF-8, a 129-character ID, a
  // line break in the OS version, or a sequence cut off after its lead byte.
  const std::function<void()> garbage[] = {
      [&] { from.OnGetClientID(-1, "id", "os", "1"); },
      [&] { from.OnGetClientID(1, "id\x01", "os", "1"); },
      [&] { from.OnGetClientID(1, "\xff\xfe", "os", "1"); },
      [&] { from.OnGetClientID(1, longId, "os", "1"); },
      [&] { from.OnGetClientID(1, "id", "os\n", "1"); },
      [&] { from.OnGetClientID(1, "id", "os", "\xc3"); },
      [&] { from.OnGetInstallRefferer("utm\xc3"); },
      [&] { from.OnChangeOrientation(9); },
      [&] { from.OnCheckPermissionCamera(7); },
      [&] { from.OnCrashReport("details", "\xed\xa0\x80"); },  // an encoded surrogate
  };
  for (const auto& answer : garbage) answer();
  EXPECT_TRUE(center.calls.empty());
  // One log line per entry: an answer with a bad field is dropped whole, not passed on in part.
  EXPECT_EQ(log.Count("ignored"), static_cast<int>(std::size(garbage)));

  // The calls are still open: good answers come through, once.
  from.OnGetClientID(1, "id-1", "Linux 6", "7");
  from.OnGetInstallRefferer("utm_source=x");
  from.OnChangeOrientation(1);
  // Unlike the OS version above, crash details may hold line breaks. A crash report also needs no
  // earlier request.
  from.OnCrashReport("at Foo\n  at Bar", "boom");
  // Each request takes one good answer. The first ones closed the three calls, so these repeats
  // are dropped even though their content is fine.
  from.OnGetClientID(1, "id-2", "Linux 6", "7");
  from.OnGetInstallRefferer("again");
  from.OnChangeOrientation(3);
  EXPECT_EQ(center.calls, (Strings{"clientId 1 id-1 Linux 6 7", "referrer utm_source=x", "orientation 1",
                                   "crash at Foo\n  at Bar / boom"}));
  EXPECT_EQ(log.Count("not asked for"), 3);
  // The dropped client ID must not be copied into the log either.
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("id-2"), std::string::npos) << line;
}

TEST_F(BridgeTest, AnswersFromAPluginThreadArriveOnTheMainThreadNextFrame) {
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.GetClientID();
  client.ChangeOrientation(3);
  std::thread([&] {
    plugin.client->OnGetClientID(1, "id-1", "os", "1");
    plugin.client->OnChangeOrientation(3);
  }).join();
  // The thread has been joined, so both answers were already given. The empty list shows that they
  // wait for the next frame and are not just late.
  EXPECT_TRUE(center.calls.empty());
  env.Step();
  EXPECT_EQ(center.calls, (Strings{"clientId 1 id-1 os 1", "orientation 3"}));
  // The recorder notes the thread of each report; this one is the thread that runs the test and
  // steps the engine.
  for (std::thread::id t : center.threads) EXPECT_EQ(t, std::this_thread::get_id());
}

TEST_F(BridgeTest, NothingAfterAppQuit) {
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  client.GetClientID();
  // Quitting closes both directions: the referrer request after it never reaches the plugin, and
  // the answer to the client ID request, open since before the quit, is dropped.
  client.AppQuit();
  client.GetInstallRefferer(0);
  plugin.client->OnGetClientID(1, "id", "os", "1");
  EXPECT_EQ(plugin.calls, (Strings{"GetClientID", "AppQuit"}));
  EXPECT_TRUE(center.calls.empty());
}

TEST(BridgeWithoutPlugin, SaysSoAndDoesNothing) {
  testing_support::TempDir dir;
  framework_test::FrameworkEnv env{dir.Path(), {.plugin = false}};
  testing_support::LogCapture log;
  CenterRecorder center;
  Client client(&center, false, Zelk::EContentRating::_CHILDREN);
  EXPECT_FALSE(client.hasPlugin());
  // The log capture has to exist before the Client does, since the error is counted right after
  // construction.
  EXPECT_EQ(log.Count("no native plugin", engine::LogLevel::Error), 1);
  client.GetClientID();
  EXPECT_EQ(client.BannerGetHeight(), 0);

  // An ad unit still answers its loads, so loading moves on.
  UnitRecorder owner;
  ClientAdUnitType unit(&owner);
  EXPECT_FALSE(unit.CreateInterstitial(3));
  unit.Load("id", 2);
  // The failure comes on the next frame and not from inside Load, so an owner that starts another
  // load in its callback does not re-enter the unit.
  EXPECT_TRUE(owner.calls.empty());
  env.Step();
  EXPECT_EQ(owner.calls, (Strings{"Failed 0 no plugin ad unit"}));
}

TEST_F(BridgeTest, AdUnitClassNames) {
  UnitRecorder owner;
  ClientAdUnitType banner(&owner);
  ASSERT_TRUE(banner.CreateBanner(3, Zelk::EGravity::TOP));
  // The class name joins the kind of ad with a suffix chosen by the network number. The gravity
  // part is added by the fake, and only when a gravity was passed; TOP arrives as 0.
  EXPECT_EQ(plugin.unitClass, "com.zelkads.zelkplugin.exampleNetworks.ExampleBanner_ADMOB gravity 0");
  ClientAdUnitType inter(&owner);
  ASSERT_TRUE(inter.CreateInterstitial(8));
  EXPECT_EQ(plugin.unitClass, "com.zelkads.zelkplugin.exampleNetworks.ExampleInterstitial_IRON_SOURCE");
  ClientAdUnitType reward(&owner);
  ASSERT_TRUE(reward.CreateReward(5));
  EXPECT_EQ(plugin.unitClass, "com.zelkads.zelkplugin.exampleNetworks.ExampleReward_UNITY_ADS");
  ClientAdUnitType own(&owner);
  EXPECT_FALSE(own.CreateReward(0));  // the studio's own ads are not the plugin's
  EXPECT_FALSE(own.CreateReward(9));
}

// A rewarded unit's callbacks in the order the owner may rely on; every callback out of turn is dropped.
TEST_F(BridgeTest, AdUnitCallbacksOnlyInTurn) {
  UnitRecorder owner;
  ClientAdUnitType unit(&owner);
  ASSERT_TRUE(unit.CreateReward(3));
  Zelk::SDK::Platforms::IOnClientAdUnit& from = *plugin.unit;
  from.OnLoaded();  // no Load yet
  unit.Load("unit-high", 2);
  from.OnLoaded();
  from.OnFailedToLoad(3, "late");  // a second answer to the Load
  from.OnShowing();                // no Show yet
  from.OnClicked();                // not on screen
  unit.Show();
  from.OnShowing();
  from.OnClicked();
  from.OnRewarded();
  from.OnRewarded();
  from.OnClosed();
  from.OnClosed();
  from.OnRewarded();
  from.OnDestroy();
  from.OnDestroy();
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing", "Clicked", "Rewarded", "Closed", "Destroy"}));
  // The eight are the early OnLoaded, the late failure, OnShowing and OnClicked before Show, the
  // second reward, the second close, the reward after closing and the second destroy.
  EXPECT_EQ(log.Count("does not answer anything"), 8);

  // A failure whose message is garbage still answers its Load.
  unit.Load("unit-low", 0);
  // The bad text is replaced by an empty string and the code is kept. Dropping the whole callback
  // would leave the owner waiting for its Load.
  from.OnFailedToLoad(3, "no \xff fill");
  EXPECT_EQ(owner.calls.back(), "Failed 3 ");
}

TEST_F(BridgeTest, NoRewardFromAnInterstitial) {
  UnitRecorder owner;
  ClientAdUnitType unit(&owner);
  ASSERT_TRUE(unit.CreateInterstitial(3));
  unit.Load("id", 2);
  plugin.unit->OnLoaded();
  unit.Show();
  plugin.unit->OnShowing();
  // The ad is on screen, where a rewarded unit would accept this call; here it is dropped because
  // of the unit's kind.
  plugin.unit->OnRewarded();
  EXPECT_EQ(owner.calls, (Strings{"Loaded", "Showing"}));
}

}  // namespace
