// The application's persistent data folder: saved looks, gift state, album pictures. Files are named by
// the game itself ("Section_3.json", "Image_0"), so names are plain file names; anything that could
// reach outside the folder is refused before the disk is touched.
//
//   DataFolder data(DefaultDataDir());
//   data.WriteFile("GiftInfo.json", text);          // atomic: old or new bytes, never a mix
//   if (auto bytes = data.ReadFile("GiftInfo.json")) ...
//   data.SetAside("GiftInfo.json");                 // unreadable: keep it as "GiftInfo.json.bad"
//
// Given a BackgroundWriter, writes are handed to it and return at once; reads, Exists and List then see
// the bytes written last even before they reach the disk, and PathOf, Delete and SetAside settle the
// file's pending writes first. Without one, every write is on disk when WriteFile returns.
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/background_writer.h"
#include "engine/platform/environment.h"

namespace engine {

// A name is accepted when it is non-empty, not "." or "..", holds no '/', '\\' or NUL, and does not look
// like a temporary of an atomic write (".<name>.tmp"), which listings hide.
bool IsValidDataName(std::string_view name);

// $XDG_DATA_HOME/salon when that variable is an absolute path, else ~/.local/share/salon.
std::filesystem::path DefaultDataDir(const EnvLookup& env = RealEnv);

class DataFolder {
 public:
  // Creates `root` (and its parents) when missing; a failure is logged and later calls fail. Temporaries
  // left there by interrupted writes of processes that are gone are removed (logged).
  // `writer`, when given, must outlive the folder.
  explicit DataFolder(std::filesystem::path root, BackgroundWriter* writer = nullptr);

  const std::filesystem::path& Root() const { return root_; }

  // The full path of a file, for code that hands it on (the share sheet); nullopt for a refused name.
  // Pending writes of the file are on disk (or have failed, logged) when it returns.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  // The whole file; nullopt when the name is refused, the file is missing, it cannot be read or it holds
  // more than `maxBytes` (the most the caller's own file can hold; logged, nothing is allocated).
  std::optional<std::string> ReadFile(std::string_view name, std::size_t maxBytes) const;

  // Replaces the file atomically. False when the name is refused or the write failed; with a background
  // writer, true means the bytes were taken (a later failure is the writer's to log and retry).
  bool WriteFile(std::string_view name, std::string_view bytes);
  bool WriteFile(std::string_view name, std::span<const std::uint8_t> bytes);

  // True when a regular file of that name exists.
  bool Exists(std::string_view name) const;
  // True when anything has that name: a file, a folder, a pipe, a link (even one that loops or dangles).
  // Exists() false with Taken() true is a name that a write cannot use until it is set aside.
  bool Taken(std::string_view name) const;

  // Names of the regular files, sorted; temporaries of an interrupted write are left out.
  std::vector<std::string> List() const;

  // Removes the file. False when the name is refused, nothing had that name, or removal failed.
  bool Delete(std::string_view name);

  // Renames the file to name + ".bad", keeping an older ".bad" under a number. False on failure.
  bool SetAside(std::string_view name);

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;

  std::filesystem::path root_;
  BackgroundWriter* writer_ = nullptr;
};

}  // namespace engine
