/*
 * Turns plain names into paths directly under one root folder and reads, writes, lists and removes
 * files there. Named operations go through Resolve first, so a refused name reaches neither the
 * writer nor the disk. With a writer, its pending bytes count as the current content and are
 * consulted before the disk; without one, calls go straight to the file system.
 */
#include "engine/platform/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/printable.h"

namespace engine {

bool IsValidDataName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || IsAtomicTempName(name)) return false;
  // The length 3 is needed because the literal contains a NUL; without it the view would end there
  // and a name holding a NUL would pass.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path DefaultDataDir(const EnvLookup& env) {
  const char* dataHome = env("XDG_DATA_HOME");
  // A relative or empty value is ignored, and the home folder is used instead.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "salon";
  std::filesystem::path home = HomeDir(env);
  if (home.empty()) {
    LogWarning("no home folder found; keeping data in ./salon-data");
    return "salon-data";
  }
  return home / ".local" / "share" / "salon";
}

DataFolder::DataFolder(std::filesystem::path root, BackgroundWriter* writer)
    : root_(std::move(root)), writer_(writer) {
  std::error_code error;
  std::filesystem::create_directories(root_, error);
  // `error` is tested, not the return value, which is also false when the folder already exists.
  if (error)
    LogError("could not create data folder ", root_.string(), ": ", error.message());
  else
    RemoveStaleTemporaries(root_);
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const {
  auto path = Resolve(name);
  // May block for up to the writer's flush wait. The path is returned even when the flush fails.
  if (path && writer_) writer_->FlushFile(*path);
  return path;
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view name) const {
  if (!IsValidDataName(name)) {
    LogWarning("data folder: refused file name \"", Printable(name), "\"");
    return std::nullopt;
  }
  // The name cannot start with '/' here; joining an absolute path would replace `root_`
  // altogether.
  return root_ / std::filesystem::path(std::string(name));
}

std::optional<std::string> DataFolder::ReadFile(std::string_view name, std::size_t maxBytes) const {
  auto path = Resolve(name);
  if (!path) return std::nullopt;
  if (writer_) {
    if (auto pending = writer_->Pending(*path)) return pending;
  }
  FileRead read = ReadWholeFile(*path, maxBytes);
  if (read.status != ReadStatus::Ok) return std::nullopt;
  // A member is not moved implicitly on return, so without the move the whole file would be
  // copied.
  return std::move(read.bytes);
}

bool DataFolder::WriteFile(std::string_view name, std::string_view bytes) {
  auto path = Resolve(name);
  if (!path) return false;
  if (!writer_) return WriteFileAtomic(*path, bytes);
  // The worker writes after this call has returned, when the caller's view may no longer be valid,
  // so it gets its own copy.
  writer_->Write(*path, std::string(bytes));
  return true;
}

bool DataFolder::WriteFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  return WriteFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DataFolder::Exists(std::string_view name) const {
  auto path = Resolve(name);
  if (path && writer_ && writer_->HasPending(*path)) return true;
  struct stat info {};
  // stat follows links, so a link to a regular file counts and a dangling one does not; Taken uses
  // lstat to see the link itself.
  return path && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DataFolder::Taken(std::string_view name) const {
  auto path = Resolve(name);
  if (path && writer_ && writer_->HasPending(*path)) return true;
  struct stat info {};
  return path && ::lstat(path->c_str(), &info) == 0;
}

std::vector<std::string> DataFolder::List() const {
  std::vector<std::string> names;
  std::error_code error;
  // Stepped with error codes: the range-for form throws when a step fails.
  std::filesystem::directory_iterator it(root_, error), end;
  for (; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (!IsAtomicTempName(name)) names.push_back(std::move(name));
  }
  if (error) LogError("could not list data folder ", root_.string(), ": ", error.message());
  if (writer_) {
    // Resolve builds the pending paths with the same join, so their parents compare equal to this:
    // both "data" and "data/" give "data".
    const std::filesystem::path folder = (root_ / "x").parent_path();  // root_ without a trailing '/'
    for (const std::filesystem::path& pending : writer_->PendingFiles()) {
      // The writer may also hold files of other folders; those are left out.
      if (pending.parent_path() == folder) names.push_back(pending.filename().string());
    }
  }
  // unique only drops neighbours, so sorting must come first. A file both on disk and pending was
  // added twice.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool DataFolder::Delete(std::string_view name) {
  auto path = Resolve(name);
  if (!path) return false;
  // A write still queued must not bring the file back after it is gone.
  bool pending = writer_ && writer_->HasPending(*path);
  if (writer_) writer_->Forget(*path);
  if (::unlink(path->c_str()) == 0) return true;
  // A file that was queued but never written has nothing to unlink; dropping its bytes still
  // counts as deleting it.
  if (errno == ENOENT) return pending;
  LogError("could not delete ", path->string(), ": ", std::strerror(errno));
  return false;
}

bool DataFolder::SetAside(std::string_view name) {
  // PathOf rather than Resolve: pending bytes should be in the file before it is renamed, and a
  // later write would recreate the old name.
  auto path = PathOf(name);
  return path && SetFileAside(*path).has_value();
}

}  // namespace engine
