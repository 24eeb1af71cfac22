// A framework with its ads and nothing else: the local store, the ads facade on a host object, the
// usage timer, the plugin bridge over the desktop plugin, the configuration and its three scenarios.
// The request layer is a recorder (`net`): every report is one line, configuration requests wait for
// the test to answer them, and images come from a table (a path that is not in it fails to download).
// `Run` steps frames and moves the wall clock with them, so "now" and frame time agree.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../framework_env.h"
#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "framework/ads/ads_net.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/native_plugin.h"
#include "support/temp_dir.h"

namespace ads_test {

class NetRecorder final : public Zelk::SDK::Ads::IAdsNet {
 public:
  struct Request {
    std::string what;  // "init <type>" or "gs <type>"
    Zelk::SDK::Ads::DL_OnAdsReceive answer;
    int adType;
  };
  std::vector<std::string> events;     // "ETShow 3 1 2 0 " ... ; crash reports "crash <class> <code>"
  std::deque<Request> requests;        // configuration requests not answered yet
  std::vector<std::string> asked;      // every configuration request made
  std::map<std::string, bool> images;  // url -> downloads (true) or fails (false); others fail
  std::vector<std::string> fetched;

  void DuvorevInit(Zelk::SDK::Ads::DL_OnAdsReceive on, int type, const std::string&, bool) override;
  void DuvorevScenarioGet(Zelk::SDK::Ads::DL_OnAdsReceive on, int type, bool) override;
  void SendEventLoaded(int n, int t, int p, const std::string& id) override;
  void SendEventLoadFailed(int n, int t, int p, const std::string& id, int code) override;
  void SendEventShowing(int n, int t, int p, int rule, const std::string& id) override;
  void SendEventShowingError(int n, int p, const std::string& id, int t, const std::string& m) override;
  void SendEventClick(int n, int t, int p, int rule, const std::string& id) override;
  void SendEventRewarded(Zelk::SDK::Ads::DL_OnAdsReceive on, int n, int p, int rule, const std::string& id,
                         bool ignore) override;
  void CrashError(const std::string& c, const std::string& m, const std::string& code,
                  const std::string& text) override;
  void CrashWarn(const std::string& c, const std::string& m, const std::string& code,
                 const std::string& text) override;
  void LoadTexture(const std::string& url, Zelk::SDK::Ads::DL_OnLoadTexture on) override;

  // Events whose line starts with `prefix`.
  int Count(const std::string& prefix) const;
  // Answers the oldest configuration request with `text`.
  void Answer(const std::string& text);
};

// A plugin whose ad units answer only when the test says so. Every call on a unit is one line,
// "<network> <kind> Load <id> <price>" / "Show" / "Hide" / "Destroy" ("_ADMOB Interstitial Load ...").
class ScriptedPlugin : public engine::System, public Zelk::SDK::Platforms::NativePlugin {
 public:
  std::vector<std::string> calls;
  std::map<std::string, Zelk::SDK::Platforms::IOnClientAdUnit*> units;  // by "<network> <kind>"

  std::unique_ptr<Zelk::SDK::Platforms::INativeAds> CreateAds(Zelk::SDK::Platforms::IOnClient&, bool,
                                                              int) override;
  std::unique_ptr<Zelk::SDK::Platforms::INativeAdUnit> CreateAdUnit(
      const std::string& className, Zelk::SDK::Platforms::IOnClientAdUnit& callbacks,
      std::optional<int> gravity) override;
  // The unit "<network> <kind>" (null when never made).
  Zelk::SDK::Platforms::IOnClientAdUnit* unit(const std::string& name) const;
  // Lines of `calls` that contain `needle`.
  std::vector<std::string> Calls(const std::string& needle) const;
};

struct WorldOptions {
  bool scripted = false;  // the scripted plugin in place of the desktop plugin
  bool recorder = true;   // the recorder in place of the request layer
  Zelk::SDK::Ads::ZelkAdsSettings settings = DefaultSettings();
  framework_test::EnvOptions env = DefaultEnv();
  bool startNetworks = true;  // ids of every outside network (the test ids)

  static Zelk::SDK::Ads::ZelkAdsSettings DefaultSettings();
  static framework_test::EnvOptions DefaultEnv();
};

class AdsWorld {
 public:
  explicit AdsWorld(WorldOptions options = {});
  ~AdsWorld();

  // The first configuration answer, as start-up gives it (ad type _SELECT).
  void Init(const std::string& answer);
  // Frames of `dt` for `seconds`, the wall clock moving along.
  void Run(double seconds, double dt = 0.1);

  framework_test::FrameworkEnv& env() { return *env_; }
  ScriptedPlugin& scripted() { return *scripted_; }
  Zelk::SDK::Ads::ZelkAds& ads() { return *ads_; }
  bool ready() const { return ready_; }

  NetRecorder net;

 private:
  testing_support::TempDir dir_;
  std::unique_ptr<framework_test::FrameworkEnv> env_;
  Zelk::SDK::Ads::ZelkAds* ads_ = nullptr;
  ScriptedPlugin* scripted_ = nullptr;
  bool ready_ = false;
};

// A scenario text: "Q" with the given queues.
std::string Scenario(std::initializer_list<std::string> queues);
// One queue of ad type `type` with rules (each a JSON object text).
std::string Queue(int type, std::initializer_list<std::string> rules);
// An outside-network rule.
std::string Rule(int network, int price, int limit, int ruleId = 1, int showTime = 30);

}  // namespace ads_test
