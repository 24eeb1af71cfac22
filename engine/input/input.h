// Player input for the frame: touches (the mouse's left button is finger 0), the primary pointer, key
// presses, window focus and window size. The Input system owns the SDL event pump: it is the only code
// that calls SDL_PollEvent; other systems that need raw SDL events subscribe with AddEventListener.
//
//   engine.EmplaceSystem<Input>();
//   ...
//   for (const Touch& t : Input::touches())
//     if (t.phase == TouchPhase::Began) Pick(t.position);
//   if (Input::backPressed()) OpenQuitDialog();
//
// Everything a frame sees is gathered in BeginFrame (the system runs first, Order 0). Events injected
// with the Inject* calls go through the same path as SDL events and show up in the next frame, so a
// test, the demo mode or the monkey tester drive the game exactly as a player does. Without a window the
// system still runs: it then sees injected events and events pushed with SDL_PushEvent.
//
// Screen positions are window pixels, origin at the top-left corner, y pointing down. Real touch-screen
// fingers get ids from 1 up (the lowest free one); SDL's synthetic touch→mouse and mouse→touch events
// are dropped, so a finger is never counted twice. When the window loses focus every touch is
// cancelled (a button released outside the window would otherwise keep a finger down forever).
//
// The statics read the Input system of the live engine and return empty values when there is none.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/touch_tracker.h"

union SDL_Event;

namespace engine {

struct WindowSize {
  int width = 0;
  int height = 0;
};

class Input final : public System {
 public:
  Input();
  ~Input() override;

  int Order() const override { return 0; }
  void Attach(Engine& engine) override;
  void BeginFrame() override;

  // A window close request (SDL_QUIT) asks the engine to quit. On by default.
  bool quitOnWindowClose = true;

  // --- touches of this frame ---
  static int touchCount();
  // Precondition: 0 <= index < touchCount(). Out of range gives a Cancelled touch with finger id -1
  // and a log line.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // --- the primary pointer: the oldest touch of the frame, or the mouse when nothing touches ---
  static Vec2 pointerPosition();
  static bool pointerHeld();      // the primary touch is down (not ended) this frame
  static bool pointerPressed();   // the primary touch began this frame
  static bool pointerReleased();  // the primary touch ended or was cancelled this frame

  // --- keys (SDL key codes, SDLK_*) pressed this frame; key repeats are not presses ---
  static bool GetKeyDown(int32_t keyCode);
  static const std::vector<int32_t>& keysDown();
  // Escape or the Android back key was pressed this frame.
  static bool backPressed();
  // An overlay that answered the back key takes it: backPressed() is false for the rest of the frame,
  // so what lies under the overlay does not act on the same press (they read it in LateUpdate).
  static void ConsumeBack();

  // --- window ---
  static bool hasFocus();
  static bool focusLost();    // this frame
  static bool focusGained();  // this frame
  static bool resized();      // this frame
  static WindowSize windowSize();

  // --- injection: queued now, seen from the next frame on ---
  // `fingerId` >= 0; 0 is the mouse's finger. Returns false (with a log line) when there is no Input
  // system or the id is negative.
  static bool InjectTouch(int fingerId, TouchAction action, Vec2 screenPosition);
  static bool InjectKey(int32_t keyCode);
  static bool InjectFocus(bool gained);
  static bool InjectResize(int width, int height);

  // --- raw SDL events: every polled event is handed to each listener, in the order they were added.
  // Listeners may add or remove listeners (themselves included) while they run.
  using EventListener = std::function<void(const SDL_Event&)>;
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  // The Input system of the live engine, or null.
  static Input* current();

 private:
  enum class Kind { Touch, Hover, Key, Focus, Resize };
  struct Pending {
    explicit Pending(Kind k = Kind::Touch) : kind(k) {}
    Kind kind;
    int fingerId = 0;
    TouchAction action = TouchAction::Down;
    Vec2 position{0, 0};
    int32_t key = 0;
    bool gained = false;
    WindowSize size;
    bool normalized = false;  // position is 0..1 across window `windowId` (touch-screen fingers)
    uint32_t windowId = 0;
  };

  static Pending Hover(Vec2 position);
  static bool Inject(const char* what, const Pending& p);
  bool Queue(const Pending& p);
  void Translate(const SDL_Event& e);
  void TranslateFinger(const SDL_Event& e);
  void Dispatch(const SDL_Event& e);
  void Apply(const Pending& p);
  int FingerIdFor(int64_t device, int64_t finger, bool allocate);
  Vec2 ToPixels(const Pending& p) const;

  Engine* engine_ = nullptr;
  bool sdlEvents_ = false;  // we initialised SDL's event subsystem and must quit it
  TouchTracker tracker_;
  std::vector<Pending> pending_;
  std::vector<std::pair<int, EventListener>> listeners_;
  int nextListenerId_ = 1;
  std::map<std::pair<int64_t, int64_t>, int> fingers_;  // SDL (device, finger) → our finger id

  Vec2 pointer_{0, 0};
  std::vector<int32_t> keys_;
  bool hasFocus_ = true;
  bool focusLost_ = false;
  bool focusGained_ = false;
  bool resized_ = false;
  WindowSize windowSize_;
};

}  // namespace engine
