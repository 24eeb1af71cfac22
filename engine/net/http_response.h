// The outcome of one HTTP request, handed to the request's callback exactly once.
// `ok` is true only for a complete 2xx answer; every failure says what went wrong in `error` and `reason`.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.h"

namespace engine {

enum class HttpError {
  None,
  CouldNotConnect,  // refused, unreachable or unresolvable host
  Timeout,          // connect or total timeout of the request
  HttpStatus,       // the server answered with a non-2xx status; status, headers and body are kept
  TooLarge,         // the (decoded) body or the headers went over their cap; the transfer was stopped
  BadGzip,          // the body was labelled gzip but is corrupt or truncated
  Tls,              // handshake or certificate verification failed
  Cancelled,        // HttpClient::Cancel or HttpClient::Shutdown
  Other,            // bad request (URL, header), redirect loop, broken connection...
};

const char* HttpErrorName(HttpError error);

struct HttpResponse {
  HttpRequestId id = 0;
  bool ok = false;
  int status = 0;  // 0 when no answer arrived
  HttpError error = HttpError::Other;
  std::string reason;  // human-readable; never holds the URL's query
  // Header names are lower-cased; a repeated header's values are joined with ", ".
  std::map<std::string, std::string> headers;
  // Decoded bytes. Kept for ok answers and HttpStatus failures, empty for every other failure.
  std::vector<std::uint8_t> body;

  std::string_view Text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
  // The header's value, or "" when absent. `name` is matched without regard to case.
  std::string_view Header(std::string_view name) const;
};

}  // namespace engine
