// The HTTP client as an engine system: polls it once per frame before the components' Update, so
// request callbacks run on the main thread at a known point of the frame.
//   auto& http = engine.GetSystem<HttpSystem>()->Client();
#pragma once
#include "engine/core/system.h"
#include "engine/net/http_client.h"

namespace engine {

class HttpSystem : public System {
 public:
  explicit HttpSystem(HttpClientOptions options = {}) : client_(std::move(options)) {}

  int Order() const override { return 200; }
  void PreUpdate() override { client_.Poll(); }

  HttpClient& Client() { return client_; }

 private:
  HttpClient client_;
};

}  // namespace engine
