// IAdsNet: the calls of the request layer that the ads make (configuration requests, ad event reports,
// crash reports, image downloads), declared once here. The request layer (INetRequest) extends it, and
// the ads reach it through AdsNet::Get() (framework/ads/ads_net.h), which a test can replace with a
// recorder.
//
// Every call is answered on the main thread, on a later frame; a request that fails gives its callback
// an empty text (texture: null). Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/net/net_info.h"

namespace engine {
class Texture;
}

namespace Zelk::SDK::Net {

using DL_OnLoadTexture = std::function<void(std::shared_ptr<engine::Texture> _texture)>;

class IAdsNet {
 public:
  virtual ~IAdsNet() = default;
  virtual void DuvorevInit(DL_OnReceive onReceive, int eAdUnitType, const std::string& eAdUnitTypeList,
                           bool isQueueReset) = 0;
  virtual void DuvorevScenarioGet(DL_OnReceive onReceive, int eAdUnitType, bool isQueueReset) = 0;
  virtual void SendEventLoaded(int network, int adType, int price, const std::string& zelkAdId) = 0;
  virtual void SendEventLoadFailed(int network, int adType, int price, const std::string& zelkAdId,
                                   int errorCode) = 0;
  virtual void SendEventShowing(int network, int adType, int price, int ruleId,
                                const std::string& zelkAdId) = 0;
  virtual void SendEventShowingError(int network, int price, const std::string& zelkAdId, int adType,
                                     const std::string& messageError) = 0;
  virtual void SendEventClick(int network, int adType, int price, int ruleId,
                              const std::string& zelkAdId) = 0;
  virtual void SendEventRewarded(DL_OnReceive onReceive, int network, int price, int ruleId,
                                 const std::string& zelkAdId, bool isIgnore) = 0;
  virtual void CrashError(const std::string& className, const std::string& methodName,
                          const std::string& code, const std::string& message) = 0;
  virtual void CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                         const std::string& message) = 0;
  // A GET of a PNG or JPEG image; the callback gets null on any failure (network, HTTP, not an image).
  virtual void LoadTexture(const std::string& url, DL_OnLoadTexture onLoadTexture) = 0;
};

}  // namespace Zelk::SDK::Net
