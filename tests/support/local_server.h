// A cpp-httplib server on 127.0.0.1 with a free port, serving on its own thread for the life of the
// object, plus a frame-like polling loop for the HTTP client under test.
//   test::LocalServer server([](httplib::Server& s) { s.Get("/ok", ...); });
//   http.Get(server.Url("/ok"), ...);  test::PollUntil(http, [&] { return done; });
// Handlers that wait must watch a flag of the test and give up when it is set before the server stops.
#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/http_client.h"

namespace test {

class LocalServer {
 public:
  using Routes = std::function<void(httplib::Server&)>;
  explicit LocalServer(const Routes& routes);
  // For a server of another kind, e.g. an httplib::SSLServer.
  LocalServer(std::unique_ptr<httplib::Server> server, const Routes& routes);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int Port() const { return port_; }
  std::string Url(std::string_view path, std::string_view scheme = "http") const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

// Polls like a frame loop until `done` or `limit` passes; true when `done` came true.
bool PollUntil(engine::HttpClient& http, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace test
