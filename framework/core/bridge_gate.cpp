/*
 * Checks plugin text and carries plugin callbacks to the main thread through the engine's
 * dispatcher. The gate takes the thread it is built on as the main one.
 */
#include "framework/core/bridge_gate.h"

#include "engine/core/log.h"
#include "engine/text/unicode.h"
#include "framework/core/engine_services.h"

namespace Zelk::SDK::Platforms {

bool IsPluginText(std::string_view text, std::size_t maxLength, bool multiline) {
  if (text.size() > maxLength) return false;
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fail the control character
  // test.
  for (unsigned char c : text) {
    const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
    if ((c < 0x20 && !(multiline && lineBreak)) || c == 0x7f) return false;
  }
  // Malformed bytes decode to U+FFFD, so they do not survive the round trip.
  return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

BridgeGate::BridgeGate() : mainThread_(std::this_thread::get_id()), dispatcher_(FrameworkDispatcher()) {}

bool BridgeGate::Reroute(std::function<void()> action) const {
  if (std::this_thread::get_id() == mainThread_) return false;
  Later(std::move(action));
  return true;
}

void BridgeGate::Later(std::function<void()> action) const {
  if (!dispatcher_) {
    engine::LogError("plugin bridge: no dispatcher to reach the main thread; a callback is dropped");
    return;
  }
  // The watch is copied into the action, which can then test it without touching a gate that may
  // be gone.
  dispatcher_->Post([watch = watch_, action = std::move(action)] {
    if (watch.lock()) action();
  });
}

}  // namespace Zelk::SDK::Platforms
