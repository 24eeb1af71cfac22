/*
 * Runs a finished transfer through a chain of checks, each ending in a failure reason or in the
 * text. The order matters: transport and HTTP errors come first, then HTML pages, then the gzip
 * rules, so an error page is turned down even for a request that takes plain text.
 */
#include "framework/net/answer_body.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/net/gzip_decoder.h"

namespace Zelk::SDK::Net {
namespace {

// `word` must be lower case, since only `text` is lowered: "Text/HTML; charset=utf-8" contains
// "text/html". The cast keeps bytes above 127 from reaching std::tolower as negative values, which
// is undefined.
bool ContainsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

AnswerBody Fail(std::string why) {
  return {false, {}, std::move(why)};
}

}  // namespace

AnswerBody DecodeAnswerBody(const engine::HttpResponse& response, bool acceptsGzip, std::size_t maxBytes) {
  if (!response.ok) {
    if (response.error == engine::HttpError::HttpStatus)
      return Fail(engine::Cat("HTTP status ", response.status));
    return Fail(engine::Cat(engine::HttpErrorName(response.error), ": ", response.reason));
  }
  if (ContainsNoCase(response.Header("content-type"), "text/html"))
    return Fail("an HTML page, not an answer");
  if (!acceptsGzip) return {true, std::string(response.Text()), {}};
  // A second decode of an already decoded body would find no gzip data and fail.
  if (ContainsNoCase(response.Header("content-encoding"), "gzip"))
    return {true, std::string(response.Text()), {}};
  std::vector<std::uint8_t> decoded;
  switch (engine::DecodeGzip(response.body, maxBytes, decoded)) {
    case engine::GzipStatus::Ok:
      return {true, std::string(decoded.begin(), decoded.end()), {}};
    case engine::GzipStatus::NotGzip:
      return Fail(engine::Cat("the answer is not gzip data (", response.body.size(), " bytes)"));
    case engine::GzipStatus::TooLarge:
      return Fail(engine::Cat("the gzip answer decodes to more than ", maxBytes, " bytes"));
    case engine::GzipStatus::Bad:
      break;
  }
  return Fail("the gzip answer is cut short or corrupt");
}

}  // namespace Zelk::SDK::Net
