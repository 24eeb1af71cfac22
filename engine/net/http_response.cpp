/*
 * Gives each error code a fixed name and finds response headers by name in any case.
 */
#include "engine/net/http_response.h"

#include "engine/net/ascii_text.h"

namespace engine {

const char* HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None:
      return "None";
    case HttpError::CouldNotConnect:
      return "CouldNotConnect";
    case HttpError::Timeout:
      return "Timeout";
    case HttpError::HttpStatus:
      return "HttpStatus";
    case HttpError::TooLarge:
      return "TooLarge";
    case HttpError::BadGzip:
      return "BadGzip";
    case HttpError::Tls:
      return "Tls";
    case HttpError::Cancelled:
      return "Cancelled";
    case HttpError::Other:
      return "Other";
  }
  return "Other";
}

// The stored keys are lower-cased, so "Content-Type" is looked up as "content-type". The returned
// view points into `headers` and must not outlive it.
std::string_view HttpResponse::Header(std::string_view name) const {
  const auto it = headers.find(AsciiLower(name));
  return it == headers.end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace engine
