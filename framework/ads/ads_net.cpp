#include "framework/ads/ads_net.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http_system.h"
#include "engine/net/image_download.h"
#include "engine/render/texture.h"
#include "framework/core/crash_reports.h"
#include "framework/core/engine_services.h"
#include "framework/net/net_request.h"

namespace Zelk::SDK::Ads {
namespace {

// Runs `action` on a later frame (at once when there is no dispatcher, so nothing is left unanswered).
void Later(std::function<void()> action) {
  if (engine::MainThreadDispatcher* d = FrameworkDispatcher()) {
    d->Post(std::move(action));
  } else {
    action();
  }
}

// The request layer as the ads use it. Requests it does not carry yet are logged and answered as failed.
class RequestLayerNet final : public IAdsNet {
 public:
  void DuvorevInit(DL_OnAdsReceive onReceive, int adType, const std::string& list, bool reset) override {
    if (Net::NetRequest::mi_this) {
      Net::NetRequest::mi_this->DuvorevInit(std::move(onReceive), adType, list, reset);
      return;
    }
    engine::LogWarning("ads: no request layer for /init; taken as failed");
    Later([onReceive, adType] { onReceive("", adType); });
  }
  void DuvorevScenarioGet(DL_OnAdsReceive onReceive, int adType, bool) override {
    engine::LogInfo("ads: the request layer has no /gs request; the scenario of ad type ", adType,
                    " is taken as failed");
    Later([onReceive, adType] { onReceive("", adType); });
  }
  void SendEventLoaded(int network, int adType, int price, const std::string&) override {
    Note("ETAdLoaded", network, adType, price);
  }
  void SendEventLoadFailed(int network, int adType, int price, const std::string&, int code) override {
    Note("ETLoadFailed", network, adType, price, code);
  }
  void SendEventShowing(int network, int adType, int price, int ruleId, const std::string&) override {
    Note("ETShow", network, adType, price, ruleId);
  }
  void SendEventShowingError(int network, int price, const std::string&, int adType,
                             const std::string&) override {
    Note("ETShowError", network, adType, price);
  }
  void SendEventClick(int network, int adType, int price, int ruleId, const std::string&) override {
    Note("ETClick", network, adType, price, ruleId);
  }
  void SendEventRewarded(DL_OnAdsReceive onReceive, int network, int price, int ruleId, const std::string&,
                         bool) override {
    Note("ETReward", network, 2, price, ruleId);
    if (onReceive) Later([onReceive] { onReceive("", 2); });
  }
  void CrashError(const std::string& c, const std::string& m, const std::string& code,
                  const std::string& message) override {
    CrashReports::Error(c, m, code, message);
  }
  void CrashWarn(const std::string& c, const std::string& m, const std::string& code,
                 const std::string& message) override {
    engine::LogWarning("U_SDK: ", c, ": ", m, ": !!! ", code, ": ", message);
  }
  void LoadTexture(const std::string& url, DL_OnLoadTexture onLoadTexture) override {
    engine::Engine* e = engine::Engine::Current();
    auto* http = e ? e->GetSystem<engine::HttpSystem>() : nullptr;
    if (!http) {
      engine::LogWarning("ads: no HTTP client for the image ", url);
      Later([onLoadTexture] { onLoadTexture(nullptr); });
      return;
    }
    engine::ImageDownload::Start(http->Client(), url,
                                 [onLoadTexture, url](engine::SurfacePtr image, const engine::HttpResponse&) {
                                   std::shared_ptr<engine::Texture> texture;
                                   if (image) texture = engine::Texture::FromSurface(image.get());
                                   if (!texture) engine::LogWarning("ads: the image ", url, " could not be had");
                                   onLoadTexture(std::move(texture));
                                 });
  }

 private:
  template <class... A>
  static void Note(const char* what, const A&... values) {
    std::string fields;
    ((fields += " " + engine::Cat(values)), ...);
    engine::LogDebug("ads: event ", what, fields, " not sent: the request layer has no report call for it");
  }
};

IAdsNet*& Installed() {
  static IAdsNet* installed = nullptr;
  return installed;
}

}  // namespace

IAdsNet& AdsNet::Get() {
  static RequestLayerNet requestLayer;
  return Installed() ? *Installed() : requestLayer;
}

void AdsNet::Install(IAdsNet* net) {
  Installed() = net;
}

}  // namespace Zelk::SDK::Ads
