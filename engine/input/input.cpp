/*
 * Gathers SDL and injected events into one queue and turns them into the state that the static
 * getters report for a frame. BeginFrame clears the one-frame flags, polls SDL, and passes each
 * event to the listeners and then to Translate, which queues Pending entries. Apply then replays
 * the queue in order before the tracker advances. Injected events join the same queue, so both
 * sources share its limit and its order. The getters reach this state through the live engine.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Used to turn normalised finger coordinates into pixels when the finger's window is unknown.
constexpr WindowSize kFallbackWindow{1280, 720};

// Callers receive a reference, so the empty list must outlive the call; hence a static.
const std::vector<Touch>& NoTouches() {
  static const std::vector<Touch> none;
  return none;
}
const std::vector<int32_t>& NoKeys() {
  static const std::vector<int32_t> none;
  return none;
}
}  // namespace

Input::Input() = default;

Input::~Input() {
  // Balances the successful SDL_InitSubSystem in Attach; after a failed one there is nothing to
  // give back.
  if (sdlEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Input* Input::current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<Input>() : nullptr;
}

void Input::Attach(Engine& engine) {
  engine_ = &engine;
  // The event queue works without a window; it lets SDL_PushEvent reach us in headless runs too.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
    sdlEvents_ = true;
  } else {
    LogWarning("Input: SDL events are not available (", SDL_GetError(), "); only injected input is seen");
  }
}

// Bounds what can pile up between two frames. A full queue rejects the new event and keeps the
// older ones, and the false result travels back to an Inject caller.
bool Input::Queue(const Pending& p) {
  if (pending_.size() >= TouchTracker::kMaxQueued) {
    LogWarning("Input: more than ", TouchTracker::kMaxQueued, " events wait for a frame; event dropped");
    return false;
  }
  pending_.push_back(p);
  return true;
}

void Input::BeginFrame() {
  // Only the per-frame results are reset. Focus state, window size and pointer position carry over
  // until an event changes them.
  keys_.clear();
  focusLost_ = focusGained_ = resized_ = false;
  if (sdlEvents_) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      Dispatch(e);
      Translate(e);
    }
  }
  std::vector<Pending> frame;
  // Takes the whole batch and leaves the queue empty for the next frame. Events injected before
  // this call sit ahead of those just polled.
  frame.swap(pending_);
  for (const Pending& p : frame) Apply(p);
  tracker_.Advance();
  // A live touch overrides any hover position. Once the touches are gone, the pointer stays where
  // it last was.
  if (!tracker_.touches().empty()) pointer_ = tracker_.touches().front().position;
}

void Input::Apply(const Pending& p) {
  switch (p.kind) {
    case Kind::Touch:
      // Finger positions are scaled only here, so a resize earlier in the batch already counts.
      tracker_.Push(p.fingerId, p.action, p.normalized ? ToPixels(p) : p.position);
      break;
    case Kind::Hover:
      pointer_ = p.position;
      break;
    case Kind::Key:
      keys_.push_back(p.key);
      break;
    case Kind::Focus:
      if (p.gained) {
        focusGained_ = true;
      } else {
        focusLost_ = true;
        tracker_.CancelAll();
        fingers_.clear();  // their later moves and lifts belong to no touch
      }
      hasFocus_ = p.gained;
      break;
    case Kind::Resize:
      windowSize_ = p.size;
      resized_ = true;
      break;
  }
}

// --- SDL events ---

void Input::Dispatch(const SDL_Event& e) {
  const size_t n = listeners_.size();  // listeners added now hear from the next event on
  // Walks by index because a listener that adds another can make the vector reallocate, which
  // would invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    if (listeners_[i].second) {
      EventListener fn = listeners_[i].second;  // a copy: the listener may remove itself
      fn(e);
    }
  }
  // Entries emptied by RemoveEventListener are erased only now, when no index into the list is in
  // use.
  std::erase_if(listeners_, [](const auto& l) { return !l.second; });
}

Input::Pending Input::Hover(Vec2 position) {
  Pending p{Kind::Hover};
  p.position = position;
  return p;
}

void Input::Translate(const SDL_Event& e) {
  Pending p;
  switch (e.type) {
    case SDL_QUIT:
      if (quitOnWindowClose && engine_) engine_->RequestQuit();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      p.kind = Kind::Touch;
      p.fingerId = 0;
      p.action = e.type == SDL_MOUSEBUTTONDOWN ? TouchAction::Down : TouchAction::Up;
      p.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      p.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      p.kind = (e.motion.state & SDL_BUTTON_LMASK) ? Kind::Touch : Kind::Hover;
      p.fingerId = 0;
      p.action = TouchAction::Move;
      // A drag also queues a hover, so the pointer follows the mouse even when the tracker has no
      // touch to report.
      if (p.kind == Kind::Touch) Queue(Hover(p.position));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(e);
      return;
    case SDL_KEYDOWN:
      // A held key makes SDL send repeats; only the first press is queued.
      if (e.key.repeat) return;
      p.kind = Kind::Key;
      p.key = e.key.keysym.sym;
      break;
    // Moving to the background counts as losing focus, so it cancels touches just as a window
    // focus loss does.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      p.kind = Kind::Focus;
      p.gained = e.type == SDL_APP_DIDENTERFOREGROUND;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          p.kind = Kind::Focus;
          p.gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          p.kind = Kind::Resize;
          p.size = {e.window.data1, e.window.data2};
          break;
        default:
          return;
      }
      break;
    default:
      return;
  }
  Queue(p);
}

void Input::TranslateFinger(const SDL_Event& e) {
  if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse pretending to be a finger
  // Only a finger-down may create an id; a move or lift must find an existing one.
  int id = FingerIdFor(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
  if (id < 0) return;  // a finger we never saw go down (or that a focus loss cancelled)
  Pending p;
  p.kind = Kind::Touch;
  p.fingerId = id;
  p.position = {e.tfinger.x, e.tfinger.y};
  p.normalized = true;  // turned into pixels when applied, after any resize queued before it
  p.windowId = e.tfinger.windowID;
  p.action = e.type == SDL_FINGERDOWN ? TouchAction::Down
             : e.type == SDL_FINGERUP ? TouchAction::Up
                                      : TouchAction::Move;
  // The id is freed as soon as the lift is seen. A finger landing later in the same batch may
  // reuse it, because its Down is queued behind this Up.
  if (e.type == SDL_FINGERUP) fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
  Queue(p);
}

int Input::FingerIdFor(int64_t device, int64_t finger, bool allocate) {
  auto key = std::make_pair(device, finger);
  auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int id = 1;  // 0 is the mouse
  // The map is ordered by SDL's key, not by our id, so the scan restarts after each clash. With 1
  // and 3 in use, 1 is taken and 2 is returned.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& f : fingers_) {
      if (f.second == id) {
        taken = true;
        ++id;
        break;
      }
    }
  }
  fingers_[key] = id;
  return id;
}

Vec2 Input::ToPixels(const Pending& p) const {
  // The stored size is 0x0 until a resize event arrives, hence the fallback: x = 0.5 then gives
  // 640 of 1280.
  WindowSize size = windowSize_.width > 0 && windowSize_.height > 0 ? windowSize_ : kFallbackWindow;
  // The finger's own window, when SDL can find it, takes precedence over the stored size. It is
  // looked up only if video is initialised and the event named a window.
  if (SDL_Window* w = SDL_WasInit(SDL_INIT_VIDEO) && p.windowId ? SDL_GetWindowFromID(p.windowId) : nullptr) {
    SDL_GetWindowSize(w, &size.width, &size.height);
  }
  return {p.position.x * static_cast<float>(size.width), p.position.y * static_cast<float>(size.height)};
}

int Input::AddEventListener(EventListener listener) {
  // Real ids start at 1, so 0 tells the caller that nothing was added, and removing 0 matches no
  // listener.
  if (!listener) return 0;
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Input::RemoveEventListener(int id) {
  // Emptied rather than erased: Dispatch may be walking the list.
  for (auto& l : listeners_) {
    if (l.first == id) l.second = nullptr;
  }
}

// --- statics ---

int Input::touchCount() {
  return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
  const auto& all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    LogError("Input::GetTouch(", index, "): there are ", all.size(), " touches this frame");
    return Touch{};
  }
  return all[static_cast<size_t>(index)];
}

// Returns a reference rather than a snapshot; copy the list to keep touches beyond this frame.
const std::vector<Touch>& Input::touches() {
  Input* in = current();
  return in ? in->tracker_.touches() : NoTouches();
}

Vec2 Input::pointerPosition() {
  Input* in = current();
  return in ? in->pointer_ : Vec2(0, 0);
}

// True from the frame a touch begins, so it overlaps pointerPressed, and false in the frame where
// pointerReleased is true.
bool Input::pointerHeld() {
  const auto& all = touches();
  return !all.empty() && all.front().phase != TouchPhase::Ended && all.front().phase != TouchPhase::Cancelled;
}

bool Input::pointerPressed() {
  const auto& all = touches();
  return !all.empty() && all.front().phase == TouchPhase::Began;
}

bool Input::pointerReleased() {
  const auto& all = touches();
  return !all.empty() &&
         (all.front().phase == TouchPhase::Ended || all.front().phase == TouchPhase::Cancelled);
}

bool Input::GetKeyDown(int32_t keyCode) {
  const auto& keys = keysDown();
  return std::find(keys.begin(), keys.end(), keyCode) != keys.end();
}

const std::vector<int32_t>& Input::keysDown() {
  Input* in = current();
  return in ? in->keys_ : NoKeys();
}

bool Input::backPressed() {
  return GetKeyDown(SDLK_ESCAPE) || GetKeyDown(SDLK_AC_BACK);
}

void Input::ConsumeBack() {
  Input* in = current();
  if (!in) return;
  // Removes the codes from the frame's key list itself, so GetKeyDown and keysDown stop reporting
  // them too.
  std::erase_if(in->keys_, [](int32_t key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; });
}

bool Input::hasFocus() {
  Input* in = current();
  // Without an Input system the answer is false, although a new Input starts out focused.
  return in ? in->hasFocus_ : false;
}
bool Input::focusLost() {
  Input* in = current();
  return in && in->focusLost_;
}
bool Input::focusGained() {
  Input* in = current();
  return in && in->focusGained_;
}
bool Input::resized() {
  Input* in = current();
  return in && in->resized_;
}
WindowSize Input::windowSize() {
  Input* in = current();
  return in ? in->windowSize_ : WindowSize{};
}

// Common exit of the Inject calls; `what` names the public function in the log line.
bool Input::Inject(const char* what, const Pending& p) {
  Input* in = current();
  if (!in) {
    LogWarning("Input::", what, ": no Input system in the live engine; the event is dropped");
    return false;
  }
  return in->Queue(p);
}

bool Input::InjectTouch(int fingerId, TouchAction action, Vec2 screenPosition) {
  if (fingerId < 0) {
    LogWarning("Input::InjectTouch: finger id ", fingerId, " is negative; the event is dropped");
    return false;
  }
  // Pending defaults to a touch that is not normalized, so the position is used as pixels without
  // scaling.
  Pending p;
  p.fingerId = fingerId;
  p.action = action;
  p.position = screenPosition;
  return Inject("InjectTouch", p);
}

bool Input::InjectKey(int32_t keyCode) {
  Pending p{Kind::Key};
  p.key = keyCode;
  return Inject("InjectKey", p);
}

bool Input::InjectFocus(bool gained) {
  Pending p{Kind::Focus};
  p.gained = gained;
  return Inject("InjectFocus", p);
}

bool Input::InjectResize(int width, int height) {
  // Rejected before queuing, so an injected resize cannot store an empty window size.
  if (width <= 0 || height <= 0) {
    LogWarning("Input::InjectResize: size ", width, "x", height, " is not a window size; ignored");
    return false;
  }
  Pending p{Kind::Resize};
  p.size = {width, height};
  return Inject("InjectResize", p);
}

}  // namespace engine
