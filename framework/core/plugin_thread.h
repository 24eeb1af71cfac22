// The desktop plugin's own thread: tasks are handed in with the engine time at which they are due and
// run on this thread, in due order (equal times in the order they were submitted).
//
//   PluginThread worker;
//   worker.Submit(now + 2.0, [] { /* make the answer, post it to the main thread */ });
//   worker.RunDue(now);          // main thread, once a frame: returns when every due task has run
//
// RunDue is the frame's meeting point: tasks that are due by then have finished when it returns, so an
// answer posted to the main-thread dispatcher arrives in an exact frame (tests step exact frames). The
// thread runs tasks only inside RunDue and sleeps between frames, so nothing runs before its time.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Zelk::SDK::Platforms {

class PluginThread {
 public:
  PluginThread();
  // Stops the thread; tasks not yet run are dropped.
  ~PluginThread();
  PluginThread(const PluginThread&) = delete;
  PluginThread& operator=(const PluginThread&) = delete;

  // Any thread. An empty task is ignored.
  void Submit(double due, std::function<void()> task);
  // Runs, on the plugin thread, every task due at `now` (engine seconds) and waits until they are done.
  // Main thread only.
  void RunDue(double now);
  // Tasks not yet run.
  std::size_t Pending() const;
  bool OnThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  using Key = std::pair<double, std::uint64_t>;  // due time, submission number
  bool HasDue() const { return !tasks_.empty() && tasks_.begin()->first.first <= limit_; }
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the thread: work is due, or stop
  std::condition_variable done_;  // RunDue: no due task is left
  std::map<Key, std::function<void()>> tasks_;
  std::uint64_t next_ = 0;
  double limit_ = -1;  // tasks due at or before this may run
  bool run_ = false;   // RunDue is waiting for the due tasks
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace Zelk::SDK::Platforms
