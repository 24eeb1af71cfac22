// The native plugin of the desktop build. It plays the device side of the framework:
//   - the client id: a random UUID kept in the data folder (see client_id_file.h), the OS version text
//     and the bundle code; the install referrer; orientation changes (echoed);
//   - outside-network ad units as SIMULATED ads drawn over the game: a "Test ad" strip for banners, a
//     test interstitial with a close button, a test rewarded video with a countdown and its reward.
// Every call is answered from the plugin's own thread, after the delay its settings give, through the
// engine's main-thread dispatcher. Answers due in a frame are posted during that frame's BeginFrame, so
// they arrive at its end: a call made in frame N (or between frames, before N) is answered in frame N+1
// at the earliest, and tests stepping exact frames see answers in exact frames.
//
//   DesktopPluginSettings s;
//   s.fillRate = 0;                                 // every load: no fill
//   auto& plugin = engine.EmplaceSystem<DesktopPlugin>(s);   // after the StorageSystem and the
//   DispatcherSystem plugin.settings().answerDelay = 2;             // may change at any time (main thread)
//
// The engine must have a DispatcherSystem; the ads need a RenderSystem with a main camera to be seen and
// the Input system to be closed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "framework/core/native_plugin.h"

namespace Zelk::SDK::Platforms {

struct DesktopPluginSettings {
  double answerDelay = 0.1;           // seconds from a main-object call to its answer
  double loadDelay = 1.0;             // seconds from an ad Load to OnLoaded / OnFailedToLoad
  double showDelay = 0;               // seconds from Show to the ad on screen and OnShowing
  double fillRate = 1;                // chance (0..1) that a Load gets an ad; otherwise "no fill" (code 3)
  std::uint32_t fillSeed = 1;         // the fill draws repeat for a seed
  bool neverAnswer = false;           // fault tests: calls are taken and never answered
  double interstitialCloseDelay = 3;  // seconds before the close button; at most 5
  double rewardSeconds = 5;           // countdown of the rewarded video before its reward
  float bannerHeight = 0.1f;          // fraction of the screen height
  int clientType = 1;                 // the kind of id: the app's own random id
  std::string bundleCode = "1";
  std::string installReferrer = "utm_source=desktop&utm_medium=organic";
};

struct DesktopPluginCore;

class DesktopPlugin final : public engine::System, public NativePlugin {
 public:
  // `dataFolder` keeps the client id; empty: the data folder of the engine's StorageSystem.
  explicit DesktopPlugin(DesktopPluginSettings settings = {}, std::filesystem::path dataFolder = {});
  ~DesktopPlugin() override;

  // After the dispatcher (1000): it is destroyed first, so its thread never posts into a dead queue.
  int Order() const override { return 1001; }
  void Attach(engine::Engine& engine) override;
  void BeginFrame() override;

  // Read when a call is made: a change applies to the calls that follow.
  DesktopPluginSettings& settings();

  // Ad networks started through AddNetworkInit.
  bool NetworkStarted(int eAdNetworkType) const;
  // Calls accepted and not answered yet.
  std::size_t PendingAnswers() const;

  std::unique_ptr<INativeAds> CreateAds(IOnClient& callbacks, bool isTesting, int contentRating) override;
  std::unique_ptr<INativeAdUnit> CreateAdUnit(const std::string& className, IOnClientAdUnit& callbacks,
                                              std::optional<int> gravity) override;

 private:
  std::shared_ptr<DesktopPluginCore> core_;
};

}  // namespace Zelk::SDK::Platforms
