// The platform's share sheet. Files are added one by one and handed on together when it opens; the
// desktop form copies them into a "Shared" folder beside the data folder (never overwriting an earlier
// copy) and logs where each copy went. It starts no other program.
//
//   ShareSheet sheet(ShareSheet::FolderBeside(storage.files().Root()));
//   sheet.AddFile(*storage.files().PathOf("Image_3.jpg"));
//   std::vector<std::filesystem::path> copies = sheet.Open();
//
// Main thread only.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ShareSheet {
 public:
  explicit ShareSheet(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // "<parent of dataRoot>/Shared".
  static std::filesystem::path FolderBeside(const std::filesystem::path& dataRoot);

  const std::filesystem::path& folder() const { return folder_; }
  // `mimeType` may be empty: the receiver then goes by the file's bytes.
  void AddFile(std::filesystem::path file, std::string mimeType = {});
  size_t pending() const { return files_.size(); }
  // Shares every added file and forgets them. The copies made, in order; a file that cannot be copied
  // is left out (logged).
  std::vector<std::filesystem::path> Open();

 private:
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> files_;
};

}  // namespace engine
