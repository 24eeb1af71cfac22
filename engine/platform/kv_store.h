// The persistent key-value store: small settings and progress values (ints, floats, strings) kept in one
// JSON file, e.g. "prefs.json" in the data folder.
//
//   KeyValueStore prefs(DataFolder(DefaultDataDir()).Root() / "prefs.json");
//   int help = prefs.GetInt("Help", 0);
//   prefs.SetInt("Help", help + 1);
//   prefs.Save();                 // writes only when something changed
//
// Each key keeps the type it was last set with; reading it as another type gives the fallback (and a log
// line). Values read back exactly: floats bit for bit, strings byte for byte. Set only changes memory;
// Save writes the file atomically, and the destructor saves what is still unsaved. A file that cannot be
// read as a store is renamed aside (".bad") and the store starts empty. Given a BackgroundWriter, Save
// hands the file's bytes to it and returns at once. Main thread only.
#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/background_writer.h"

namespace engine {

class KeyValueStore {
 public:
  // Loads `file` when it exists; its folder is created by the first Save that writes. `writer`, when
  // given, must outlive the store.
  explicit KeyValueStore(std::filesystem::path file, BackgroundWriter* writer = nullptr);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The stored value, or `fallback` when the key is missing or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // Keys and string values must be valid UTF-8; otherwise nothing changes and false is returned.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool Has(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();
  std::size_t Size() const { return values_.size(); }

  // Writes the file when anything changed since the last save. False (logged) when the write failed;
  // the changes stay in memory and the next Save tries again. With a background writer, true means the
  // bytes were handed over; the writer keeps and retries them if the disk refuses them.
  bool Save();
  bool Dirty() const { return dirty_; }

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  bool Put(std::string_view key, Value value);
  const Value* Find(std::string_view key, std::size_t wantedType) const;

  std::filesystem::path file_;
  BackgroundWriter* writer_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
