// Turns a finished HTTP transfer into the answer text a request hands on, or a failure with its reason.
//
//   AnswerBody body = DecodeAnswerBody(response, /*acceptsGzip=*/true, 2 << 20);
//   if (body.ok) Use(body.text); else LogWarning(body.why);
//
// A gzip-accepting request (the configuration requests and the mirror) takes only gzip answers: one the
// HTTP client has already decoded (labelled Content-Encoding: gzip) or an unlabelled body that is gzip
// data by its magic bytes, decoded here within `maxBytes`. Anything else, a cut or corrupt stream and an
// answer that decodes past the cap fail. An HTML page (a portal or proxy error page) is never an answer.
#pragma once
#include <cstddef>
#include <string>

#include "engine/net/http_response.h"

namespace Zelk::SDK::Net {

struct AnswerBody {
  bool ok = false;
  std::string text;  // empty on failure
  std::string why;   // failure reason for the log; empty on success
};

AnswerBody DecodeAnswerBody(const engine::HttpResponse& response, bool acceptsGzip, std::size_t maxBytes);

}  // namespace Zelk::SDK::Net
