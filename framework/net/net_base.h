// The transport under NetRequest: every request is a routine ("IESend") on the host (the facade) that
// posts its form through the engine's HttpClient and waits for the answer frame by frame; nothing runs
// on a thread of its own, and every wait is counted on the engine's unscaled clock.
//
// Dispatch (Send): configuration, install, rate and rewarded requests run at once and in parallel; the
// session report runs at once and is remembered; every other report (ad events, crash reports) waits in
// a queue of at most 233 and goes out one at a time, never while the session report runs, retried every
// 8.9 s until it succeeds. A failed or empty "/init" is asked once more of the static mirror.
// Analytics events collect in a list that a routine ("IEEvents") posts as one batch every 5.5 s.
//
// Main thread only. The routines die with the host; a request whose routine dies leaves no state behind.
#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/net/net_info.h"

namespace engine {
class HttpClient;
}

namespace Zelk::SDK::Net {

using DL_OnEvents = std::function<void(bool _isActive)>;

class NetBase {
 public:
  // "?id=" + account id + "&token=" + token; empty before the request layer is created. Never logged.
  static inline std::string AUTH_TOKEN;

  static constexpr double kRetryDelaySeconds = 8.9;
  static constexpr std::size_t kQueueMax = 233;
  static constexpr double kEventsPeriodSeconds = 5.5;
  // Cap on a decoded answer: a configuration answer is a few kilobytes.
  static constexpr std::size_t kMaxAnswerBytes = 2u << 20;
  // Cap on analytics events waiting for the server; the oldest go first (logged) beyond it.
  static constexpr std::size_t kMaxPendingEvents = 1000;
  static constexpr const char* kSendRoutine = "IESend";
  static constexpr const char* kEventsRoutine = "IEEvents";
  static constexpr const char* kImageRoutine = "IELoadTexture";

  explicit NetBase(engine::Component& host);
  virtual ~NetBase();
  NetBase(const NetBase&) = delete;
  NetBase& operator=(const NetBase&) = delete;

  // Sends or queues `info` by its command.
  void Send(NetInfo info);

  std::size_t queueSize() const { return ml_netOthers.size(); }
  bool queueFull() const { return ml_netOthers.size() >= kQueueMax; }
  bool sessionRunning() const { return m_sessionRunning; }
  bool queueRunning() const { return m_queueRunning; }
  std::size_t pendingEvents() const { return ml_events.size(); }
  bool eventsInFlight() const { return m_isSendAndWait; }
  bool eventsStarted() const { return m_eventsStarted; }
  const std::string& eventsUrl() const { return m_urlRequestEvents; }
  const std::string& eventsUID() const { return m_uID; }
  // The analytics server number (1 or 2), drawn once per process; 0 before the first draw.
  static int eventsServerNumber() { return s_eventsServer; }

 protected:
  // The routine of one request: waits 8.9 s first when `isDelay`.
  engine::Routine IESend(NetInfo info, bool isDelay);
  // Starts the analytics stream once: `url` is the events address with the server number filled in.
  bool StartEvents(const std::string& url, const std::string& uId);
  // Appends one event's JSON text.
  void PushEvent(std::string eventJson);
  // Fields every request starts with: package name, client id, client type, store type.
  static FormFields CommonFields();
  // Picks the analytics server once per process: 1 or 2 with equal chances.
  static int DrawEventsServer();
  // The engine's HTTP client, or null when the running engine has none.
  static engine::HttpClient* Http();
  // The routine host when it can run routines now, else null.
  engine::Component* ActiveHost() const;

 private:
  struct Flight;
  void StartRoutine(NetInfo info, bool isDelay);
  void StartQueueHead(bool isDelay);
  void OnComplete(NetInfo info, bool ok, std::string text);
  void OnReceiveSendEvents(const std::string& answer, bool ok);
  engine::Routine IEEvents();

  static inline int s_eventsServer = 0;

  engine::Ref<engine::Component> mc_host;
  bool m_sessionRunning = false;
  std::deque<NetInfo> ml_netOthers;
  bool m_queueRunning = false;
  std::string m_uID = "0";
  std::string m_urlRequestEvents;
  std::deque<std::string> ml_events;
  bool m_eventsStarted = false;
  bool m_isSendAndWait = false;
  std::size_t m_droppedInFlight = 0;  // events dropped from the front while the batch is out
  std::size_t m_droppedEvents = 0;
  // By request kind, the kind of its last failure (the error's name); gone after a success.
  std::map<Commands::E, std::string> m_lastFailure;
};

}  // namespace Zelk::SDK::Net
