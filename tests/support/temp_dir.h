// A fresh folder under the system temp folder, removed with everything in it when the object dies.
#pragma once
#include <cstddef>
#include <filesystem>

namespace testing_support {

// A read bound for tests that read back files they wrote themselves.
inline constexpr std::size_t kAnySize = std::size_t{1} << 30;

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
