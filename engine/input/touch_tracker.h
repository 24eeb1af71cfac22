// Turns a stream of finger events (down, move, up, cancel) into one list of touches per frame, each with
// the phase it has in that frame. It knows nothing of SDL: the Input system feeds it real and injected
// events alike, so a scripted finger behaves exactly like a player's.
//
//   TouchTracker t;
//   t.Push(1, TouchAction::Down, {100, 200});
//   t.Advance();                 // frame 1: finger 1 Began at (100, 200)
//   t.Advance();                 // frame 2: finger 1 Stationary
//   t.Push(1, TouchAction::Up, {110, 200});
//   t.Advance();                 // frame 3: finger 1 Ended (delta (10, 0)); gone in frame 4
//
// Rules of a frame:
//   - a finger that did not move since the last frame is Stationary, one that did is Moved;
//   - a touch is Began in the frame its finger went down and Ended/Cancelled in exactly one frame;
//   - a touch never begins and ends in the same frame: events of a finger that follow its down or its
//     up wait for the next frame, so a tap quicker than a frame still shows Began, then Ended;
//   - moves and ups of a finger that is not down are ignored.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Cancelled;
  Vec2 position{0, 0};       // screen pixels, origin top-left, y down
  Vec2 deltaPosition{0, 0};  // movement since the last frame (zero when Began)
};

enum class TouchAction { Down, Move, Up, Cancel };

class TouchTracker {
 public:
  // Events beyond this many waiting ones are dropped (with a log line), so a runaway script cannot
  // grow the queue without bound.
  static constexpr size_t kMaxQueued = 4096;

  // Queues one event for the next Advance (a cancel ignores `position`). Precondition: fingerId >= 0.
  // Returns false when the queue was full or the id is negative.
  bool Push(int fingerId, TouchAction action, Vec2 position);
  // Queues a cancel for every finger that is down (for example when the window loses focus).
  void CancelAll();
  // Starts a new frame: drops the touches that ended in the last one, then applies the queued events.
  void Advance();
  // Forgets every touch and every queued event.
  void Clear();

  const std::vector<Touch>& touches() const { return touches_; }
  size_t queued() const { return queue_.size(); }

 private:
  static constexpr int kAllFingers = -1;  // the finger id of a CancelAll event
  struct Event {
    int fingerId;
    TouchAction action;
    Vec2 position;
  };
  bool Enqueue(const Event& e);
  Touch* Find(int fingerId);

  std::vector<Touch> touches_;  // in the order the fingers went down
  std::vector<Event> queue_;
  bool warnedFull_ = false;
};

}  // namespace engine
