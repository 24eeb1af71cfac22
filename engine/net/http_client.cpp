/*
 * Runs HTTP requests on a curl multi handle without blocking the caller of Poll. Send checks a
 * request and puts it in live_ and waiting_; Poll moves waiting ones into free slots through
 * Start, drives curl and collects results. While curl runs, its callbacks fill the Transfer's
 * response under size caps. Every outcome, including early refusals and cancels, passes through
 * done_, and Deliver runs the callbacks from there. No lock guards this state, so one thread must
 * make all the calls.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/ascii_text.h"
#include "engine/net/gzip_decoder.h"
#include "engine/net/http_url.h"

namespace engine {
namespace {

// curl has a per-line header limit but none on the total; a server must not make us hold megabytes.
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;

const char* MethodName(HttpMethod method) {
  return method == HttpMethod::Post ? "POST" : "GET";
}

// Accepts the characters HTTP allows in a header name. Blanks, colons, control characters and
// bytes outside ASCII are refused, whatever the locale.
bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// CR and LF would let a value start a header (or a part header) of its own; NUL ends a C string.
bool HasLineBreakOrNul(std::string_view text) {
  // The explicit length 3 is needed: built from the bare literal, the view would end at the NUL
  // and not search for it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// What is wrong with the request's headers and form, or "" when nothing is. Never quotes values.
std::string CheckRequest(const HttpRequest& request) {
  for (const HttpHeader& header : request.headers) {
    if (header.name.empty()) return "a request header has an empty name";
    for (char c : header.name) {
      if (!IsTokenChar(c)) return "a request header name has characters that are not allowed in a name";
    }
    if (HasLineBreakOrNul(header.value))
      return Cat("request header ", header.name, " has a line break in its value");
  }
  // Start sends the form only with a POST, so a GET's form fields are not checked.
  if (request.method != HttpMethod::Post) return {};
  for (const HttpFormField& field : request.form) {
    if (field.name.empty()) return "a form field has an empty name";
    if (HasLineBreakOrNul(field.name) || HasLineBreakOrNul(field.filename) ||
        HasLineBreakOrNul(field.content_type)) {
      return "a form field's name, filename or content type has a line break";
    }
  }
  return {};
}

// Room for the compressed form of a body that is under the cap (gzip adds a little to data that does
// not compress) without letting a stream of empty gzip members run on for ever.
std::size_t WireCap(std::size_t max_body) {
  // For a cap of 1 MiB (1048576 bytes) the slack is 131072 + 65536 = 196608, so up to 1245184
  // bytes may arrive. When the sum would overflow, the cap itself is used.
  const std::size_t slack = max_body / 8 + 64 * 1024;
  return max_body > std::numeric_limits<std::size_t>::max() - slack ? max_body : max_body + slack;
}

// curl's error text can quote a URL; cut anything from a '?' to the next blank so no query reaches a log.
std::string WithoutQueries(std::string text) {
  // Each round searches again from the cut, so several URLs in one text are all handled. A quote
  // also ends a query, which keeps the closing quote of a quoted URL.
  for (std::size_t q = text.find('?'); q != std::string::npos; q = text.find('?', q)) {
    const std::size_t end = text.find_first_of(" \t'\"", q);
    text.erase(q, end == std::string::npos ? std::string::npos : end - q);
  }
  return text;
}

// Groups curl's codes into the few kinds a caller can act on. Codes not listed, such as too many
// redirects, become Other. A transfer stopped by our own callbacks does not get here, because
// Result looks at abort_error first.
HttpError ErrorOfCurl(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpError::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpError::Tls;
    default:
      return HttpError::Other;
  }
}

void LogFailure(HttpMethod method, const std::string& log_url, const HttpResponse& response) {
  if (response.error == HttpError::Cancelled) {
    LogDebug("http: ", MethodName(method), " ", log_url, " cancelled");
    return;
  }
  // The request's owner reports the failure in its own words (and knows whether it repeats), so the
  // engine keeps its line for a debugging session: offline, every report would otherwise be warned twice.
  LogDebug("http: ", MethodName(method), " ", log_url, " failed: ", HttpErrorName(response.error), " (",
           response.reason, ")");
}

}  // namespace

// Everything one request needs from Send until Finish. curl holds its address as the callback
// argument and private pointer, so it lives on the heap behind a unique_ptr and must not move
// while the handle exists.
struct HttpClient::Transfer {
  HttpRequestId id = 0;
  HttpRequest request;
  HttpCallback callback;
  std::string log_url;
  bool https = false;
  // True exactly while the easy handle is attached to multi_; running_ counts these transfers.
  bool running = false;

  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  curl_mime* mime = nullptr;
  // curl writes its message here during the transfer, so the buffer has to live as long as the
  // handle.
  char error_text[CURL_ERROR_SIZE] = {};

  HttpResponse response;
  std::unique_ptr<GzipDecoder> gzip;
  // The content encoding is looked up once, at the first body bytes, when the final response's
  // headers are in.
  bool body_started = false;
  std::size_t wire_bytes = 0;
  std::size_t header_bytes = 0;
  bool redirecting = false;                 // the response whose headers are being read is a 3xx
  HttpError abort_error = HttpError::None;  // set when a callback stopped the transfer
  std::string abort_reason;

  ~Transfer() {
    // The easy handle goes first: the mime body and the header list must outlive its use of them.
    if (easy != nullptr) curl_easy_cleanup(easy);
    curl_mime_free(mime);
    curl_slist_free_all(header_list);
  }

  // Returning 0 from a curl data callback makes curl end the transfer with CURLE_WRITE_ERROR.
  std::size_t Abort(HttpError error, std::string reason) {
    abort_error = error;
    abort_reason = std::move(reason);
    return 0;
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
  std::size_t TakeHeaderLine(std::string_view line);
  // True when a redirect's Location stays with the request's own scheme, host and port: a relative
  // one always does. A request's query (ids, tokens) must never be carried to another server.
  bool SameServer(std::string_view location) const;
  std::size_t TakeBody(std::string_view bytes);
  HttpResponse Result(CURLcode code);
};

// curl takes plain function pointers, so this and OnBody are static and find their Transfer
// through the user pointer set in Start.
std::size_t HttpClient::Transfer::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  return static_cast<Transfer*>(user)->TakeHeaderLine(std::string_view(data, size * count));
}

std::size_t HttpClient::Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  return static_cast<Transfer*>(user)->TakeBody(std::string_view(data, size * count));
}

std::size_t HttpClient::Transfer::TakeHeaderLine(std::string_view line) {
  // curl expects the full count back and treats any other value as an error, so the length is
  // saved before the line is trimmed.
  const std::size_t taken = line.size();
  // Not reset between responses, so the limit covers the headers of a whole redirect chain.
  header_bytes += taken;
  if (header_bytes > kMaxHeaderBytes)
    return Abort(HttpError::TooLarge, Cat("headers over ", kMaxHeaderBytes, " bytes"));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  // Each response (a redirect, "100 Continue") starts with its status line: keep only the last one's.
  if (line.starts_with("HTTP/")) {
    response.headers.clear();
    const std::size_t space = line.find(' ');
    // In "HTTP/1.1 302 Found" the text after the first space starts with '3', which marks a
    // redirect.
    redirecting = space != std::string_view::npos && line.substr(space + 1).starts_with('3');
    return taken;
  }
  const std::size_t colon = line.find(':');
  // Skips the blank line that ends the headers and anything without a name.
  if (colon == std::string_view::npos || colon == 0) return taken;
  // Names are stored in lower case, so TakeBody can ask for "content-encoding" however the server
  // spelled it.
  const std::string name = AsciiLower(TrimBlanks(line.substr(0, colon)));
  const std::string_view value = TrimBlanks(line.substr(colon + 1));
  if (redirecting && name == "location" && !SameServer(value))
    return Abort(HttpError::Other, "a redirect to another server was refused");
  // A repeated header is joined to the first one: values "a" and "b" become "a, b".
  auto [it, inserted] = response.headers.try_emplace(name, value);
  if (!inserted) it->second.append(", ").append(value);
  return taken;
}

bool HttpClient::Transfer::SameServer(std::string_view location) const {
  const bool absolute = location.find("://") != std::string_view::npos || location.starts_with("//");
  if (!absolute) return true;
  const std::optional<HttpUrl> from = ParseHttpUrl(request.url);
  const std::optional<HttpUrl> to =
      ParseHttpUrl(location.starts_with("//") && from ? from->scheme + ":" + std::string(location)
                                                      : std::string(location));
  // Fills in the scheme's default port, so an https URL without a port equals the same one with
  // :443.
  auto port = [](const HttpUrl& u) { return u.port.empty() ? (u.scheme == "https" ? "443" : "80") : u.port; };
  return from && to && from->scheme == to->scheme && AsciiLower(from->host) == AsciiLower(to->host) &&
         port(*from) == port(*to);
}

std::size_t HttpClient::Transfer::TakeBody(std::string_view bytes) {
  if (!body_started) {
    body_started = true;
    const std::string encoding = AsciiLower(response.Header("content-encoding"));
    if (encoding == "gzip" || encoding == "x-gzip") {
      // The decoder gets the body cap as its output limit, so a small compressed body cannot
      // expand past it.
      gzip = std::make_unique<GzipDecoder>(request.max_body_bytes);
    } else if (!encoding.empty() && encoding != "identity") {
      return Abort(HttpError::Other, Cat("unsupported content encoding '", encoding, "'"));
    }
  }
  wire_bytes += bytes.size();
  // Counts the bytes as received, before decoding. For a plain body this limit is the looser one,
  // and the exact check further down decides.
  if (wire_bytes > WireCap(request.max_body_bytes)) {
    return Abort(HttpError::TooLarge, Cat("body over ", request.max_body_bytes, " bytes"));
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (gzip) {
    switch (gzip->Feed({data, bytes.size()}, response.body)) {
      case GzipStatus::Ok:
        break;
      case GzipStatus::TooLarge:
        return Abort(HttpError::TooLarge, Cat("decoded body over ", request.max_body_bytes, " bytes"));
      default:
        return Abort(HttpError::BadGzip, "corrupt gzip body");
    }
    return bytes.size();
  }
  // The stored body never exceeds the cap, so the subtraction cannot wrap. With a cap of 100 and
  // 90 bytes held, 10 more fit and 11 abort the transfer.
  if (bytes.size() > request.max_body_bytes - response.body.size()) {
    return Abort(HttpError::TooLarge, Cat("body over ", request.max_body_bytes, " bytes"));
  }
  response.body.insert(response.body.end(), data, data + bytes.size());
  return bytes.size();
}

// Turns curl's result and the collected state into the final response. It moves the response out,
// so it may run only once per transfer. The order of the tests matters: the first cause that
// applies is the one reported.
HttpResponse HttpClient::Transfer::Result(CURLcode code) {
  HttpResponse r = std::move(response);
  r.id = id;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  const bool gzip_unfinished = gzip && gzip->Finish() != GzipStatus::Ok;
  // Our own abort comes first, because curl would report it only as a write error and hide the
  // real reason.
  if (abort_error != HttpError::None) {
    r.error = abort_error;
    r.reason = abort_reason;
  } else if (code == CURLE_PARTIAL_FILE && gzip_unfinished) {
    r.error = HttpError::BadGzip;
    r.reason = "gzip body cut short";
  } else if (code != CURLE_OK) {
    r.error = ErrorOfCurl(code);
    r.reason = curl_easy_strerror(code);
    // curl_easy_strerror gives only the general meaning of the code; the buffer, when filled, adds
    // details of this transfer.
    if (error_text[0] != '\0') r.reason += Cat(": ", WithoutQueries(error_text));
  } else if (gzip_unfinished) {
    r.error = HttpError::BadGzip;
    r.reason = "gzip body cut short";
  } else if (status < 200 || status > 299) {
    r.error = HttpError::HttpStatus;
    r.reason = Cat("status ", status);
  } else {
    r.error = HttpError::None;
    r.ok = true;
  }
  // A partial or corrupt body is dropped, but the body of an answer such as 404 is kept, since it
  // may explain the refusal.
  if (!r.ok && r.error != HttpError::HttpStatus) r.body.clear();
  return r;
}

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)) {
  static std::once_flag curl_ready;
  // curl's global setup is for the whole process, so it runs once however many clients are
  // created.
  std::call_once(curl_ready, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) LogError("http: curl_global_init failed");
  });
  if (options_.max_concurrent < 1) {
    LogWarning("http: max_concurrent ", options_.max_concurrent, " is not positive; using 1");
    options_.max_concurrent = 1;
  }
  if (options_.max_redirects < 0) {
    LogWarning("http: max_redirects ", options_.max_redirects, " is negative; using 0");
    options_.max_redirects = 0;
  }
  // Without a multi handle the client still works as an object: Send turns each request into a
  // failed completion, so running_ stays 0 and Poll never passes curl the null handle.
  multi_ = curl_multi_init();
  if (multi_ == nullptr) LogError("http: curl_multi_init failed; every request will fail");
}

HttpClient::~HttpClient() {
  // The order matters: transfers get their grace time while the client is still open, Shutdown
  // then detaches every handle, and only after that may the multi handle be freed. Shutdown also
  // runs the remaining callbacks, so what they refer to must still exist here.
  if (options_.finish_transfers_at_exit_ms > 0) LetTransfersFinish(options_.finish_transfers_at_exit_ms);
  Shutdown();
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCallback on_done) {
  // The one case without a request: it returns 0 and the callback is dropped uncalled.
  if (closed_) {
    LogWarning("http: ", MethodName(request.method), " ", UrlForLog(request.url),
               " refused: the client has been shut down");
    return 0;
  }
  // From here on every request has an id and ends in exactly one completion, even when it is
  // refused below. Neither the network nor the callback is touched inside Send; both wait for
  // Poll.
  const HttpRequestId id = next_id_++;
  const std::optional<HttpUrl> url = ParseHttpUrl(request.url);
  const std::string log_url = url ? url->ForLog() : UrlForLog(request.url);
  HttpResponse early;
  early.id = id;
  if (!url) {
    early.reason = "not an absolute http:// or https:// URL";
  } else if (std::string problem = CheckRequest(request); !problem.empty()) {
    early.reason = std::move(problem);
  } else if (multi_ == nullptr) {
    // live_ holds running and waiting requests, so the difference is the number waiting: 10 live
    // with 4 running leaves 6, and a max_queued of 6 refuses the next. waiting_.size() would also
    // count ids cancelled meanwhile.
    early.reason = "HTTP is not available";
  } else if (live_.size() - static_cast<std::size_t>(running_) >= options_.max_queued) {
    early.reason = Cat("more than ", options_.max_queued, " requests waiting");
  }
  if (!early.reason.empty()) {
    LogFailure(request.method, log_url, early);
    done_.push_back({std::move(on_done), std::move(early)});
    return id;
  }

  if (request.connect_timeout_ms <= 0) {
    LogWarning("http: ", log_url, ": connect timeout ", request.connect_timeout_ms, " ms; using ",
               kHttpDefaultConnectTimeoutMs);
    request.connect_timeout_ms = kHttpDefaultConnectTimeoutMs;
  }
  if (request.timeout_ms <= 0) {
    LogWarning("http: ", log_url, ": timeout ", request.timeout_ms, " ms; using ", kHttpDefaultTimeoutMs);
    request.timeout_ms = kHttpDefaultTimeoutMs;
  }
  if (request.max_body_bytes == 0) {
    LogWarning("http: ", log_url, ": body cap 0; using ", kHttpDefaultMaxBody);
    request.max_body_bytes = kHttpDefaultMaxBody;
  }

  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->https = url->scheme == "https";
  transfer->request = std::move(request);
  transfer->callback = std::move(on_done);
  transfer->log_url = log_url;
  // live_ owns the transfer, while waiting_ holds only its id. Cancel can therefore drop the
  // transfer without searching the queue.
  live_.emplace(id, std::move(transfer));
  waiting_.push_back(id);
  return id;
}

HttpRequestId HttpClient::Get(std::string url, HttpCallback on_done) {
  return Send(HttpRequest::Get(std::move(url)), std::move(on_done));
}

HttpRequestId HttpClient::Download(std::string url, HttpCallback on_done, std::size_t max_bytes) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  request.max_body_bytes = max_bytes;
  return Send(std::move(request), std::move(on_done));
}

// Builds the easy handle and attaches it to multi_. On false the transfer is not running, and the
// caller must end it with Finish; whatever was created so far is freed by the Transfer's
// destructor.
bool HttpClient::Start(Transfer& t) {
  t.easy = curl_easy_init();
  if (t.easy == nullptr) return false;
  CURL* easy = t.easy;
  CURLcode rc = CURLE_OK;
  // Keeps the first error and lets the remaining options be set, so one test before the handle is
  // attached covers them all.
  auto check = [&rc](CURLcode step) {
    if (rc == CURLE_OK) rc = step;
  };
  const HttpRequest& req = t.request;
  check(curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str()));
  // Lets CollectFinished get from curl's handle back to this Transfer.
  check(curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(&t)));
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error_text));
  check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  // A redirect must not take an https request down to plain http.
  check(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, t.https ? "https" : "http,https"));
  check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
  check(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.max_redirects)));
  check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
  check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
  check(curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.user_agent.c_str()));
  check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(req.connect_timeout_ms)));
  check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeout_ms)));
  // Bodies reach us as sent: gzip is decoded by TakeBody, inside the body cap.
  check(curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L));
  check(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader));
  check(curl_easy_setopt(easy, CURLOPT_HEADERDATA, static_cast<void*>(&t)));
  check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
  check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&t)));

  // A caller's own Expect header, in any letter case, is left to stand.
  bool has_expect = false;
  for (const HttpHeader& header : req.headers) {
    has_expect = has_expect || AsciiLower(header.name) == "expect";
    // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
    const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    t.header_list = curl_slist_append(t.header_list, line.c_str());
    if (t.header_list == nullptr) return false;
  }
  // curl would wait for "100 Continue" before sending a large form; no server of ours needs that.
  if (!has_expect) t.header_list = curl_slist_append(t.header_list, "Expect:");
  if (t.header_list == nullptr) return false;
  check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.header_list));

  if (req.method == HttpMethod::Post) {
    t.mime = curl_mime_init(easy);
    if (t.mime == nullptr) return false;
    // The value goes in with its length, so it may hold NUL bytes. CheckRequest refuses them in
    // the name, filename and content type, which are passed as C strings.
    for (const HttpFormField& field : req.form) {
      curl_mimepart* part = curl_mime_addpart(t.mime);
      if (part == nullptr) return false;
      check(curl_mime_name(part, field.name.c_str()));
      check(curl_mime_data(part, field.value.data(), field.value.size()));
      if (!field.filename.empty()) check(curl_mime_filename(part, field.filename.c_str()));
      if (!field.content_type.empty()) check(curl_mime_type(part, field.content_type.c_str()));
    }
    check(curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime));
  }
  if (rc != CURLE_OK) {
    t.abort_reason = curl_easy_strerror(rc);
    return false;
  }
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) return false;
  // Set only after curl has accepted the handle, because Finish uses this flag to decide whether
  // to detach it and lower running_.
  t.running = true;
  ++running_;
  return true;
}

void HttpClient::StartWaiting() {
  // A transfer that fails to start leaves running_ unchanged, so the loop offers the same slot to
  // the next id.
  while (running_ < options_.max_concurrent && !waiting_.empty()) {
    const HttpRequestId id = waiting_.front();
    waiting_.pop_front();
    const auto it = live_.find(id);
    if (it == live_.end()) continue;  // cancelled while waiting
    Transfer& t = *it->second;
    if (!Start(t)) {
      HttpResponse r;
      r.id = id;
      r.reason = t.abort_reason.empty() ? "could not set up the transfer"
                                        : "could not set up the transfer: " + t.abort_reason;
      // Finish destroys the transfer, so t must not be used after this call.
      Finish(id, std::move(r));
    }
  }
}

void HttpClient::CollectFinished() {
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // `msg` is only valid until the handle is removed: copy what is needed first.
    CURL* easy = msg->easy_handle;
    const CURLcode code = msg->data.result;
    char* user = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
    auto* t = reinterpret_cast<Transfer*>(user);
    // Result has to come before Finish, which frees the easy handle that the status is read from.
    HttpResponse response = t->Result(code);
    Finish(t->id, std::move(response));
  }
}

// The single way out of live_ for finished, failed and cancelled requests. It only queues the
// completion, so no callback runs in here. An unknown id is ignored, which keeps a request from
// completing twice.
void HttpClient::Finish(HttpRequestId id, HttpResponse response) {
  const auto it = live_.find(id);
  if (it == live_.end()) return;
  Transfer& t = *it->second;
  if (t.running) {
    // The handle must leave the multi handle before erasing the transfer runs curl_easy_cleanup on
    // it.
    curl_multi_remove_handle(multi_, t.easy);
    t.running = false;
    --running_;
  }
  if (!response.ok) LogFailure(t.request.method, t.log_url, response);
  done_.push_back({std::move(t.callback), std::move(response)});
  live_.erase(it);
}

// The batch belongs to this call alone, so callbacks may send or cancel requests without
// disturbing the loop.
void HttpClient::Deliver(std::vector<Completion> batch) {
  for (Completion& c : batch) {
    if (!c.callback) continue;
    // A throwing callback must not take the rest of the batch (and their exactly-once promise) with it.
    try {
      c.callback(c.response);
    } catch (const std::exception& e) {
      LogError("http: callback of request ", c.response.id, " threw: ", e.what());
    } catch (...) {
      LogError("http: callback of request ", c.response.id, " threw");
    }
  }
}

void HttpClient::Poll() {
  if (polling_) {
    LogWarning("http: Poll() called from inside a request callback; ignored");
    return;
  }
  polling_ = true;
  // Requests sent since the last call get their slot first and so move in this same call.
  StartWaiting();
  if (running_ > 0) {
    int still_running = 0;
    const CURLMcode rc = curl_multi_perform(multi_, &still_running);
    if (rc != CURLM_OK) LogError("http: curl_multi_perform: ", curl_multi_strerror(rc));
    CollectFinished();
    StartWaiting();  // fill the slots that just freed up; they move on next frame
  }
  std::vector<Completion> batch;
  // Taken out before any callback runs: completions that callbacks cause, by a cancel or a refused
  // Send, wait for the next Poll, and the batch cannot grow without end.
  batch.swap(done_);
  Deliver(std::move(batch));
  polling_ = false;
}

bool HttpClient::Cancel(HttpRequestId id) {
  // Also false for a finished request whose callback is still waiting in done_; that callback then
  // gets its real result.
  if (live_.find(id) == live_.end()) return false;
  HttpResponse response;
  response.id = id;
  response.error = HttpError::Cancelled;
  response.reason = "cancelled";
  Finish(id, std::move(response));
  return true;
}

void HttpClient::LetTransfersFinish(int budget_ms) {
  if (multi_ == nullptr || closed_) return;
  // Fills the free slots once. Requests beyond max_concurrent stay waiting, as the loop below does
  // not start more.
  StartWaiting();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(budget_ms);
  int still_running = running_;
  while (still_running > 0 && std::chrono::steady_clock::now() < end) {
    if (curl_multi_perform(multi_, &still_running) != CURLM_OK) break;
    // Sleeps until a socket is ready or 10 ms have passed instead of spinning, so the loop can run
    // past its deadline by about one such wait.
    if (still_running > 0) curl_multi_poll(multi_, nullptr, 0, 10, nullptr);
  }
  if (still_running > 0) LogInfo("http: ", still_running, " transfer(s) still running at exit are cancelled");
}

void HttpClient::Shutdown() {
  // Set first, so that a callback calling Send below is refused. A second Shutdown finds
  // everything empty and does nothing.
  closed_ = true;
  while (!live_.empty()) Cancel(live_.begin()->first);
  // The ids left here belong to requests that were just cancelled.
  waiting_.clear();
  // Callbacks run now cannot add requests (the client is closed), so this ends.
  while (!done_.empty()) {
    std::vector<Completion> batch;
    batch.swap(done_);
    Deliver(std::move(batch));
  }
}

}  // namespace engine
