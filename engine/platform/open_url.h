// Opening web and mail addresses, and local folders, with the desktop's opener (xdg-open).
// Only http, https and mailto addresses are accepted from callers; the address is passed to the opener
// as one argument, never through a shell.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// True for "http://host...", "https://host..." and "mailto:..." (scheme in any case) that hold no
// spaces or control characters and are at most 8 KB long.
bool IsOpenableUrl(std::string_view url);

// Hands an openable URL to xdg-open without waiting for it. False (logged) when the URL is refused or
// the opener could not be started.
bool OpenUrl(std::string_view url);

// Every byte of `text` but ASCII letters, digits and those in `keep` as %XX (upper-case hex).
std::string PercentEncode(std::string_view text, std::string_view keep = "-._~");

// "file://" + the absolute path, percent-encoded.
std::string FileUrl(const std::filesystem::path& path);

// Shows a local folder in the file manager through the same opener.
bool OpenLocalFolder(const std::filesystem::path& folder);

}  // namespace engine
