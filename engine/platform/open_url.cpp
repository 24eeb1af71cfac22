/*
 * Checks addresses and builds file URLs, both of which end in Launch as a single xdg-open
 * argument. OpenUrl passes on a caller's text only after IsOpenableUrl accepts it. OpenLocalFolder
 * does not use that check, which would refuse the file scheme; its address comes from FileUrl and
 * PercentEncode.
 */
#include "engine/platform/open_url.h"

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/launcher.h"
#include "engine/platform/printable.h"

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

// ASCII only: the result must not depend on the process locale.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (LowerAscii(c) >= 'a' && LowerAscii(c) <= 'z');
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

bool Launch(const std::string& url) {
  return LaunchDetached({"xdg-open", url});
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters;
    // unsigned, they pass.
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  for (std::string_view web : {"http://", "https://"}) {
    if (StartsWithNoCase(url, web)) {
      // A host must follow the slashes.
      return url.size() > web.size() &&
             std::string_view("/?#").find(url[web.size()]) == std::string_view::npos;
    }
  }
  // "mailto:" is 7 characters long, so at least one more must follow.
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    LogWarning("open url: refused \"", Printable(url), "\" (only http, https and mailto addresses)");
    return false;
  }
  return Launch(std::string(url));
}

std::string FileUrl(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If no absolute path can be had, the path is used as given. Normalising works on the text
  // alone, without reading the disk.
  const std::string text = (error ? path : absolute).lexically_normal().string();
  return "file://" + PercentEncode(text, "/-._~");
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (IsAsciiAlnum(c) || keep.find(c) != std::string_view::npos) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

bool OpenLocalFolder(const std::filesystem::path& folder) {
  return Launch(FileUrl(folder));
}

}  // namespace engine
