/*
 * Collects actions from other threads in a locked queue and runs them in batches on the main
 * thread.
 */
#include "engine/platform/dispatcher.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::Drain() {
  if (draining_) {
    LogWarning("dispatcher: Drain called from inside an action; the queue runs at the next drain");
    return 0;
  }
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // The swap keeps the lock short and leaves an empty queue, so actions posted during the run
    // land in the next batch.
    batch.swap(queue_);
  }
  // Actions run without the lock, so they may post.
  draining_ = true;
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      LogError("dispatcher: an action threw: ", error.what());
    } catch (...) {
      LogError("dispatcher: an action threw a non-standard exception");
    }
  }
  draining_ = false;
  // Actions that threw are counted as well.
  return batch.size();
}

std::size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
