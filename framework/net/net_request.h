// The framework's one way to its servers: configuration requests ("/init" with its static mirror, "/gs"),
// reports (session time, install, ad events, rate answer, crash reports), analytics events in batches,
// and image downloads for the studio's own ads. Built on NetBase, which runs every request as a routine
// on the host (the facade) and owns the report queue and the event stream.
//
//   NetRequest::Create(facade, "?id=" + account + "&token=" + token);
//   NetRequest::mi_this->DuvorevInit([](const std::string& json, int adType) { ... }, -2, "0,1", true);
//   NetRequest::mi_this->SendEventShowing(3, 0, 2, ruleId, "");
//
// Every form starts with the common fields (package name, client id, client type, store type); a field
// whose value is empty is never sent. Ids and tokens never reach a log line: URLs are logged without
// their query and form values are not logged. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "framework/net/ad_requests.h"
#include "framework/net/net_base.h"

namespace engine {
class Texture;
class Sprite;
}  // namespace engine

namespace Zelk::SDK::Net {

using DL_OnLoadSprite = std::function<void(std::shared_ptr<engine::Sprite> _sprite)>;

// The ads' calls (IAdsNet) and the rest of the reports.
class INetRequest : public IAdsNet {
 public:
  virtual void OnInstallRefferer(const std::string& installRefferer) = 0;
  virtual void SendSessionTime(int sessionTime) = 0;
  virtual void SendRateAppResult(DL_OnReceive onReceive, int rateResult) = 0;
  virtual void SendCrashReport(const std::string& crashDetails, const std::string& error) = 0;
  virtual void SetEventsUID(DL_OnEvents onEvents, const std::string& uId) = 0;
  virtual void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                         float value) = 0;
};

class INetRequestLoadSprite {
 public:
  virtual ~INetRequestLoadSprite() = default;
  // An image download (IAdsNet::LoadTexture) wrapped whole in a sprite with the pivot at the centre.
  virtual void LoadSprite(const std::string& url, float pixelsPerUnit, DL_OnLoadSprite onLoadSprite) = 0;
  virtual void LoadSprite(const std::string& url, float pixelsPerUnit, engine::Vec2 pivot,
                          DL_OnLoadSprite onLoadSprite) = 0;
};

class NetRequest final : public NetBase, public INetRequest, public INetRequestLoadSprite {
 public:
  static inline NetRequest* mi_this = nullptr;

  // Cap on one downloaded image: own-ad pictures are a few hundred kilobytes.
  static constexpr std::size_t kMaxImageBytes = 4u << 20;

  // Makes the instance once (later calls change nothing) and routes the framework's error reports
  // (CrashReports) to the crash-report server. `authToken` holds an access token: it is kept in
  // NetBase::AUTH_TOKEN for the request URLs and never logged.
  static void Create(engine::Component& host, std::string authToken);
  // Forgets the instance (a framework started again on a new engine).
  static void Reset();

  NetRequest(engine::Component& host, std::string authToken);

  // INetRequest. The configuration requests answer exactly once, on a later frame; "/init" falls back
  // once to the static mirror. `eAdUnitType` is attached to the answer.
  void DuvorevInit(DL_OnReceive onReceive, int eAdUnitType, const std::string& eAdUnitTypeList,
                   bool isQueueReset) override;
  void DuvorevScenarioGet(DL_OnReceive onReceive, int eAdUnitType, bool isQueueReset) override;
  void OnInstallRefferer(const std::string& installRefferer) override;
  void SendSessionTime(int sessionTime) override;
  void SendEventLoaded(int network, int adType, int price, const std::string& zelkAdId) override;
  void SendEventLoadFailed(int network, int adType, int price, const std::string& zelkAdId,
                           int errorCode) override;
  void SendEventShowing(int network, int adType, int price, int ruleId, const std::string& zelkAdId) override;
  void SendEventShowingError(int network, int price, const std::string& zelkAdId, int adType,
                             const std::string& messageError) override;
  void SendEventClick(int network, int adType, int price, int ruleId, const std::string& zelkAdId) override;
  // The answer (a TDuvorev_Reward, empty after a failure) goes to `onReceive` with ad type 2.
  void SendEventRewarded(DL_OnReceive onReceive, int network, int price, int ruleId,
                         const std::string& zelkAdId, bool isIgnore) override;
  // `rateResult` is the dialog's EButtonResponse. A non-empty answer is read as TRate (its statics set)
  // before it goes to `onReceive`.
  void SendRateAppResult(DL_OnReceive onReceive, int rateResult) override;
  // "U_SDK: class: method: ???" (error) or "!!!" (warning) with "code: message"; nothing at all when
  // the report queue is full.
  void CrashError(const std::string& className, const std::string& methodName, const std::string& code,
                  const std::string& message) override;
  void CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                 const std::string& message) override;
  void SendCrashReport(const std::string& crashDetails, const std::string& error) override;
  // Starts the analytics stream once (later calls do nothing); `onEvents(true)` when it runs.
  void SetEventsUID(DL_OnEvents onEvents, const std::string& uId) override;
  void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                 float value) override;

  void LoadTexture(const std::string& url, DL_OnLoadTexture onLoadTexture) override;
  // INetRequestLoadSprite
  void LoadSprite(const std::string& url, float pixelsPerUnit, DL_OnLoadSprite onLoadSprite) override;
  void LoadSprite(const std::string& url, float pixelsPerUnit, engine::Vec2 pivot,
                  DL_OnLoadSprite onLoadSprite) override;

  bool hasAuthToken() const { return !AUTH_TOKEN.empty(); }
  int configurationRequests() const { return m_configurationRequests; }

  // "T": the running time in seconds (single precision) times 1 000 000, truncated.
  static long long RunningTimeMicros();
  // One analytics event as the server reads it: {"U0":..,"U1":..,"U2":..,"U3":"value","T":ms}.
  static std::string EventJson(const std::string& name, const std::string& subName, const std::string& extra,
                               float value, long long unixMillis);

 private:
  static std::unique_ptr<NetRequest>& Instance();
  FormFields ConfigurationFields(int eAdUnitType, bool isQueueReset) const;
  void SendAdEvent(Commands::E command, int network, int adType, int price, const std::string& zelkAdId,
                   const char* ownKey = nullptr, std::string ownValue = {}, const char* ownKey2 = nullptr,
                   std::string ownValue2 = {}, DL_OnReceive onReceive = nullptr);
  void SendCrashText(const std::string& className, const std::string& methodName, const char* mark,
                     const std::string& code, const std::string& message);
  engine::Routine IELoadTexture(std::string url, DL_OnLoadTexture onLoadTexture);

  int m_configurationRequests = 0;
};

}  // namespace Zelk::SDK::Net
