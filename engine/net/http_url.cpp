#include "engine/net/http_url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies one part out of a parsed URL; "" when the part is absent.
std::string Part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) return {};
  std::string out(text);
  curl_free(text);
  return out;
}

}  // namespace

std::string HttpUrl::ForLog() const {
  // Appended piece by piece: GCC 12 reports a false -Wrestrict on `":" + port` at -O2.
  std::string out = scheme;
  out += "://";
  out += host;
  if (!port.empty()) {
    out += ':';
    out += port;
  }
  return out + path;
}

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
  // curl's parser rejects spaces and control characters unless told otherwise, and needs a
  // terminated string: copy first.
  const std::string text(url);
  if (text.find('\0') != std::string::npos) return std::nullopt;
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  HttpUrl out;
  out.scheme = Part(parsed.get(), CURLUPART_SCHEME);  // curl lower-cases the scheme
  if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
  out.host = Part(parsed.get(), CURLUPART_HOST);
  if (out.host.empty()) return std::nullopt;
  out.port = Part(parsed.get(), CURLUPART_PORT);
  out.path = Part(parsed.get(), CURLUPART_PATH);
  if (out.path.empty()) out.path.push_back('/');  // not = "/": GCC 12 warns falsely (-Wrestrict)
  return out;
}

std::string UrlForLog(std::string_view url) {
  const std::optional<HttpUrl> parsed = ParseHttpUrl(url);
  return parsed ? parsed->ForLog() : std::string("<bad url>");
}

}  // namespace engine
