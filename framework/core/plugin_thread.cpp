/*
 * One worker and the main thread take turns under a mutex: RunDue sets the time limit and `run_`,
 * the worker drains the due tasks from the front of the ordered map, then clears `run_` to release
 * the caller.
 */
#include "framework/core/plugin_thread.h"

#include "engine/core/log.h"

namespace Zelk::SDK::Platforms {
namespace {
// Frame times add up in floating point; a task due "exactly" at a frame must not slip to the next one.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// `thread_` is declared last, so the members Loop uses are built before the thread starts.
PluginThread::PluginThread() : thread_([this] { Loop(); }) {}

PluginThread::~PluginThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PluginThread::Submit(double due, std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  tasks_.emplace(Key{due, next_++}, std::move(task));
}

void PluginThread::RunDue(double now) {
  std::unique_lock lock(mutex_);
  limit_ = now + kTimeSlack;
  if (!HasDue()) return;
  run_ = true;
  wake_.notify_all();
  done_.wait(lock, [this] { return stop_ || !run_; });
}

std::size_t PluginThread::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void PluginThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || run_; });
    if (stop_) break;
    while (HasDue() && !stop_) {
      auto it = tasks_.begin();
      std::function<void()> task = std::move(it->second);
      tasks_.erase(it);
      // Unlocked while the task runs, so the task can call Submit itself; a task it adds that is
      // already due is picked up by this same loop.
      lock.unlock();
      // An exception leaving the thread function would end the program.
      try {
        task();
      } catch (const std::exception& e) {
        engine::LogError("desktop plugin: a task failed: ", e.what());
      } catch (...) {
        engine::LogError("desktop plugin: a task failed");
      }
      lock.lock();
    }
    run_ = false;
    done_.notify_all();
  }
  done_.notify_all();
}

}  // namespace Zelk::SDK::Platforms
