// Checks a request URL and gives the part of it that is safe to write into a log line.
// Queries, fragments and user names/passwords are never logged: they may hold ids and tokens.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpUrl {
  std::string scheme;  // "http" or "https", lower-case
  std::string host;
  std::string port;  // empty when not given
  std::string path;  // "/" at least

  // "scheme://host[:port]/path".
  std::string ForLog() const;
};

// Parses an absolute http:// or https:// URL with a host. Anything else (other schemes, spaces,
// control characters, no host) gives nullopt.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);

// The loggable form of any text meant as a URL: ParseHttpUrl(url)->ForLog(), or "<bad url>".
std::string UrlForLog(std::string_view url);

}  // namespace engine
