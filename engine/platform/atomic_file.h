// Whole-file reads and crash-safe whole-file writes, shared by the key-value store, the data folder and
// the share sheet.
//
// WriteFileAtomic writes a temporary file next to the target, flushes it to disk, renames it over the
// target and flushes the folder, so after a crash the target holds either the old or the new bytes,
// never a mix. SetFileAside moves a damaged file out of the way without losing it.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// TooLarge: a regular file holding more than the reader allows (its bytes are not read).
enum class ReadStatus { Ok, Missing, Error, TooLarge };

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;  // the whole file when status is Ok
};

// Reads a regular file whole when it holds at most `maxBytes`. Anything that is not a regular file (a
// folder, a pipe, a link that loops) is an Error; a larger file is TooLarge, its size checked before
// anything is allocated, so a damaged or planted huge file costs a log line, not the process. Errors
// are logged, naming the file; a missing file is not. Callers pass the most their own file can hold.
FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces `path` with `bytes` atomically. The parent folder must exist. Returns false (and logs why)
// when the bytes could not be written; the old file is then left as it was and no temporary remains.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

enum class CreateResult { Created, Exists, Failed };

// Creates `path` only if nothing has that name yet, writes `bytes` and flushes them. Exists is returned
// without touching the disk's contents; on Failed nothing is left behind.
CreateResult WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// Renames `path` to `path` + ".bad". An older ".bad" is kept by renaming it to ".bad.1", ".bad.2"...
// (the first free number), so the newest damaged copy is always ".bad". Returns the new path, or
// nullopt (logged) when the rename failed.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

// True for the names WriteFileAtomic gives its temporary files (".<name>.<pid>-<n>.tmp"), so folder
// listings can hide leftovers of a crash.
bool IsAtomicTempName(std::string_view fileName);

// Removes the temporaries WriteFileAtomic left in `folder` when a write was interrupted (a kill, a
// power cut). Only regular files named as WriteFileAtomic names them are touched; each removal is
// logged. Call it at start, before anything writes there. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace engine
