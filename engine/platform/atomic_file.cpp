/*
 * Loads whole files up to a byte limit and writes files through POSIX descriptors, so that an
 * interrupted replacement leaves the previous contents under the target's name. A replacement goes
 * to a hidden file in the same folder, is flushed and closed, then renamed over the target, and
 * last the folder is flushed. Renaming before the flush could leave the target's name on data that
 * is not yet on disk. Leftover temporaries are recognised by parsing the name the writer builds,
 * so both must change together.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Writes every byte, retrying on interruption and short writes. Returns 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // After a short write the loop resumes at the first unwritten byte: if 4 of 10 bytes went out,
    // data moves on by 4 and left becomes 6.
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes, flushes and closes `fd`; returns 0 or the first errno. The descriptor is closed either way.
int WriteSyncClose(int fd, std::string_view bytes) {
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // A close error counts too, since some filesystems report a delayed write failure only here, but
  // it does not replace an earlier error.
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

bool PathExists(const std::filesystem::path& path) {
  struct stat info {};
  // lstat looks at the link itself, so a dangling symlink counts as existing and its name as
  // taken.
  return ::lstat(path.c_str(), &info) == 0;
}

std::filesystem::path ParentOrCurrent(const std::filesystem::path& path) {
  // A bare name such as "save.dat" has an empty parent, which open() would refuse as a folder.
  std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// Makes the rename durable. Some filesystems refuse fsync on folders; the data is in place by then,
// so this only warns.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    LogWarning("could not flush folder ", folder.string(), ": ", ErrnoText(errno));
  }
  if (fd >= 0) ::close(fd);
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead result;
  // O_NONBLOCK keeps a pipe with no writer from hanging the open; it has no effect on regular files.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is an ordinary outcome: it returns without a log line, unlike other open
    // failures.
    if (errno == ENOENT) return result;
    result.status = ReadStatus::Error;
    LogError("could not open ", path.string(), ": ", ErrnoText(errno));  // ELOOP for a looping link
    return result;
  }
  struct stat info {};
  // Checks the open descriptor rather than the path, so the file examined is the one read even if
  // the path is replaced meanwhile. A folder opens read-only without error and is turned away
  // here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = ReadStatus::Error;
    LogError("could not read ", path.string(), ": not a regular file");
    return result;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    result.status = ReadStatus::TooLarge;
    LogError("could not read ", path.string(), ": it holds ", info.st_size, " bytes, more than the ",
             maxBytes, " it can hold");
    return result;
  }
  // Only a size hint; the loop reads until end of file, whatever length fstat gave.
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first because close() may overwrite errno.
      int error = errno;
      ::close(fd);
      LogError("could not read ", path.string(), ": ", ErrnoText(error));
      return {ReadStatus::Error, {}};
    }
    // The file may grow while it is read: the bound holds for what is read, not only for what fstat saw.
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      LogError("could not read ", path.string(), ": it grew past the ", maxBytes, " bytes it can hold");
      return {ReadStatus::TooLarge, {}};
    }
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = ReadStatus::Ok;
  return result;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = ParentOrCurrent(path);
  // With process id 4321 and counter 7, "save.dat" is written as ".save.dat.4321-7.tmp"; the id
  // separates processes, the counter separates threads and calls within one.
  const std::string prefix = Cat(".", path.filename().string(), ".", ::getpid(), "-");

  std::filesystem::path temp;
  int fd = -1;
  // Only a name already taken is worth another try, with the next counter value; other errors end
  // the loop at once.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    // The temporary shares the target's folder because rename() cannot move a file across
    // filesystems.
    temp = folder / (prefix + std::to_string(counter.fetch_add(1)) + ".tmp");
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    LogError("could not create a temporary file for ", path.string(), ": ", ErrnoText(errno));
    return false;
  }
  if (int error = WriteSyncClose(fd, bytes); error != 0) {
    ::unlink(temp.c_str());
    LogError("could not write ", path.string(), ": ", ErrnoText(error));
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    LogError("could not replace ", path.string(), ": ", ErrnoText(error));
    return false;
  }
  SyncFolder(folder);
  return true;
}

CreateResult WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  // O_EXCL makes the existence test and the creation one step, so an existing file is left
  // untouched.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return CreateResult::Exists;
    LogError("could not create ", path.string(), ": ", ErrnoText(errno));
    return CreateResult::Failed;
  }
  if (int error = WriteSyncClose(fd, bytes); error != 0) {
    ::unlink(path.c_str());
    LogError("could not write ", path.string(), ": ", ErrnoText(error));
    return CreateResult::Failed;
  }
  SyncFolder(ParentOrCurrent(path));
  return CreateResult::Created;
}

// The newest file set aside holds ".bad"; an earlier one moves to the first free number. With
// ".bad" and ".bad.1" present, ".bad" becomes ".bad.2" and the path then becomes ".bad".
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path) {
  if (!PathExists(path)) {
    LogError("could not set ", path.string(), " aside: it does not exist");
    return std::nullopt;
  }
  std::filesystem::path bad = path;
  bad += ".bad";
  if (PathExists(bad)) {
    std::filesystem::path older;
    for (int n = 1;; ++n) {
      older = bad;
      older += Cat(".", n);
      if (!PathExists(older)) break;
    }
    // Stopping here matters: the rename below would overwrite the earlier ".bad" file.
    if (::rename(bad.c_str(), older.c_str()) != 0) {
      LogError("could not keep ", bad.string(), " as ", older.string(), ": ", ErrnoText(errno));
      return std::nullopt;
    }
  }
  if (::rename(path.c_str(), bad.c_str()) != 0) {
    LogError("could not set ", path.string(), " aside: ", ErrnoText(errno));
    return std::nullopt;
  }
  SyncFolder(ParentOrCurrent(path));
  return bad;
}

bool IsAtomicTempName(std::string_view fileName) {
  // The size test demands at least one character between the leading dot and the suffix: ".a.tmp"
  // passes, "..tmp" does not.
  return fileName.size() > 5 && fileName.front() == '.' && fileName.ends_with(".tmp");
}

namespace {

// ".<name>.<pid>-<n>.tmp", exactly as WriteFileAtomic names its temporaries, written by a process that
// is gone: other hidden ".tmp" files are not ours to remove, and a running process (this one's writer
// thread, or a second copy of the game on the same folder) may still rename its temporary into place.
bool IsStaleTemporary(std::string_view fileName) {
  if (!IsAtomicTempName(fileName)) return false;
  std::string_view core = fileName.substr(1, fileName.size() - 5);  // "<name>.<pid>-<n>"
  const std::size_t dash = core.rfind('-');
  // Searching backwards from the last dash lets the name hold dots and dashes itself:
  // "save.dat.4321-7" splits into "save.dat", "4321" and "7".
  const std::size_t dot = core.rfind('.', dash == std::string_view::npos ? 0 : dash);
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) return false;
  auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view pidText = core.substr(dot + 1, dash - dot - 1);
  // Nine digits at most keep the value within a 32-bit int, so stol cannot throw.
  if (!digits(pidText) || !digits(core.substr(dash + 1)) || pidText.size() > 9) return false;
  const pid_t pid = static_cast<pid_t>(std::stol(std::string(pidText)));
  // Signal 0 delivers nothing and only tests for the process. EPERM means it exists under another
  // user, so only ESRCH counts as gone.
  return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error), end;
  for (; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    // symlink_status does not follow links, so a symlink with a matching name stays, as does an
    // entry whose type cannot be read.
    if (!IsStaleTemporary(name) || !std::filesystem::is_regular_file(it->symlink_status(typeError))) continue;
    if (::unlink(it->path().c_str()) == 0) {
      ++removed;
      LogWarning("removed ", it->path().string(), ", left by a write that was interrupted");
    } else {
      LogError("could not remove the stale temporary ", it->path().string(), ": ", ErrnoText(errno));
    }
  }
  // A folder that does not exist has nothing to clean, so it yields 0 without a log line.
  if (error && error != std::errc::no_such_file_or_directory)
    LogError("could not look for stale temporaries in ", folder.string(), ": ", error.message());
  return removed;
}

}  // namespace engine
