// The main-thread dispatcher: other threads (the native plugin's answers) hand work to the main thread
// by posting actions; the main thread runs them once per frame.
//
//   dispatcher.Post([=] { OnClientId(id); });      // any thread
//   dispatcher.Drain();                             // main thread; the DispatcherSystem does this in
//   EndFrame
//
// Drain runs the actions that were queued when it started, in the order they were posted. Actions
// posted meanwhile (also by a running action) wait for the next Drain. An action that throws is logged
// and the others still run.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/system.h"

namespace engine {

class MainThreadDispatcher {
 public:
  // Thread-safe. An empty function is ignored.
  void Post(std::function<void()> action);

  // Main thread only. Returns how many actions ran. A Drain called from inside an action does nothing.
  std::size_t Drain();

  // Thread-safe.
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  bool draining_ = false;  // main thread only
};

// Drains its dispatcher at the end of every frame. Threads that post must stop before it is destroyed.
class DispatcherSystem : public System {
 public:
  int Order() const override { return 1000; }
  void EndFrame() override { dispatcher_.Drain(); }

  MainThreadDispatcher& dispatcher() { return dispatcher_; }

 private:
  MainThreadDispatcher dispatcher_;
};

}  // namespace engine
