/*
 * Copies an image under a fresh name into a folder and then shows that folder. The destination
 * comes from the desktop's user-dirs settings unless the caller names one. The copy must succeed
 * before the opener is tried, and a failed opener leaves the result ok, with only folderOpened
 * false. Nothing is kept between calls.
 */
#include "engine/platform/share.h"

#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/open_url.h"

namespace engine {
namespace {

constexpr int kMaxNameTries = 10000;
// user-dirs.dirs is a dozen short lines; a photo the game shares is a PNG of at most a few megabytes.
constexpr std::size_t kMaxUserDirsBytes = 64u << 10;
constexpr std::size_t kMaxSharedImageBytes = 32u << 20;

// The value of `XDG_PICTURES_DIR="..."` in a user-dirs.dirs text: "$HOME/..." or an absolute path,
// with backslash escapes. The file is never run as a shell script; other forms are ignored.
std::filesystem::path PicturesEntry(std::string_view text, const std::filesystem::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  // Overwritten by each usable line, so the last one wins, as it would in a shell.
  std::filesystem::path found;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // A blank line makes the search return npos; the min clamps it to the line's length, since
    // remove_prefix must not go past the end.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        // The escaped character is taken literally, so \" adds a quote to the value instead of
        // ending it.
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value += line[i];
      }
    }
    if (!closed) continue;
    if (value.starts_with("$HOME/") && !home.empty()) {
      found = home / value.substr(6);
    } else if (value == "$HOME" && !home.empty()) {
      found = home;
    } else if (value.starts_with("/")) {
      found = value;
    }
  }
  return found;
}

// Bytes with neither signature keep the image's own extension, which may be empty.
std::string ExtensionFor(std::string_view bytes, const std::filesystem::path& image) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ".png";
  if (bytes.starts_with("\xff\xd8\xff")) return ".jpg";
  return image.extension().string();
}

}  // namespace

std::filesystem::path PicturesDir(const EnvLookup& env) {
  const std::filesystem::path home = HomeDir(env);
  const char* configHome = env("XDG_CONFIG_HOME");
  std::filesystem::path config =
      configHome && configHome[0] == '/' ? std::filesystem::path(configHome) : home / ".config";
  FileRead dirs = ReadWholeFile(config / "user-dirs.dirs", kMaxUserDirsBytes);
  if (dirs.status == ReadStatus::Ok) {
    // Appending an empty component gives both paths a trailing slash, so "/home/u" and "/home/u/"
    // compare equal.
    std::filesystem::path pictures = PicturesEntry(dirs.bytes, home);
    // A folder set to home itself means "disabled".
    if (!pictures.empty() && (pictures / "").lexically_normal() != (home / "").lexically_normal())
      return pictures;
  }
  return home / "Pictures";
}

ShareResult ShareImage(const std::filesystem::path& image) {
  return ShareImageTo(image, PicturesDir());
}

ShareResult CopyForSharing(const std::filesystem::path& image, const std::filesystem::path& folder) {
  ShareResult result;
  // Read before the folder is made, so an unreadable image leaves no new folder behind.
  FileRead source = ReadWholeFile(image, kMaxSharedImageBytes);
  if (source.status != ReadStatus::Ok) {
    LogError("share: cannot read ", image.string());
    return result;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    LogError("share: cannot create ", folder.string(), ": ", error.message());
    return result;
  }
  const std::string stem = "salon-" + image.stem().string();
  const std::string extension = ExtensionFor(source.bytes, image);
  // For a PNG named Image_3.jpg the names tried are salon-Image_3.png, salon-Image_3-2.png,
  // salon-Image_3-3.png and so on.
  for (int n = 1; n <= kMaxNameTries && !result.ok; ++n) {
    std::filesystem::path target = folder / (n == 1 ? stem + extension : Cat(stem, "-", n, extension));
    CreateResult created = WriteNewFile(target, source.bytes);
    // Only a taken name is worth another number; a failed write ends the search at once.
    if (created == CreateResult::Failed) return result;
    if (created == CreateResult::Created) {
      result.ok = true;
      result.copiedPath = target;
    }
  }
  if (!result.ok) LogError("share: no free name for ", stem, extension, " in ", folder.string());
  return result;
}

ShareResult ShareImageTo(const std::filesystem::path& image, const std::filesystem::path& folder) {
  ShareResult result = CopyForSharing(image, folder);
  if (!result.ok) return result;
  result.folderOpened = OpenLocalFolder(folder);
  if (!result.folderOpened)
    LogWarning("share: saved ", result.copiedPath.string(), " but could not show its folder");
  return result;
}

}  // namespace engine
