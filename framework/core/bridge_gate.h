// What the plugin bridge applies to everything a native plugin hands back: text checks, and the move of
// callbacks that arrive on another thread onto the main thread.
//
//   if (gate_.Reroute([=, this] { OnClosed(); })) return;     // came on a plugin thread: runs next frame
//   if (!IsPluginText(message)) { LogWarning(...); return; }   // garbage is logged and ignored
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace engine {
class MainThreadDispatcher;
}

namespace Zelk::SDK::Platforms {

// Valid UTF-8 without control characters (but line breaks and tabs when `multiline`), at most
// `maxLength` bytes.
bool IsPluginText(std::string_view text, std::size_t maxLength = 4096, bool multiline = false);

class BridgeGate {
 public:
  // On the main thread, with the engine's dispatcher in place (the gate must not outlive it).
  BridgeGate();
  BridgeGate(const BridgeGate&) = delete;
  BridgeGate& operator=(const BridgeGate&) = delete;

  // On the main thread: false, and the caller goes on. Elsewhere: `action` is posted to the main thread
  // (dropped if the gate's owner is gone by then) and true is returned.
  bool Reroute(std::function<void()> action) const;
  // Any thread: runs `action` on the main thread at the next dispatcher drain, unless the owner is gone.
  void Later(std::function<void()> action) const;

 private:
  std::thread::id mainThread_;
  engine::MainThreadDispatcher* dispatcher_;
  std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
  const std::weak_ptr<const char> watch_ = alive_;
};

}  // namespace Zelk::SDK::Platforms
