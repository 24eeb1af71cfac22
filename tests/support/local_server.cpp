/*
 * Runs an HTTP server on a background thread while the caller's thread drives the client through
 * PollUntil. Routes are registered and the port is bound before the thread starts, so Url has its
 * port once construction ends.
 */
#include "support/local_server.h"

#include <csignal>

namespace test {

LocalServer::LocalServer(const Routes& routes) : LocalServer(std::make_unique<httplib::Server>(), routes) {}

LocalServer::LocalServer(std::unique_ptr<httplib::Server> server, const Routes& routes)
    : server_(std::move(server)) {
  std::signal(SIGPIPE, SIG_IGN);  // the server may write into a socket the client has dropped
  routes(*server_);
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  for (int i = 0; i < 2000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalServer::~LocalServer() {
  // listen_after_bind returns once the server is stopped, so joining first would block.
  server_->stop();
  thread_.join();
}

std::string LocalServer::Url(std::string_view path, std::string_view scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

bool PollUntil(engine::HttpClient& http, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // zero limit.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
