// Whole-file writes taken off the main thread. A save at a finger lift costs the fsync of the file and
// of its folder (about 10 ms on a slow disk); here the caller hands over the bytes and goes on, and one
// worker thread writes them with WriteFileAtomic, so every file on disk is still the old or the new
// complete version.
//
//   BackgroundWriter writer;
//   writer.Write(dir / "Section_2.json", line);     // returns at once
//   writer.Write(dir / "Section_2.json", newer);    // still queued: replaces the bytes above
//   writer.Pending(dir / "Section_2.json");         // "newer": reads see what was handed over
//   writer.Flush();                                  // quit, focus loss: everything on disk, or logged
//
// Writes of one file land in the order they were made; a burst of writes of a file that has not started
// yet keeps only the last bytes. A write that fails is logged and tried again at once; when that fails
// too, the bytes stay here (still read back by Pending) and are tried again with the next write of any
// file and by the next Flush, which reports the failure. The destructor flushes with a bounded wait: a disk
// stuck beyond it is logged and the worker is left to finish alone rather than hanging the quit.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class BackgroundWriter {
 public:
  // Writes one whole file; true when it is on disk. WriteFileAtomic, or a stand-in in tests.
  using WriteFn = std::function<bool(const std::filesystem::path&, std::string_view)>;

  static constexpr std::chrono::milliseconds kDefaultFlushWait{5000};

  explicit BackgroundWriter(WriteFn write = {}, std::chrono::milliseconds flushWait = kDefaultFlushWait);
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues `bytes` as the whole new content of `path`. Thread-safe; never blocks on the disk.
  void Write(const std::filesystem::path& path, std::string bytes);

  // The newest bytes handed over for `path` that may not be on disk yet (queued, being written, or
  // failed); nullopt when the disk holds the latest version.
  std::optional<std::string> Pending(const std::filesystem::path& path) const;

  // True when Pending(path) would hold bytes (without copying them).
  bool HasPending(const std::filesystem::path& path) const;

  // The files with bytes not yet on disk, in no particular order.
  std::vector<std::filesystem::path> PendingFiles() const;

  // Drops what is queued or failed for `path` and waits for a write of it in progress, so the caller
  // may delete or rename the file without a late write bringing it back. False (logged) on timeout.
  bool Forget(const std::filesystem::path& path);

  // Waits until the writes of `path` are on disk. False when one failed or the wait timed out.
  bool FlushFile(const std::filesystem::path& path);

  // Tries the failed writes again and waits until nothing is queued or being written, at most the
  // flush wait. True when every file is on disk; otherwise logs which are not and returns false.
  bool Flush();

  // Files whose last write failed twice; their bytes are kept for the next Flush.
  std::vector<std::filesystem::path> FailedFiles() const;

 private:
  struct State;
  static void Work(std::shared_ptr<State> state);

  // Shared with the worker thread, which may outlive this object when the disk is stuck at shutdown.
  std::shared_ptr<State> state_;
  std::thread worker_;
};

}  // namespace engine
