/*
 * Carries a request from Send through StartRoutine and the IESend routine to OnComplete, which
 * hands out the answer or starts the follow-up request. Three flags shared by these steps hold the
 * order: one for the session report, one for the report queue and one for the event batch. Each
 * must be cleared however its request ends, whether by an answer, a missing host or a routine that
 * dies, or later requests would wait for good. Queued reports and analytics events stay in their
 * lists while they are being sent and leave only after a success.
 */
#include "framework/net/net_base.h"

#include <memory>
#include <optional>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http_system.h"
#include "engine/net/http_url.h"
#include "framework/ads/zelk_ads.h"
#include "framework/core/crash_reports.h"
#include "framework/core/db_local.h"
#include "framework/core/dev_info.h"
#include "framework/net/answer_body.h"
#include "framework/net/build_config.h"
#include "framework/net/net_records.h"

namespace Zelk::SDK::Net {

using Cmd = Commands::E;

namespace {

// A command listed here must also fall to the default case of OnComplete, the one place that takes
// a sent report off the queue.
bool IsQueued(Cmd c) {
  switch (c) {
    case Cmd::_EVENT_ON_LOADED:
    case Cmd::_EVENT_LOAD_FAILED:
    case Cmd::_EVENT_SHOWING:
    case Cmd::_EVENT_SHOW_ERROR:
    case Cmd::_EVENT_CLICK:
    case Cmd::_CRASH_REPORT:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Lives in a request's routine: when the routine dies before its answer (host destroyed or its routines
// stopped), the request's running state is cleared so later requests are not held back.
struct NetBase::Flight {
  // Points at the owner without keeping it alive, so the owner must still exist when the routine's
  // frame is destroyed.
  NetBase* self;
  Cmd command;
  bool done = false;
  ~Flight() {
    if (done) return;
    if (command == Cmd::_SESSION_TIME) self->m_sessionRunning = false;
    if (command == Cmd::_EVENTS) self->m_isSendAndWait = false;
    if (IsQueued(command)) self->m_queueRunning = false;
  }
};

NetBase::NetBase(engine::Component& host) : mc_host(&host) {}

// Stopping the routines here, while the members still exist, lets a dying Flight write its flags
// into a live object. A host that is already gone is skipped.
NetBase::~NetBase() {
  if (engine::Component* host = mc_host.get()) {
    host->StopRoutine(kSendRoutine);
    host->StopRoutine(kEventsRoutine);
    host->StopRoutine(kImageRoutine);
  }
}

// Null when no engine is running or it has no HTTP system; IESend turns that into an ordinary
// failed answer.
engine::HttpClient* NetBase::Http() {
  engine::Engine* e = engine::Engine::Current();
  engine::HttpSystem* system = e ? e->GetSystem<engine::HttpSystem>() : nullptr;
  return system ? &system->Client() : nullptr;
}

engine::Component* NetBase::ActiveHost() const {
  engine::Component* host = mc_host.get();
  return host && host->isActiveAndEnabled() ? host : nullptr;
}

// Without device information the form starts out empty, and the request is still sent.
FormFields NetBase::CommonFields() {
  FormFields f;
  if (const Ads::DevInfo* dev = Ads::DevInfo::mi_this) {
    f.Add(Keys::_PACKAGE_NAME, dev->PACKAGE_NAME())
        .Add(Keys::_CLIENT_ID, dev->CLIENT_ID())
        .Add(Keys::_CLIENT_TYPE, std::to_string(dev->CLIENT_TYPE()))
        .Add(Keys::_STORE_TYPE, dev->STORE_TYPE());
  }
  return f;
}

// 0 means not drawn yet. The result is kept in a static, so every instance in the process uses the
// same server.
int NetBase::DrawEventsServer() {
  if (s_eventsServer == 0) {
    std::random_device seed;
    std::mt19937 random(seed());
    s_eventsServer = std::uniform_int_distribution<int>(1, 2)(random);
  }
  return s_eventsServer;
}

void NetBase::Send(NetInfo info) {
  const Cmd command = info.me_netCommand;
  if (command == Cmd::_SESSION_TIME) m_sessionRunning = true;
  if (!IsQueued(command)) {
    StartRoutine(std::move(info), false);
    return;
  }
  // The report being sent still counts, because it stays at the front until it succeeds. When the
  // queue is full, the new report is dropped and the older ones are kept.
  if (ml_netOthers.size() >= kQueueMax) {
    engine::LogWarning("NetRequest: the report queue holds ", ml_netOthers.size(), " requests; ",
                       Commands::Name(command), " dropped");
    return;
  }
  ml_netOthers.push_back(std::move(info));
  // With a request already out, the report just waits; OnComplete starts the next head after a
  // success.
  if (!m_queueRunning && !m_sessionRunning) StartQueueHead(false);
}

void NetBase::StartQueueHead(bool isDelay) {
  if (ml_netOthers.empty()) return;
  m_queueRunning = true;
  // Passes a copy, so the entry stays in the queue for a retry or for a later start if the routine
  // dies.
  StartRoutine(ml_netOthers.front(), isDelay);
}

void NetBase::StartRoutine(NetInfo info, bool isDelay) {
  engine::Component* host = mc_host.get();
  if (host && host->isActiveAndEnabled()) {
    host->StartRoutine(kSendRoutine, IESend(std::move(info), isDelay));
    return;
  }
  // No host to run on: the request ends as failed at once, without its retries or its mirror, so
  // nothing waits on it; queued reports stay queued.
  engine::LogError("NetRequest: no active host for ", Commands::Name(info.me_netCommand), "; not sent");
  // The flags are cleared before the callback runs, so a callback that sends again finds no
  // request marked as running.
  const Cmd command = info.me_netCommand;
  if (command == Cmd::_SESSION_TIME) m_sessionRunning = false;
  if (command == Cmd::_EVENTS) m_isSendAndWait = false;
  if (IsQueued(command)) m_queueRunning = false;
  // The answer every caller waits for: failed (an event batch's attached value is its success flag).
  if (!IsQueued(command) && info.mDL_onReceive)
    info.mDL_onReceive("", command == Cmd::_EVENTS ? 0 : info.m_objectExtra);
}

engine::Routine NetBase::IESend(NetInfo info, bool isDelay) {
  Flight flight{this, info.me_netCommand};
  // The wait lies inside the routine with the Flight already in place, so a routine stopped during
  // the delay also releases the queue.
  if (isDelay) co_await engine::WaitRealSeconds(kRetryDelaySeconds);
  AnswerBody body;
  if (engine::HttpClient* http = Http()) {
    engine::HttpRequest request;
    if (info.m_isGet) {
      request = engine::HttpRequest::Get(info.m_urlRequest);
    } else {
      std::vector<engine::HttpFormField> form;
      form.reserve(info.ml_postParams.size());
      for (const auto& [name, value] : info.ml_postParams)
        form.push_back(engine::HttpFormField::Text(name, value));
      request = engine::HttpRequest::PostForm(info.m_urlRequest, std::move(form));
    }
    request.headers.push_back({"Accept-Encoding", info.AcceptsGzip() ? "gzip" : ""});
    request.timeout_ms = BuildConfig::requestTimeoutMs();
    // Keeps the connect limit within the whole-transfer limit when that has been set very short.
    request.connect_timeout_ms = std::min(request.timeout_ms, engine::kHttpDefaultConnectTimeoutMs);
    // The same cap bounds the received body here and the decoded text below, since a small gzip
    // body can expand far beyond its own size.
    request.max_body_bytes = kMaxAnswerBytes;
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    // The callback shares ownership of the slot, so an answer that arrives after the routine has
    // died still writes to valid memory.
    http->Send(std::move(request), [answer](const engine::HttpResponse& r) { *answer = r; });
    // A named awaiter: a temporary one holding a lambda with captures is destroyed twice by GCC 12's
    // coroutines, which frees the shared answer under the running routine.
    engine::WaitUntil arrived([answer] { return answer->has_value(); });
    co_await arrived;
    body = DecodeAnswerBody(**answer, info.AcceptsGzip(), kMaxAnswerBytes);
  } else {
    body.why = "the engine has no HTTP client";
  }
  if (!body.ok) {
    // Offline, the event batches (every 5.5 s) and the retry queue (every 8.9 s) fail the same way again
    // and again: each kind of request warns once until it gets through, then only at debug level.
    const std::string kind = body.why.substr(0, body.why.find(':'));
    // A first failure finds an empty string here, which differs from any reason, and so warns. The
    // kind is the text before the first colon; "HTTP status 503" has none and counts whole, so a
    // change from 503 to 404 warns again.
    std::string& last = m_lastFailure[info.me_netCommand];
    if (last == kind) {
      engine::LogDebug("NetRequest: ", Commands::Name(info.me_netCommand), " failed again: ", body.why);
    } else {
      engine::LogWarning("NetRequest: ", Commands::Name(info.me_netCommand), " to ",
                         engine::UrlForLog(info.m_urlRequest), " failed: ", body.why);
    }
    last = kind;
  } else {
    m_lastFailure.erase(info.me_netCommand);
  }
  // Must come before OnComplete, which may start the next report and set m_queueRunning again; the
  // Flight's destructor runs later and would clear that new state.
  flight.done = true;
  OnComplete(std::move(info), body.ok, std::move(body.text));
}

// Chooses the follow-up by command. Failures reach the callbacks as an empty text, while the
// queued commands have no callback here and only move the queue on.
void NetBase::OnComplete(NetInfo info, bool ok, std::string text) {
  switch (info.me_netCommand) {
    case Cmd::_DUVOREV_INIT:
      // An empty text counts as a failure here even when the transfer succeeded. The caller's
      // callback is not run yet; it travels on in `info` with the mirror request.
      if (!ok || text.empty()) {
        engine::LogWarning("NetRequest: /init gave no answer; asking the static mirror");
        const Ads::DevInfo* dev = Ads::DevInfo::mi_this;
        const IZelkAds* ads = Ads::ZelkAds::mi_this;
        info.SetReserve(BuildConfig::Servers()._URL_RESERVE, dev ? dev->STORE_TYPE() : "0",
                        ads ? ads->zelkAdsAccountId() : "");
        StartRoutine(std::move(info), false);
        return;
      }
      if (info.mDL_onReceive) info.mDL_onReceive(text, info.m_objectExtra);
      return;
    case Cmd::_DUVOREV_SCENARIO_GET:
    case Cmd::_DUVOREV_RESERVE:
    case Cmd::_EVENT_RATE_APP:
    case Cmd::_EVENT_REWARD:
      if (info.mDL_onReceive) info.mDL_onReceive(ok ? text : std::string(), info.m_objectExtra);
      return;
    case Cmd::_SESSION_TIME:
      m_sessionRunning = false;
      // Reports that came in during the session report were only queued, so the queue is started
      // here.
      if (ok && !m_queueRunning) StartQueueHead(false);
      return;
    case Cmd::_EVENT_INSTALL:
      // Cleared only after a success, so a failed install report leaves the first-start mark in
      // place.
      if (ok && Ads::dbLocal::mi_this) Ads::dbLocal::mi_this->SetFirstStart(false);
      return;
    case Cmd::_EVENTS:
      // The second argument tells a failed transfer from a successful one with an empty answer,
      // which the text alone cannot.
      if (info.mDL_onReceive) info.mDL_onReceive(ok ? text : std::string(), ok ? 1 : 0);
      return;
    default:
      m_queueRunning = false;
      if (ok) {
        if (!ml_netOthers.empty()) ml_netOthers.pop_front();
        if (!m_sessionRunning) StartQueueHead(false);
      } else {
        // The failed report stays at the front and goes out again after the delay, so reports keep
        // their order and those behind it wait.
        StartQueueHead(true);
      }
      return;
  }
}

// Returns false both when the stream already runs and when there is no active host. In the second
// case nothing is marked as started, so a later call can try again.
bool NetBase::StartEvents(const std::string& url, const std::string& uId) {
  if (m_eventsStarted) return false;
  engine::Component* host = mc_host.get();
  if (!host || !host->isActiveAndEnabled()) {
    engine::LogError("NetRequest: no active host for the analytics event stream; not started");
    return false;
  }
  m_eventsStarted = true;
  m_uID = uId.empty() ? "0" : uId;
  m_urlRequestEvents = url;
  host->StartRoutine(kEventsRoutine, IEEvents());
  return true;
}

void NetBase::PushEvent(std::string eventJson) {
  ml_events.push_back(std::move(eventJson));
  if (ml_events.size() <= kMaxPendingEvents) return;
  ml_events.pop_front();
  // While a batch is out, its events are at the front: the server's count must skip the dropped one.
  if (m_isSendAndWait) ++m_droppedInFlight;
  // Logs the 1st, 101st, 201st dropped event and so on, so a long time offline does not flood the
  // log.
  if (m_droppedEvents++ % 100 == 0)
    engine::LogWarning("NetRequest: more than ", kMaxPendingEvents,
                       " analytics events wait; the oldest is dropped");
}

engine::Routine NetBase::IEEvents() {
  for (;;) {
    co_await engine::WaitRealSeconds(kEventsPeriodSeconds);
    // A tick with nothing to send or with a batch still out is skipped; the events wait for a
    // later tick.
    if (ml_events.empty() || m_isSendAndWait) continue;
    std::string data = "[";
    // Each entry is inserted as it is and so must be one complete JSON value: {"a":1} and {"b":2}
    // give [{"a":1},{"b":2}].
    for (std::size_t i = 0; i < ml_events.size(); ++i) data += (i ? "," : "") + ml_events[i];
    data += "]";
    FormFields fields = CommonFields();
    fields.Add(Keys::_BUNDLE_CODE, Ads::DevInfo::mi_this ? Ads::DevInfo::mi_this->BUNDLE_CODE() : "")
        .Add(Keys::_UID, m_uID)
        .Add(Keys::_DATA, std::move(data));
    // Set before Send, which runs the callback at once when there is no active host; set
    // afterwards, the flag would stay on and block all later batches.
    m_isSendAndWait = true;
    m_droppedInFlight = 0;
    Send(NetInfo(m_urlRequestEvents, std::move(fields),
                 [this](const std::string& answer, int ok) { OnReceiveSendEvents(answer, ok != 0); }));
  }
}

// Removes as many events from the front as the server says it accepted. After a failure, or an
// answer that cannot be read and so counts as 0, they all stay and go out with the next batch.
void NetBase::OnReceiveSendEvents(const std::string& answer, bool ok) {
  if (ok) {
    const std::size_t accepted = static_cast<std::size_t>(TEvents::Parse(answer));
    // Events dropped during the flight were the first of the batch and are already gone. With 1000
    // sent, 3 dropped meanwhile and 1000 accepted, 997 are removed and the 3 newer events remain.
    const std::size_t skip = std::min(accepted, m_droppedInFlight);
    const std::size_t remove = accepted - skip;
    // A count larger than the list cannot be matched to events, so it is reported and nothing is
    // removed; erasing that many would run past the end.
    if (remove > ml_events.size()) {
      CrashReports::Error("NetBase", "OnReceiveSendEvents", "402",
                          engine::Cat("the server accepted ", accepted, " events of ", ml_events.size()));
    } else {
      ml_events.erase(ml_events.begin(), ml_events.begin() + static_cast<std::ptrdiff_t>(remove));
    }
  }
  m_isSendAndWait = false;
  m_droppedInFlight = 0;
}

}  // namespace Zelk::SDK::Net
