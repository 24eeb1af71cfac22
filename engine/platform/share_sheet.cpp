/*
 * Queues files until Open copies them one by one through CopyForSharing, which also finds the free
 * names. The queue is emptied whatever the outcome, so a file that failed is not tried again by
 * the next Open.
 */
#include "engine/platform/share_sheet.h"

#include "engine/core/log.h"
#include "engine/platform/share.h"

namespace engine {

std::filesystem::path ShareSheet::FolderBeside(const std::filesystem::path& dataRoot) {
  std::filesystem::path root = dataRoot.lexically_normal();
  if (!root.has_filename()) root = root.parent_path();  // "a/b/" names the folder b too
  // Both "a/b" and "a/b/" give "a/Shared".
  return root.parent_path() / "Shared";
}

void ShareSheet::AddFile(std::filesystem::path file, std::string /*mimeType*/) {
  files_.push_back(std::move(file));
}

std::vector<std::filesystem::path> ShareSheet::Open() {
  std::vector<std::filesystem::path> copies;
  if (files_.empty()) LogWarning("share sheet: opened with nothing to share");
  for (const std::filesystem::path& file : files_) {
    ShareResult copied = CopyForSharing(file, folder_);
    if (!copied.ok) continue;
    LogInfo("share sheet: shared ", copied.copiedPath.string());
    copies.push_back(copied.copiedPath);
  }
  files_.clear();
  return copies;
}

}  // namespace engine
