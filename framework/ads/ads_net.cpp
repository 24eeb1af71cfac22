/*
 * Gives the ads code one interface for server requests, event reports and image downloads.
 * AdsNet::Get returns the installed implementation or, by default, an adapter that forwards to
 * NetRequest. The adapter looks the request layer up on every call, so it may appear or go away
 * between calls. When it is absent, requests with a callback are answered as failed through Later,
 * and the crash reports go to the log.
 */
#include "framework/ads/ads_net.h"

#include "engine/core/log.h"
#include "engine/platform/dispatcher.h"
#include "framework/core/engine_services.h"
#include "framework/net/net_request.h"

namespace Zelk::SDK::Ads {
namespace {

using Net::NetRequest;

// Runs `action` on a later frame (at once when there is no dispatcher, so nothing is left unanswered).
void Later(std::function<void()> action) {
  if (engine::MainThreadDispatcher* d = FrameworkDispatcher()) {
    d->Post(std::move(action));
  } else {
    // Here the callback runs before the request method has returned, so callers must have their
    // state ready before they make the request.
    action();
  }
}

// The request layer as the ads use it. Before the request layer exists (or after it is gone) a request
// is logged and answered as failed, so no caller waits for ever.
class RequestLayerNet final : public IAdsNet {
 public:
  void DuvorevInit(DL_OnAdsReceive onReceive, int adType, const std::string& list, bool reset) override {
    // The return keeps a forwarded request from also reaching Failed, which would answer it a
    // second time. The callback is moved in one branch or the other, never in both.
    if (NetRequest* net = Net()) return net->DuvorevInit(std::move(onReceive), adType, list, reset);
    Failed("/init", std::move(onReceive), adType);
  }
  void DuvorevScenarioGet(DL_OnAdsReceive onReceive, int adType, bool reset) override {
    if (NetRequest* net = Net()) return net->DuvorevScenarioGet(std::move(onReceive), adType, reset);
    Failed("/gs", std::move(onReceive), adType);
  }
  void SendEventLoaded(int network, int adType, int price, const std::string& id) override {
    // Events have no callback waiting on them, so without a request layer they are simply dropped.
    if (NetRequest* net = Net()) net->SendEventLoaded(network, adType, price, id);
  }
  void SendEventLoadFailed(int network, int adType, int price, const std::string& id, int code) override {
    if (NetRequest* net = Net()) net->SendEventLoadFailed(network, adType, price, id, code);
  }
  void SendEventShowing(int network, int adType, int price, int ruleId, const std::string& id) override {
    if (NetRequest* net = Net()) net->SendEventShowing(network, adType, price, ruleId, id);
  }
  void SendEventShowingError(int network, int price, const std::string& id, int adType,
                             const std::string& message) override {
    if (NetRequest* net = Net()) net->SendEventShowingError(network, price, id, adType, message);
  }
  void SendEventClick(int network, int adType, int price, int ruleId, const std::string& id) override {
    if (NetRequest* net = Net()) net->SendEventClick(network, adType, price, ruleId, id);
  }
  void SendEventRewarded(DL_OnAdsReceive onReceive, int network, int price, int ruleId, const std::string& id,
                         bool ignore) override {
    if (NetRequest* net = Net())
      return net->SendEventRewarded(std::move(onReceive), network, price, ruleId, id, ignore);
    // The 2 is EAdUnitType::_REWARD; this method takes no ad type, but the callback expects one.
    Failed("/ETReward", std::move(onReceive), 2);
  }
  void CrashError(const std::string& c, const std::string& m, const std::string& code,
                  const std::string& message) override {
    if (NetRequest* net = Net()) return net->CrashError(c, m, code, message);
    engine::LogWarning("U_SDK: ", c, ": ", m, ": ??? ", code, ": ", message);
  }
  void CrashWarn(const std::string& c, const std::string& m, const std::string& code,
                 const std::string& message) override {
    if (NetRequest* net = Net()) return net->CrashWarn(c, m, code, message);
    engine::LogWarning("U_SDK: ", c, ": ", m, ": !!! ", code, ": ", message);
  }
  void LoadTexture(const std::string& url, DL_OnLoadTexture onLoadTexture) override {
    if (NetRequest* net = Net()) return net->LoadTexture(url, std::move(onLoadTexture));
    engine::LogWarning("ads: no request layer for an image download; taken as failed");
    // A null texture is how a failed download is reported to the callback.
    Later([onLoadTexture] { onLoadTexture(nullptr); });
  }

 private:
  static NetRequest* Net() { return NetRequest::mi_this; }
  // Failure is reported as an empty response text together with the ad type that was asked for. An
  // empty callback is skipped, since calling an empty std::function throws.
  static void Failed(const char* what, DL_OnAdsReceive onReceive, int adType) {
    engine::LogWarning("ads: no request layer for ", what, "; taken as failed");
    if (onReceive) Later([onReceive, adType] { onReceive("", adType); });
  }
};

IAdsNet*& Installed() {
  static IAdsNet* installed = nullptr;
  return installed;
}

}  // namespace

// The adapter is created on the first call and lives until the program ends, so references to it
// stay valid.
IAdsNet& AdsNet::Get() {
  static RequestLayerNet requestLayer;
  return Installed() ? *Installed() : requestLayer;
}

// Just the pointer is kept, with no ownership taken, so `net` must outlive its use here. Passing
// null brings the request layer adapter back.
void AdsNet::Install(IAdsNet* net) {
  Installed() = net;
}

}  // namespace Zelk::SDK::Ads
