/*
 * Starts a local server and an engine, joins them through a request layer, and then steps frames
 * for the tests. The server comes first because its address must be set before the request layer
 * is created. The address and timeout are set through static calls that outlast the object, so the
 * destructor sets them again for the next test.
 */
#include "framework/net/net_world.h"

#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/net/http_system.h"
#include "framework/core/db_local.h"
#include "framework/core/dev_info.h"
#include "framework/net/build_config.h"

namespace net_test {

using Zelk::SDK::Net::BuildConfig;
using Zelk::SDK::Net::NetRequest;

NetWorld::NetWorld(NetWorldOptions options) {
  devserver::Options serverOptions;
  serverOptions.port = 0;
  serverOptions.hangLimit = std::chrono::seconds(5);
  serverOptions.recordPath = options.recordPath;
  server_ = std::make_unique<devserver::DevServer>(serverOptions);
  framework_test::EnvOptions envOptions;
  envOptions.render = options.render;
  env_ = std::make_unique<framework_test::FrameworkEnv>(dir_.Path(), envOptions);
  env_->engine().EmplaceSystem<engine::HttpSystem>();
  engine::GameObject& host = env_->engine().scene().CreateObject("ZelkCenter");
  ads_ = &host.AddComponent<Zelk::SDK::Ads::ZelkAds>();
  ads_->settings.m_isTesting = options.testing;
  ads_->settings.me_contentRating = options.rating;
  ads_->settings.m_zelkAdsAccountId = kAccount;
  ads_->settings.m_zelkAdsToken = kToken;
  ads_->settings.m_GooglePlay_PackageName = kPackage;
  ads_->Init();
  Zelk::SDK::Ads::dbLocal::Create();
  Zelk::SDK::Ads::DevInfo::Create(kPackage, Zelk::EStoreType::_GOOGLE_PLAY);
  Zelk::SDK::Ads::DevInfo::mi_this->OnCreate(1, kClientId, "14", "52");
  // A stopped server leaves its port closed: requests are refused at once.
  if (!options.startServer) server_->Stop();
  BuildConfig::SetServerOverride(server_->Url());
  BuildConfig::SetRequestTimeoutMs(options.timeoutMs);
  NetRequest::Create(*ads_, std::string("?id=") + kAccount + "&token=" + kToken);
  env_->Step();  // the host's first frame
}

NetWorld::~NetWorld() {
  // The request layer goes first, while the engine holding its host object and the server still
  // exist.
  NetRequest::Reset();
  Zelk::SDK::Ads::DevInfo::Reset();
  BuildConfig::SetServerOverride("");
  BuildConfig::SetRequestTimeoutMs(15000);
  env_.reset();
  server_.reset();
}

// The condition is tested before the deadline, so one that comes true in the last frame still
// counts.
bool NetWorld::Pump(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    env_->Step(1, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// Records that arrived earlier count too, so `count` is a total.
bool NetWorld::PumpUntilRecords(devserver::Route route, std::size_t count, std::chrono::milliseconds limit) {
  return Pump([&] { return server_->Count(route) >= count; }, limit);
}

void NetWorld::Settle(std::chrono::milliseconds span) {
  // The condition never holds, so Pump runs to its limit and its false result means nothing here.
  Pump([] { return false; }, span);
}

// The small tolerance absorbs rounding: ten steps of 0.1 add up to just under 1 and would
// otherwise cause an eleventh. A remainder costs a whole frame, so 0.3 at 0.25 moves 0.5.
void NetWorld::Advance(double seconds, double dt) {
  for (double done = 0; done < seconds - 1e-9; done += dt) env_->Step(1, dt);
}

}  // namespace net_test
