// A request layer talking to our own devserver on 127.0.0.1: an engine on a manual clock with the HTTP
// client, the facade's ads settings, the local store and device data, and NetRequest on a host object.
//
//   NetWorld w;
//   w.net().SendSessionTime(13);
//   ASSERT_TRUE(w.PumpUntilRecords(devserver::Route::Session, 1));
//
// Pump runs frames of zero length, so the clock stands still while the network works; Advance moves the
// clock in exact steps without waiting for the network. Every wait is bounded in real time.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "framework/ads/zelk_ads.h"
#include "framework/framework_env.h"
#include "framework/net/net_request.h"
#include "support/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace net_test {

inline constexpr const char* kClientId = "5f0c2a9e-77b1-4e2a-9d3c-0b1e2f3a4c5d";
inline constexpr const char* kAccount = "acct-42";
inline constexpr const char* kToken = "tok-9f8e7d6c5b4a";
inline constexpr const char* kPackage = "com.studio.salon";

struct NetWorldOptions {
  int timeoutMs = 1500;
  Zelk::EContentRating rating = Zelk::EContentRating::_CHILDREN;
  bool testing = true;
  bool startServer = true;           // false: the server address is a closed port ("connection refused")
  std::filesystem::path recordPath;  // the devserver's JSON-lines record; empty: none
  bool render = false;               // a rendering engine (main camera, Input), for overlays
};

class NetWorld {
 public:
  explicit NetWorld(NetWorldOptions options = {});
  ~NetWorld();

  devserver::DevServer& server() { return *server_; }
  framework_test::FrameworkEnv& env() { return *env_; }
  Zelk::SDK::Net::NetRequest& net() { return *Zelk::SDK::Net::NetRequest::mi_this; }
  Zelk::SDK::Ads::ZelkAds& ads() { return *ads_; }

  // Zero-length frames until `done` or `limit` of real time; true when `done` came true.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(4));
  bool PumpUntilRecords(devserver::Route route, std::size_t count,
                        std::chrono::milliseconds limit = std::chrono::seconds(4));
  // Zero-length frames for `span` of real time (to show that nothing more arrives).
  void Settle(std::chrono::milliseconds span = std::chrono::milliseconds(150));
  // Moves the clock on by `seconds` in frames of `dt`.
  void Advance(double seconds, double dt = 0.25);

 private:
  testing_support::TempDir dir_;
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<framework_test::FrameworkEnv> env_;
  Zelk::SDK::Ads::ZelkAds* ads_ = nullptr;
};

}  // namespace net_test
