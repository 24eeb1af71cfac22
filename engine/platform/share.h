// Sharing a picture, desktop form: the image is copied into the user's pictures folder under a new name
// and that folder is shown in the file manager, from where the user can send it on.
//
//   ShareResult shared = ShareImage(data.PathOf("Image_3.jpg").value());
//   if (shared.ok) LogInfo("saved ", shared.copiedPath.string());
//
// Main thread only.
#pragma once
#include <filesystem>

#include "engine/platform/environment.h"

namespace engine {

struct ShareResult {
  bool ok = false;                   // the copy exists
  std::filesystem::path copiedPath;  // where it is, when ok
  bool folderOpened = false;         // the file manager was started
};

// XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config/user-dirs.dirs) when it
// names a folder other than home itself, else ~/Pictures.
std::filesystem::path PicturesDir(const EnvLookup& env = RealEnv);

// Copies `image` into PicturesDir() and opens that folder.
ShareResult ShareImage(const std::filesystem::path& image);

// Copies `image` into `folder` (created when missing) as "salon-<name>.<ext>", adding "-2", "-3"...
// when taken; never overwrites. The extension follows the bytes (PNG or JPEG), since callers may keep
// PNG data under a ".jpg" name. Opens nothing.
ShareResult CopyForSharing(const std::filesystem::path& image, const std::filesystem::path& folder);

// CopyForSharing, then opens the folder.
ShareResult ShareImageTo(const std::filesystem::path& image, const std::filesystem::path& folder);

}  // namespace engine
