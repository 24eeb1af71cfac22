/*
 * Passes whole-file writes from callers to one worker thread through a State guarded by one mutex.
 * A path goes from `queued` and `order` to `busyPath`, is written with the lock released, and ends
 * in `failed` if two tries fail and no newer bytes are queued. Callers signal `wake` after adding
 * work; the worker signals `settled` after each file, and Forget, FlushFile and Flush wait on
 * that. Write, FlushFile and Flush put failed files back in the queue.
 */
#include "engine/platform/background_writer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {

using Bytes = std::shared_ptr<const std::string>;

// The mutex guards the queue, busy and failed members and `stop`. `write` and `flushWait` are set
// before the worker starts and only read afterwards, so they need no lock.
struct BackgroundWriter::State {
  WriteFn write;
  std::chrono::milliseconds flushWait;

  mutable std::mutex mutex;
  std::condition_variable wake;                   // the worker: work arrived or stop
  std::condition_variable settled;                // waiters: a write finished
  // `order` and `queued` must hold the same paths: Work takes the front of `order` and uses its
  // entry in `queued` without checking that there is one.
  std::deque<std::filesystem::path> order;        // queued files, oldest first, each once
  std::map<std::filesystem::path, Bytes> queued;  // the newest bytes of each queued file
  std::optional<std::filesystem::path> busyPath;  // the file being written
  Bytes busyBytes;
  std::map<std::filesystem::path, Bytes> failed;  // written twice without success
  bool stop = false;

  // Files in `failed` do not count, so a writer that still holds unsaved bytes can be idle.
  bool Idle() const { return order.empty() && !busyPath; }
  bool Touches(const std::filesystem::path& path) const {
    return queued.count(path) > 0 || (busyPath && *busyPath == path);
  }
  // A path queued again keeps its place and only changes its bytes: A1, B1, A2 is written as A2,
  // B1 if the worker has taken none of them yet.
  void Queue(const std::filesystem::path& path, Bytes bytes) {
    auto [it, added] = queued.insert_or_assign(path, std::move(bytes));
    if (added) order.push_back(path);
  }
  // Waits (lock held) until `done` holds or the flush wait ends; false on timeout.
  template <class Pred>
  bool WaitFor(std::unique_lock<std::mutex>& lock, Pred done) {
    // The lock is released during the wait, which lets the worker finish. A condition that already
    // holds returns true at once.
    return settled.wait_for(lock, flushWait, done);
  }
};

BackgroundWriter::BackgroundWriter(WriteFn write, std::chrono::milliseconds flushWait)
    : state_(std::make_shared<State>()) {
  state_->write = write ? std::move(write) : WriteFn(WriteFileAtomic);
  state_->flushWait = flushWait;
  worker_ = std::thread(Work, state_);
}

BackgroundWriter::~BackgroundWriter() {
  Flush();
  bool idle;
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
    // Read under the same lock that sets `stop`: an idle worker only has to wake and return, so
    // the join does not wait for a disk write.
    idle = state_->Idle();
    state_->wake.notify_all();
  }
  if (idle) {
    worker_.join();
  } else {
    // The worker holds its own reference to the state: on a stuck disk it finishes (or stays blocked)
    // without touching this object, and the quit goes on.
    LogError("background writer: shutting down with writes still pending; they finish on their own");
    worker_.detach();
  }
}

void BackgroundWriter::Work(std::shared_ptr<State> state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->wake.wait(lock, [&] { return state->stop || !state->order.empty(); });
    // `stop` alone does not end the loop; files still queued are written first.
    if (state->order.empty()) return;  // stopped with nothing left
    std::filesystem::path path = std::move(state->order.front());
    state->order.pop_front();
    // Taking the entry out lets a Write made during the disk work below queue the path afresh, so
    // its newer bytes are written after these.
    auto node = state->queued.extract(path);
    Bytes bytes = std::move(node.mapped());
    state->busyPath = path;
    state->busyBytes = bytes;
    lock.unlock();

    bool written = state->write(path, *bytes);
    if (!written) {
      LogWarning("background writer: writing ", path.string(), " failed; trying once more");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      written = state->write(path, *bytes);
    }

    lock.lock();
    if (written) {
      state->failed.erase(path);
    } else if (!state->queued.count(path)) {
      // Newer bytes already queued supersede these; otherwise keep them for reads and the next flush.
      state->failed[path] = bytes;
      LogError("background writer: ", path.string(), " could not be written (", bytes->size(),
               " bytes); they are kept in memory and tried again with the next write");
    }
    // Cleared in the same locked section that records a failure, so FlushFile cannot see the file
    // as finished before its failure is known.
    state->busyPath.reset();
    state->busyBytes.reset();
    state->settled.notify_all();
  }
}

void BackgroundWriter::Write(const std::filesystem::path& path, std::string bytes) {
  std::lock_guard lock(state_->mutex);
  state_->failed.erase(path);
  // Files that failed before are tried again with every new write (the disk may have room now).
  for (const auto& [other, kept] : state_->failed) {
    // A file being retried stays in `failed` until a write succeeds, so it can be queued or busy
    // as well; this check keeps it from being queued twice.
    if (!state_->Touches(other)) state_->Queue(other, kept);
  }
  state_->Queue(path, std::make_shared<const std::string>(std::move(bytes)));
  state_->wake.notify_one();
}

std::optional<std::string> BackgroundWriter::Pending(const std::filesystem::path& path) const {
  std::lock_guard lock(state_->mutex);
  // Looked up from newest to oldest: with "v1" being written and "v2" queued, the answer is "v2".
  if (auto it = state_->queued.find(path); it != state_->queued.end()) return *it->second;
  if (state_->busyPath && *state_->busyPath == path) return *state_->busyBytes;
  if (auto it = state_->failed.find(path); it != state_->failed.end()) return *it->second;
  return std::nullopt;
}

bool BackgroundWriter::HasPending(const std::filesystem::path& path) const {
  std::lock_guard lock(state_->mutex);
  return state_->Touches(path) || state_->failed.count(path) > 0;
}

std::vector<std::filesystem::path> BackgroundWriter::PendingFiles() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::filesystem::path> files;
  for (const auto& [path, bytes] : state_->queued) files.push_back(path);
  // A file can be busy and queued at once, or failed and queued for a retry; the checks here and
  // below list it once.
  if (state_->busyPath && !state_->queued.count(*state_->busyPath)) files.push_back(*state_->busyPath);
  for (const auto& [path, bytes] : state_->failed) {
    if (!state_->Touches(path)) files.push_back(path);
  }
  return files;
}

bool BackgroundWriter::Forget(const std::filesystem::path& path) {
  std::unique_lock lock(state_->mutex);
  state_->failed.erase(path);
  if (state_->queued.erase(path) > 0) {
    // The path must leave `order` too, or the worker would look for an entry that is gone.
    std::erase(state_->order, path);
  }
  // Passes at once unless this very path is being written. On a timeout the queued and failed
  // bytes are already dropped; only the write in progress remains.
  if (state_->WaitFor(lock, [&] { return !state_->busyPath || *state_->busyPath != path; })) {
    state_->failed.erase(path);  // a write that failed meanwhile must not be tried again
    return true;
  }
  LogError("background writer: ", path.string(), " is still being written after ", state_->flushWait.count(),
           " ms; the disk may be stuck");
  return false;
}

bool BackgroundWriter::FlushFile(const std::filesystem::path& path) {
  std::unique_lock lock(state_->mutex);
  // A failed file that nobody is retrying gets another try here, so the answer reflects the disk
  // as it is now.
  if (auto it = state_->failed.find(path); it != state_->failed.end() && !state_->Touches(path)) {
    state_->Queue(path, it->second);
    state_->wake.notify_one();
  }
  if (!state_->WaitFor(lock, [&] { return !state_->Touches(path); })) {
    LogError("background writer: ", path.string(), " is still not written after ", state_->flushWait.count(),
             " ms; the disk may be stuck");
    return false;
  }
  // The wait only shows that the tries are over; an entry in `failed` tells that the last one did
  // not succeed.
  return state_->failed.count(path) == 0;
}

bool BackgroundWriter::Flush() {
  std::unique_lock lock(state_->mutex);
  for (const auto& [path, bytes] : state_->failed) {
    if (!state_->Touches(path)) state_->Queue(path, bytes);
  }
  state_->wake.notify_one();
  // Waits for the whole queue, including files other threads add meanwhile. Idle ignores `failed`,
  // so that is checked separately below.
  if (!state_->WaitFor(lock, [&] { return state_->Idle(); })) {
    LogError("background writer: ", state_->order.size() + (state_->busyPath ? 1 : 0),
             " file(s) still not written after ", state_->flushWait.count(), " ms; the disk may be stuck",
             state_->busyPath ? Cat(" (writing ", state_->busyPath->string(), ")") : std::string());
    return false;
  }
  if (state_->failed.empty()) return true;
  std::string names;
  for (const auto& [path, bytes] : state_->failed) names += Cat(names.empty() ? "" : ", ", path.string());
  LogError("background writer: not saved: ", names);
  return false;
}

std::vector<std::filesystem::path> BackgroundWriter::FailedFiles() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::filesystem::path> files;
  for (const auto& [path, bytes] : state_->failed) files.push_back(path);
  return files;
}

}  // namespace engine
