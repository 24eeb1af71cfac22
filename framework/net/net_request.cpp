/*
 * Turns the framework's calls into server traffic. A configuration or report method starts a form
 * with CommonFields, adds its own fields, wraps the form in a NetInfo and hands it to Send; the ad
 * events and the rate answer share SendAdEvent for this. Analytics take another path: SetEventsUID
 * chooses the server and starts the stream, and AddEvents pushes finished JSON texts into it.
 * Images are loaded by a routine on the host, and sprites are built from the loaded texture.
 * Create has to run before mi_this can be used, and device data, the ads object and the HTTP
 * client are each checked for null.
 */
#include "framework/net/net_request.h"

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/net/http_url.h"
#include "engine/net/image_download.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/crash_reports.h"
#include "framework/core/dev_info.h"
#include "framework/core/engine_services.h"
#include "framework/core/sdk_config.h"
#include "framework/net/build_config.h"
#include "framework/net/net_records.h"

namespace Zelk::SDK::Net {

using Cmd = Commands::E;

namespace {

// Ad types -2 (_SELECT) ... 4 (_GAME_LIST) travel as themselves; anything else as -99.
int AdTypeIndex(int adType) {
  return adType >= -2 && adType <= 4 ? adType : -99;
}

// Networks 0 ... 9 travel as themselves; anything else as -99.
int NetworkIndex(int network) {
  return network >= 0 && network <= 9 ? network : -99;
}

std::string Flag(bool value) {
  return value ? "1" : "0";
}

std::string Text(int value) {
  return std::to_string(value);
}

// Gives the shortest text that reads back as the same float, whatever the locale: 0.1f becomes
// "0.1".
std::string FloatText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no closing zero, so the string is cut at `end`.
  return error == std::errc() ? std::string(buffer, end) : "0";
}

const Ads::DevInfo* Dev() {
  return Ads::DevInfo::mi_this;
}

// Takes a pointer to the getter so that the null check is made in one place. Without a DevInfo the
// result is empty, and FormFields::Add then leaves the field out.
std::string DevText(std::string (Ads::DevInfo::*get)() const) {
  const Ads::DevInfo* dev = Dev();
  return dev ? (dev->*get)() : std::string();
}

// A number that is 0 is still sent, as "0"; only a missing DevInfo drops the field.
std::string DevNumber(int (Ads::DevInfo::*get)() const) {
  const Ads::DevInfo* dev = Dev();
  return dev ? Text((dev->*get)()) : std::string();
}

}  // namespace

// Holds the owning pointer. mi_this is a plain copy of it for callers, so Create and Reset must
// change both together.
std::unique_ptr<NetRequest>& NetRequest::Instance() {
  static std::unique_ptr<NetRequest> instance;
  return instance;
}

void NetRequest::Create(engine::Component& host, std::string authToken) {
  if (mi_this) return;
  Instance() = std::make_unique<NetRequest>(host, std::move(authToken));
  mi_this = Instance().get();
  // The handler captures nothing and looks mi_this up at each call, so it holds no pointer that
  // could outlive the instance.
  CrashReports::onCrashError = [](const std::string& c, const std::string& m, const std::string& code,
                                  const std::string& message) {
    if (mi_this) mi_this->CrashError(c, m, code, message);
  };
}

void NetRequest::Reset() {
  // The hook and mi_this are cleared before the instance is destroyed, so an error reported during
  // its destruction does not come back into it.
  CrashReports::onCrashError = nullptr;
  mi_this = nullptr;
  Instance().reset();
  // The token is static and would otherwise survive the instance.
  AUTH_TOKEN.clear();
}

NetRequest::NetRequest(engine::Component& host, std::string authToken) : NetBase(host) {
  AUTH_TOKEN = std::move(authToken);
  engine::LogInfo("NetRequest: servers at ", engine::UrlForLog(BuildConfig::ServerBase()));
}

// A reading of 1.5 gives 1500000. The product is a float with 24 significant bits, so from about
// 16.8 seconds on the result moves in steps of 2 microseconds or more.
long long NetRequest::RunningTimeMicros() {
  const float seconds = engine::Time::unscaledTime();
  return static_cast<long long>(seconds * 1000000.0f);
}

std::string NetRequest::EventJson(const std::string& name, const std::string& subName,
                                  const std::string& extra, float value, long long unixMillis) {
  // Built with the JSON writer, so a quote or a control character in a name cannot break the batch.
  nlohmann::ordered_json event;
  event["U0"] = name;
  event["U1"] = subName;
  event["U2"] = extra;
  // The value travels as a string, not as a JSON number: 2.5 becomes "2.5".
  event["U3"] = FloatText(value);
  event["T"] = unixMillis;
  // The `replace` handler puts a replacement character where a name holds invalid UTF-8; the
  // default handler would throw. The indent of -1 keeps the event on one line.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// --- configuration ---

FormFields NetRequest::ConfigurationFields(int eAdUnitType, bool isQueueReset) const {
  // These three pointers may be null. A missing `get` counts as not testing.
  const Ads::IZelkAdsGet* get = Ads::ZelkAds::mi_thisGet;
  const IZelkAds* ads = Ads::ZelkAds::mi_this;
  const Ads::DevInfo* dev = Dev();
  FormFields f = CommonFields();
  // "Test" goes twice: the testing flag, then a fixed "0" that the server also reads.
  f.Add(Keys::_TEST, Flag(get && get->isTesting()))
      .Add(Keys::_TEST, "0")
      .Add(Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL)
      .Add(Keys::_BUNDLE_CODE, DevText(&Ads::DevInfo::BUNDLE_CODE))
      .Add(Keys::_SCREEN_HEIGHT, DevNumber(&Ads::DevInfo::SCREEN_HEIGHT))
      .Add(Keys::_SCREEN_WIDTH, DevNumber(&Ads::DevInfo::SCREEN_WIDTH))
      .Add(Keys::_SCREEN_ORIENTATION, DevNumber(&Ads::DevInfo::SCREEN_ORIENTATION))
      .Add(Keys::_DEVICE_LANGUAGE, DevText(&Ads::DevInfo::DEVICE_LANGUAGE))
      .Add(Keys::_OPERATING_SYSTEM_VERSION, DevText(&Ads::DevInfo::OPERATING_SYSTEM_VERSION))
      .Add(Keys::_MAKE, DevText(&Ads::DevInfo::MAKE))
      .Add(Keys::_MODEL, DevText(&Ads::DevInfo::MODEL))
      .Add(Keys::_AD_TYPE_ID, Text(AdTypeIndex(eAdUnitType)))
      .Add(Keys::_QUEUE_RESET, Flag(isQueueReset));
  // Age and gender never leave a children's application.
  if (ads && ads->eContentRating() != EContentRating::_CHILDREN && dev) {
    // A null `ads` withholds both fields too, since the content rating is then unknown.
    f.Add(Keys::_YOB, Text(dev->YOB())).Add(Keys::_GENDER, dev->GENDER());
  }
  return f;
}

void NetRequest::DuvorevInit(DL_OnReceive onReceive, int eAdUnitType, const std::string& eAdUnitTypeList,
                             bool isQueueReset) {
  // Counts the requests asked for, not the answers received.
  ++m_configurationRequests;
  engine::LogInfo("NetRequest: /init (ad type ", eAdUnitType, ", ad types \"", eAdUnitTypeList, "\", reset ",
                  isQueueReset ? 1 : 0, ")");
  FormFields f = ConfigurationFields(eAdUnitType, isQueueReset);
  f.Add(Keys::_AD_TYPE_LIST, eAdUnitTypeList);
  // The request keeps the ad type as the caller gave it, while the form carries the mapped one:
  // for 7 the server gets -99 and the attached value stays 7.
  Send(NetInfo(Cmd::_DUVOREV_INIT, BuildConfig::Servers()._URL_DUVOREV, true, AUTH_TOKEN, std::move(f),
               std::move(onReceive), eAdUnitType));
}

// Sends the same form as DuvorevInit without the list of ad types.
void NetRequest::DuvorevScenarioGet(DL_OnReceive onReceive, int eAdUnitType, bool isQueueReset) {
  ++m_configurationRequests;
  Send(NetInfo(Cmd::_DUVOREV_SCENARIO_GET, BuildConfig::Servers()._URL_DUVOREV, true, AUTH_TOKEN,
               ConfigurationFields(eAdUnitType, isQueueReset), std::move(onReceive), eAdUnitType));
}

// --- reports ---

void NetRequest::OnInstallRefferer(const std::string& installRefferer) {
  FormFields f = CommonFields();
  // With an empty referrer the report still goes out, just without that field.
  f.Add(Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL).Add(Keys::_UTM_RAW, installRefferer);
  Send(NetInfo(Cmd::_EVENT_INSTALL, BuildConfig::Servers()._URL_EVENT, true, AUTH_TOKEN, std::move(f),
               nullptr));
}

void NetRequest::SendSessionTime(int sessionTime) {
  FormFields f = CommonFields();
  f.Add(Keys::_OPERATING_SYSTEM_VERSION, DevText(&Ads::DevInfo::OPERATING_SYSTEM_VERSION))
      .Add(Keys::_BUNDLE_CODE, DevText(&Ads::DevInfo::BUNDLE_CODE))
      .Add(Keys::_SESSION_TIME, Text(sessionTime))
      .Add(Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  Send(NetInfo(Cmd::_SESSION_TIME, BuildConfig::Servers()._URL_SESSION, true, AUTH_TOKEN, std::move(f),
               nullptr));
}

// Common path of the ad events and the rate answer. The network is mapped by NetworkIndex, but the
// ad type is sent as given, unlike in the configuration requests. Up to two extra fields can be
// passed as key and value pairs.
void NetRequest::SendAdEvent(Cmd command, int network, int adType, int price, const std::string& zelkAdId,
                             const char* ownKey, std::string ownValue, const char* ownKey2,
                             std::string ownValue2, DL_OnReceive onReceive) {
  FormFields f = CommonFields();
  f.Add(Keys::_AD_NETWORK_ID, Text(NetworkIndex(network)))
      .Add(Keys::_AD_PRICE_LEVEL, Text(price))
      .Add(Keys::_ZELK_AD_ID, zelkAdId)
      .Add(Keys::_BUNDLE_CODE, DevText(&Ads::DevInfo::BUNDLE_CODE))
      .Add(Keys::_AD_TYPE_ID, Text(adType))
      .Add(Keys::_TIME, std::to_string(RunningTimeMicros()))
      .Add(Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  // A null key means that the slot is unused; it must not reach Add, which builds a std::string
  // from the key.
  if (ownKey) f.Add(ownKey, std::move(ownValue));
  if (ownKey2) f.Add(ownKey2, std::move(ownValue2));
  // A reward answer reaches its callback with ad type 2, the other events with kNoObject (-99).
  Send(NetInfo(command, BuildConfig::Servers()._URL_EVENT, true, AUTH_TOKEN, std::move(f),
               std::move(onReceive), command == Cmd::_EVENT_REWARD ? 2 : NetInfo::kNoObject));
}

void NetRequest::SendEventLoaded(int network, int adType, int price, const std::string& zelkAdId) {
  SendAdEvent(Cmd::_EVENT_ON_LOADED, network, adType, price, zelkAdId);
}

void NetRequest::SendEventLoadFailed(int network, int adType, int price, const std::string& zelkAdId,
                                     int errorCode) {
  SendAdEvent(Cmd::_EVENT_LOAD_FAILED, network, adType, price, zelkAdId, Keys::_ERROR_TYPE_INT,
              Text(errorCode));
}

void NetRequest::SendEventShowing(int network, int adType, int price, int ruleId,
                                  const std::string& zelkAdId) {
  SendAdEvent(Cmd::_EVENT_SHOWING, network, adType, price, zelkAdId, Keys::_ID_RULE, Text(ruleId));
}

// The order differs from the sibling methods: price comes second and adType fourth. Both are int,
// so the compiler does not notice if a caller swaps them.
void NetRequest::SendEventShowingError(int network, int price, const std::string& zelkAdId, int adType,
                                       const std::string& messageError) {
  SendAdEvent(Cmd::_EVENT_SHOW_ERROR, network, adType, price, zelkAdId, Keys::_ERROR, messageError);
}

void NetRequest::SendEventClick(int network, int adType, int price, int ruleId, const std::string& zelkAdId) {
  SendAdEvent(Cmd::_EVENT_CLICK, network, adType, price, zelkAdId, Keys::_ID_RULE, Text(ruleId));
}

void NetRequest::SendEventRewarded(DL_OnReceive onReceive, int network, int price, int ruleId,
                                   const std::string& zelkAdId, bool isIgnore) {
  // The ad type is fixed at 2, the value that SendAdEvent also attaches to the answer. This event
  // fills both extra slots.
  SendAdEvent(Cmd::_EVENT_REWARD, network, 2, price, zelkAdId, Keys::_ID_RULE, Text(ruleId),
              Keys::_IGNORE_REWARD, Flag(isIgnore), std::move(onReceive));
}

void NetRequest::SendRateAppResult(DL_OnReceive onReceive, int rateResult) {
  // Wraps the caller's callback so that TRate's statics are already updated when it runs. An empty
  // answer means a failure and is passed on without being parsed.
  DL_OnReceive read = [onReceive = std::move(onReceive)](const std::string& json, int object) {
    if (!json.empty()) TRate::Parse(json);
    if (onReceive) onReceive(json, object);
  };
  // The rate answer reuses the ad event form: rateResult travels as the price level and the
  // question id as the rule id, with network and ad type 0. QID is read now and is -1 until an
  // answer has set it. The null key and empty value fill the second slot so that the callback
  // lands in its own parameter.
  SendAdEvent(Cmd::_EVENT_RATE_APP, 0, 0, rateResult, "", Keys::_ID_RULE, Text(TRate::QID), nullptr, {},
              std::move(read));
}

void NetRequest::SendCrashText(const std::string& className, const std::string& methodName, const char* mark,
                               const std::string& code, const std::string& message) {
  // A full queue takes nothing more: the texts are not even built.
  if (queueFull()) return;
  SendCrashReport("U_SDK: " + className + ": " + methodName + ": " + mark,
                  code.empty() ? message : code + ": " + message);
}

void NetRequest::CrashError(const std::string& className, const std::string& methodName,
                            const std::string& code, const std::string& message) {
  SendCrashText(className, methodName, "???", code, message);
}

void NetRequest::CrashWarn(const std::string& className, const std::string& methodName,
                           const std::string& code, const std::string& message) {
  SendCrashText(className, methodName, "!!!", code, message);
}

// The queueFull check sits in SendCrashText, so a direct call builds its form whatever the state
// of the queue.
void NetRequest::SendCrashReport(const std::string& crashDetails, const std::string& error) {
  std::string report = error;
  // "&" separates the fields of a form, so it is replaced in the copy, one character for one:
  // "a&b" becomes "a$b".
  for (char& c : report)
    if (c == '&') c = '$';
  FormFields f = CommonFields();
  f.Add(Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL)
      .Add(Keys::_OPERATING_SYSTEM_VERSION, DevText(&Ads::DevInfo::OPERATING_SYSTEM_VERSION))
      .Add(Keys::_MAKE, DevText(&Ads::DevInfo::MAKE))
      .Add(Keys::_MODEL, DevText(&Ads::DevInfo::MODEL))
      .Add(Keys::_BUNDLE_CODE, DevText(&Ads::DevInfo::BUNDLE_CODE))
      .Add(Keys::_CRASH_DETAILS, crashDetails)
      .Add(Keys::_CRASH_REPORT, std::move(report))
      .Add(Keys::_TIME, std::to_string(RunningTimeMicros()));
  // isApi is false here, so this URL gets no "/api" part, unlike the other reports.
  Send(NetInfo(Cmd::_CRASH_REPORT, BuildConfig::Servers()._URL_CRASH_REPORT, false, AUTH_TOKEN, std::move(f),
               nullptr));
}

// --- analytics ---

void NetRequest::SetEventsUID(DL_OnEvents onEvents, const std::string& uId) {
  // A call made after the stream has started returns without calling onEvents.
  if (eventsStarted()) return;
  std::string url = BuildConfig::Servers()._URL_EVENTS;
  const std::size_t nn = url.find("NN");
  const int server = DrawEventsServer();
  // The drawn number fills the "NN" placeholder: "eventsNN" becomes "events01" for 1 and
  // "events02" for any other number. An address without the placeholder is used as it is.
  if (nn != std::string::npos) url.replace(nn, 2, server == 1 ? "01" : "02");
  // The analytics constructor of NetInfo takes its URL unchanged, so "/api" and the command's path
  // are joined here. No token is added.
  const bool started = StartEvents(url + "/api" + Commands::GetValue(Cmd::_EVENTS), uId);
  if (started) engine::LogInfo("NetRequest: analytics events go to server ", server == 1 ? "01" : "02");
  // Runs before this method returns, and gets false when the stream could not be started.
  if (onEvents) onEvents(started);
}

void NetRequest::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) {
  long long millis = 0;
  // The engine's device clock is preferred; the system clock stands in while there is no device.
  // Both give Unix milliseconds.
  if (const engine::Device* device = FrameworkDevice()) {
    millis = device->UnixMillis();
  } else {
    using namespace std::chrono;
    millis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  // The event becomes text at once, so its time is that of this call and not that of the batch
  // that carries it.
  PushEvent(EventJson(name, subName, extra, value, millis));
}

// --- images ---

void NetRequest::LoadTexture(const std::string& url, DL_OnLoadTexture onLoadTexture) {
  engine::Component* host = ActiveHost();
  if (!host) {
    engine::LogError("NetRequest: no active host for the image ", engine::UrlForLog(url), "; not loaded");
    // Without a host the callback runs inside this call, so a caller must be ready for an answer
    // before LoadTexture returns.
    if (onLoadTexture) onLoadTexture(nullptr);
    return;
  }
  host->StartRoutine(kImageRoutine, IELoadTexture(url, std::move(onLoadTexture)));
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
engine::Routine NetRequest::IELoadTexture(std::string url, DL_OnLoadTexture onLoadTexture) {
  // Stays null on every failure, so all outcomes share the one exit at the end, which warns and
  // calls back.
  std::shared_ptr<engine::Texture> texture;
  if (engine::HttpClient* http = Http()) {
    struct Result {
      bool done = false;
      engine::SurfacePtr image;
    };
    // Shared between the routine and the download callback, so a late callback still finds it
    // alive if the routine has already been dropped.
    auto result = std::make_shared<Result>();
    engine::ImageLimits limits;
    limits.max_bytes = kMaxImageBytes;
    engine::ImageDownload::Start(
        *http, url,
        [result](engine::SurfacePtr image, const engine::HttpResponse&) {
          // The image is stored before `done` is set, because the waiting routine takes `done` as
          // the sign that the image is ready to read.
          result->image = std::move(image);
          result->done = true;
        },
        limits);
    engine::WaitUntil arrived([result] { return result->done; });  // named: see NetBase::IESend
    co_await arrived;
    if (result->image) texture = engine::Texture::FromSurface(result->image.get());
  }
  if (!texture) engine::LogWarning("NetRequest: the image ", engine::UrlForLog(url), " could not be loaded");
  if (onLoadTexture) onLoadTexture(std::move(texture));
}

void NetRequest::LoadSprite(const std::string& url, float pixelsPerUnit, DL_OnLoadSprite onLoadSprite) {
  LoadSprite(url, pixelsPerUnit, {0.5f, 0.5f}, std::move(onLoadSprite));
}

void NetRequest::LoadSprite(const std::string& url, float pixelsPerUnit, engine::Vec2 pivot,
                            DL_OnLoadSprite onLoadSprite) {
  // Size and pivot are captured by value, since the texture may arrive long after this call has
  // returned.
  LoadTexture(url, [pixelsPerUnit, pivot,
                    onLoadSprite = std::move(onLoadSprite)](std::shared_ptr<engine::Texture> texture) {
    std::shared_ptr<engine::Sprite> sprite;
    if (texture) sprite = engine::Sprite::Create(std::move(texture), std::nullopt, pivot, pixelsPerUnit);
    // A failed download gives a null sprite, so the caller is told of failure through the same
    // callback.
    if (onLoadSprite) onLoadSprite(std::move(sprite));
  });
}

}  // namespace Zelk::SDK::Net
