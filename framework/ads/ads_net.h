// The ads' way to the request layer: configuration requests, ad event reports, crash reports and image
// downloads. `AdsNet::Get()` is what the ads call; by default it is the framework's request layer, and
// tests (or a tool) put a recorder in its place with `AdsNet::Install`.
//
//   AdsNet::Get().SendEventShowing(3, EAdUnitType::_BANNER, 2, ruleId, "");
//   AdsNet::Install(&recorder);  ...  AdsNet::Install(nullptr);   // back to the request layer
//
// Every call is answered on the main thread, on a later frame; a request that fails gives its callback
// an empty text (texture: null). Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace Zelk::SDK::Ads {

// The answer text (empty after a failure) and the ad type the request was made for.
using DL_OnAdsReceive = std::function<void(const std::string& _json, int _adType)>;
using DL_OnLoadTexture = std::function<void(std::shared_ptr<engine::Texture> _texture)>;

class IAdsNet {
 public:
  virtual ~IAdsNet() = default;
  virtual void DuvorevInit(DL_OnAdsReceive onReceive, int eAdUnitType, const std::string& eAdUnitTypeList,
                           bool isQueueReset) = 0;
  virtual void DuvorevScenarioGet(DL_OnAdsReceive onReceive, int eAdUnitType, bool isQueueReset) = 0;
  virtual void SendEventLoaded(int network, int adType, int price, const std::string& zelkAdId) = 0;
  virtual void SendEventLoadFailed(int network, int adType, int price, const std::string& zelkAdId,
                                   int errorCode) = 0;
  virtual void SendEventShowing(int network, int adType, int price, int ruleId, const std::string& zelkAdId) = 0;
  virtual void SendEventShowingError(int network, int price, const std::string& zelkAdId, int adType,
                                     const std::string& messageError) = 0;
  virtual void SendEventClick(int network, int adType, int price, int ruleId, const std::string& zelkAdId) = 0;
  virtual void SendEventRewarded(DL_OnAdsReceive onReceive, int network, int price, int ruleId,
                                 const std::string& zelkAdId, bool isIgnore) = 0;
  virtual void CrashError(const std::string& className, const std::string& methodName, const std::string& code,
                          const std::string& message) = 0;
  virtual void CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                         const std::string& message) = 0;
  // A GET of an image; null on any failure.
  virtual void LoadTexture(const std::string& url, DL_OnLoadTexture onLoadTexture) = 0;
};

struct AdsNet {
  // The installed sender, or the request layer.
  static IAdsNet& Get();
  // `net` replaces the request layer until Install(nullptr); it must outlive its use.
  static void Install(IAdsNet* net);
};

}  // namespace Zelk::SDK::Ads
