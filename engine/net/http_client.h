// The engine's HTTP client: non-blocking, single-threaded, driven by Poll() once per frame.
//
//   HttpClient http;
//   http.Send(HttpRequest::PostForm(url, {HttpFormField::Text("GAID", id)}),
//             [](const HttpResponse& r) { if (r.ok) Use(r.Text()); });
//   every frame: http.Poll();   (HttpSystem does this in PreUpdate)
//
// Each request's callback runs exactly once, from Poll() (or Shutdown()) on the caller's thread, never
// from inside Send/Cancel: on success, on every failure, and with HttpError::Cancelled when cancelled.
// Callbacks may call Send and Cancel. A body labelled Content-Encoding: gzip is decoded here, within the
// request's body cap; the client never asks for compression itself: send "Accept-Encoding: gzip" to get
// it. https always verifies the peer's certificate and host name; redirects from https stay on https,
// and every redirect stays with the request's own scheme, host and port (another is refused).
// The client is not thread-safe: use it from one thread. Do not destroy it from inside its own callback.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpClientOptions {
  int max_concurrent = 6;        // transfers running at once; later ones wait in a queue
  std::size_t max_queued = 512;  // waiting requests beyond this fail at once with HttpError::Other
  int max_redirects = 3;
  std::string user_agent = "SalonEngine/1.0";
  // At destruction, transfers already under way (and waiting ones that fit) get up to this long to reach
  // the server before everything is cancelled, so a report sent on the way out arrives. 0 = cancel at once.
  int finish_transfers_at_exit_ms = 0;
};

class HttpClient {
 public:
  explicit HttpClient(HttpClientOptions options = {});
  // Shuts down: pending callbacks run from here, so they must not reach objects already destroyed.
  // With finish_transfers_at_exit_ms set, the transfers on the wire are first given that long to end;
  // their callbacks still run as cancelled (nothing of the program is called while it shuts down).
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a request; it starts on a later Poll(). A malformed request (URL, header, form names) is
  // not sent: its callback gets HttpError::Other on the next Poll(). Out-of-range timeouts or caps
  // fall back to the defaults with a warning. After Shutdown() nothing is accepted: returns 0 and the
  // callback is never called.
  HttpRequestId Send(HttpRequest request, HttpCallback on_done);
  HttpRequestId Get(std::string url, HttpCallback on_done);
  // A GET for raw bytes (images and other files) with its own size cap.
  HttpRequestId Download(std::string url, HttpCallback on_done, std::size_t max_bytes = kHttpDefaultMaxBody);

  // Starts waiting requests, moves every running transfer on without blocking, and runs the callbacks
  // of requests that have finished. Call once per frame. Calling it from inside a callback does nothing.
  void Poll();

  // Stops a waiting or running request; its callback gets HttpError::Cancelled on the next Poll().
  // Returns false when `id` is unknown or already finished (its callback then brings the real result).
  bool Cancel(HttpRequestId id);

  // Cancels everything and runs every outstanding callback before returning. The client then refuses
  // new requests. Safe to call more than once.
  void Shutdown();

  // Requests whose callback has not run yet (waiting, running, or finished and not yet delivered).
  std::size_t Outstanding() const { return live_.size() + done_.size(); }

 private:
  struct Transfer;
  void LetTransfersFinish(int budget_ms);
  struct Completion {
    HttpCallback callback;
    HttpResponse response;
  };

  void StartWaiting();
  bool Start(Transfer& transfer);
  void CollectFinished();
  void Finish(HttpRequestId id, HttpResponse response);
  void FailEarly(HttpRequestId id, HttpCallback on_done, HttpError error, std::string reason);
  void Deliver(std::vector<Completion> batch);

  HttpClientOptions options_;
  void* multi_ = nullptr;  // CURLM*, kept out of this header
  HttpRequestId next_id_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> live_;  // waiting or running
  std::deque<HttpRequestId> waiting_;                        // ids in live_ not started yet, in order
  int running_ = 0;
  std::vector<Completion> done_;  // finished, callback not yet run
  bool polling_ = false;
  bool closed_ = false;
};

}  // namespace engine
