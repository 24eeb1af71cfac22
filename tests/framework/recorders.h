// Test doubles around the plugin bridge: recorders of what reaches the framework side (the Center and
// an ad unit), and a fake native plugin whose callbacks the test calls by hand, from any thread.
#pragma once
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/system.h"
#include "framework/core/center_interfaces.h"
#include "framework/core/native_plugin.h"

namespace framework_test {

// Every report as one line, e.g. "clientId 1 <id> <osv> <bundle>", and the thread each came on.
class CenterRecorder : public Zelk::SDK::IOnCenter {
 public:
  // Runs parallel to threads: entry i of both belongs to the same report, since Note is the one
  // place that appends.
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;

  void OnChangeOrientation(int o) override { Note("orientation " + std::to_string(o)); }
  void OnGetClientID(int type, const std::string& id, const std::string& osv,
                     const std::string& bundle) override {
    Note("clientId " + std::to_string(type) + " " + id + " " + osv + " " + bundle);
  }
  void OnGetInstallRefferer(const std::string& r) override { Note("referrer " + r); }
  void OnCheckPermissionCamera(int b) override { Note("camera " + std::to_string(b)); }
  void OnCrashReport(const std::string& d, const std::string& m) override { Note("crash " + d + " / " + m); }

 private:
  // There is no lock, so reports must arrive on one thread at a time. The bridge's hand-over to
  // the main thread is what lets tests read the lists freely.
  void Note(std::string s) {
    calls.push_back(std::move(s));
    threads.push_back(std::this_thread::get_id());
  }
};

class UnitRecorder : public Zelk::SDK::Platforms::IOnClientAdUnit {
 public:
  std::vector<std::string> calls;

  void OnLoaded() override { calls.push_back("Loaded"); }
  // The one callback here with arguments. An empty message still leaves the space after the code,
  // so the line reads "Failed 3 " and expectations must include that space.
  void OnFailedToLoad(int code, const std::string& m) override {
    calls.push_back("Failed " + std::to_string(code) + " " + m);
  }
  void OnShowing() override { calls.push_back("Showing"); }
  void OnClicked() override { calls.push_back("Clicked"); }
  void OnRewarded() override { calls.push_back("Rewarded"); }
  void OnClosed() override { calls.push_back("Closed"); }
  void OnDestroy() override { calls.push_back("Destroy"); }
};

// A plugin that records the calls made on its objects and answers only when the test makes it.
class FakePlugin : public engine::System, public Zelk::SDK::Platforms::NativePlugin {
 public:
  // Writes into the list of the FakePlugin that made it. The pointer has no default, so it must be
  // set before any call, as CreateAds does.
  struct Ads : Zelk::SDK::Platforms::INativeAds {
    std::vector<std::string>* calls;
    float bannerHeight = 50;
    void GetClientID() override { calls->push_back("GetClientID"); }
    void GetInstallRefferer(int s) override { calls->push_back("GetInstallRefferer " + std::to_string(s)); }
    void AddNetworkInit(int n, const std::string& id) override {
      calls->push_back("AddNetworkInit " + std::to_string(n) + " " + id);
    }
    void ChangeOrientation(int o) override { calls->push_back("ChangeOrientation " + std::to_string(o)); }
    // Not recorded, so reading the height leaves the expected call lists unchanged.
    float BannerGetHeight() override { return bannerHeight; }
    void AppQuit() override { calls->push_back("AppQuit"); }
  };
  // Shares the plugin's list too, and its lines do not say which unit was called, so two units in
  // one test look alike there.
  struct Unit : Zelk::SDK::Platforms::INativeAdUnit {
    std::vector<std::string>* calls;
    void SetGravity(int g) override { calls->push_back("SetGravity " + std::to_string(g)); }
    void Load(const std::string& id, int p) override {
      calls->push_back("Load " + id + " " + std::to_string(p));
    }
    void Show() override { calls->push_back("Show"); }
    void Hide() override { calls->push_back("Hide"); }
    void Destroy() override { calls->push_back("Destroy"); }
  };

  std::vector<std::string> calls;  // on every object, in order
  // The callback pointers are null until the matching Create call and are not owned. Each new
  // Create call overwrites the last, so a test with several units reaches the newest one.
  Zelk::SDK::Platforms::IOnClient* client = nullptr;
  Zelk::SDK::Platforms::IOnClientAdUnit* unit = nullptr;
  // Points into the object handed to the caller of CreateAds, so it is valid only while that
  // caller keeps the object.
  Ads* ads = nullptr;
  std::string unitClass;

  std::unique_ptr<Zelk::SDK::Platforms::INativeAds> CreateAds(Zelk::SDK::Platforms::IOnClient& callbacks,
                                                              bool, int) override {
    client = &callbacks;
    auto made = std::make_unique<Ads>();
    made->calls = &calls;
    // The raw pointer is taken before ownership leaves with the return, so a test can still change
    // bannerHeight later.
    ads = made.get();
    return made;
  }
  std::unique_ptr<Zelk::SDK::Platforms::INativeAdUnit> CreateAdUnit(
      const std::string& className, Zelk::SDK::Platforms::IOnClientAdUnit& callbacks,
      std::optional<int> gravity) override {
    unit = &callbacks;
    // A banner at gravity 0 is kept as "<class> gravity 0"; without a gravity the class name
    // stands alone.
    unitClass = className + (gravity ? " gravity " + std::to_string(*gravity) : "");
    auto made = std::make_unique<Unit>();
    made->calls = &calls;
    return made;
  }
};

}  // namespace framework_test
