// What the HTTP client is asked to do: one GET or multipart POST with its headers, limits and timeouts.
// Build one, adjust the fields that matter and hand it to HttpClient::Send:
//   HttpRequest r = HttpRequest::PostForm(url, {HttpFormField::Text("Bundle", bundle)});
//   r.headers.push_back({"Accept-Encoding", "gzip"});
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Identifies one request of one HttpClient; 0 is never a valid id.
using HttpRequestId = std::uint64_t;

inline constexpr std::size_t kHttpDefaultMaxBody = 8u * 1024u * 1024u;
inline constexpr int kHttpDefaultConnectTimeoutMs = 10000;
inline constexpr int kHttpDefaultTimeoutMs = 30000;

enum class HttpMethod { Get, Post };

// One part of a multipart/form-data body. A part with a filename is sent as a file part.
// Names, filenames and content types must not hold CR, LF or NUL; values may hold any bytes.
struct HttpFormField {
  std::string name;
  std::string value;
  std::string filename;
  std::string content_type;

  static HttpFormField Text(std::string name, std::string value) {
    return {std::move(name), std::move(value), {}, {}};
  }
  static HttpFormField File(std::string name, std::string filename, std::string content_type,
                            std::string bytes) {
    return {std::move(name), std::move(bytes), std::move(filename), std::move(content_type)};
  }
};

// An extra request header. The name must be an HTTP token; the value must not hold CR, LF or NUL.
// An empty value is sent as an empty header ("Accept-Encoding:"), not dropped.
struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;  // http:// or https:// only
  std::vector<HttpHeader> headers;
  std::vector<HttpFormField> form;  // the multipart body of a Post, in this order; ignored for Get
  int connect_timeout_ms = kHttpDefaultConnectTimeoutMs;
  int timeout_ms = kHttpDefaultTimeoutMs;  // the whole transfer, connect included
  // Cap on the decoded body; a larger answer fails with HttpError::TooLarge.
  std::size_t max_body_bytes = kHttpDefaultMaxBody;

  static HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
  }
  static HttpRequest PostForm(std::string url, std::vector<HttpFormField> form) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.form = std::move(form);
    return r;
  }
};

}  // namespace engine
