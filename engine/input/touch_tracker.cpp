/*
 * Buffers finger events between frames and, once a frame, folds them into a list with one entry
 * per finger that is down or has just finished. Push and CancelAll only append to the queue; apart
 * from Clear, touches change in Advance, which ages the old list, replays the queue in order and
 * puts back what must wait for the next frame. A caller therefore feeds events first, calls
 * Advance, then reads the list.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Cancelled:
      return "Cancelled";
  }
  return "?";
}

namespace {
bool Finished(const Touch& t) {
  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
}
}  // namespace

bool TouchTracker::Push(int fingerId, TouchAction action, Vec2 position) {
  if (fingerId < 0) {
    LogWarning("Input: touch event for negative finger id ", fingerId, " ignored");
    return false;
  }
  return Enqueue({fingerId, action, position});
}

bool TouchTracker::Enqueue(const Event& e) {
  // The 4096th waiting event is still accepted and the next one is not; the flag keeps a flood to
  // one log line until Advance makes room.
  if (queue_.size() >= kMaxQueued) {
    if (!warnedFull_) {
      LogWarning("Input: more than ", kMaxQueued,
                 " touch events wait for a frame; further events are dropped");
      warnedFull_ = true;
    }
    return false;
  }
  queue_.push_back(e);
  return true;
}

void TouchTracker::CancelAll() {
  Enqueue({kAllFingers, TouchAction::Cancel, {0, 0}});
}

Touch* TouchTracker::Find(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void TouchTracker::Advance() {
  // Finished touches go before any event is replayed, so a finger that lifted last frame and is
  // down again gets a fresh Began entry instead of matching its old one.
  std::erase_if(touches_, Finished);
  std::vector<Vec2> start;
  start.reserve(touches_.size());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
    start.push_back(t.position);
  }
  // Entries are only appended below, so index i keeps matching start[i] for the carried touches.
  const size_t carried = touches_.size();  // touches older than this frame; the rest begin now

  std::vector<Event> events;
  events.swap(queue_);
  std::vector<int> waiting;  // fingers whose remaining events belong to the next frame
  for (const Event& e : events) {
    if (std::find(waiting.begin(), waiting.end(), e.fingerId) != waiting.end()) {
      queue_.push_back(e);
      continue;
    }
    if (e.fingerId == kAllFingers) {
      // Every finger down at this point is cancelled; one that began this frame is cancelled in the next.
      for (Touch& t : touches_) {
        // An ended finger is in waiting as well, so without this test it would get a stray cancel
        // in the next frame.
        if (Finished(t)) continue;
        if (std::find(waiting.begin(), waiting.end(), t.fingerId) != waiting.end()) {
          queue_.push_back({t.fingerId, TouchAction::Cancel, t.position});
        } else {
          t.phase = TouchPhase::Cancelled;
          waiting.push_back(t.fingerId);
        }
      }
      continue;
    }
    Touch* t = Find(e.fingerId);
    switch (e.action) {
      case TouchAction::Down:
        if (!t) {
          touches_.push_back({e.fingerId, TouchPhase::Began, e.position, {0, 0}});
          waiting.push_back(e.fingerId);
        } else {
          t->position = e.position;  // a second down of a finger that is down reads as a move
        }
        break;
      case TouchAction::Move:
        if (t) t->position = e.position;
        break;
      case TouchAction::Up:
        if (t) {
          t->position = e.position;
          t->phase = TouchPhase::Ended;
          waiting.push_back(e.fingerId);
        }
        break;
      case TouchAction::Cancel:  // keeps the last known position
        if (t) {
          t->phase = TouchPhase::Cancelled;
          waiting.push_back(e.fingerId);
        }
        break;
    }
  }
  if (queue_.size() < kMaxQueued) warnedFull_ = false;

  for (size_t i = 0; i < carried; ++i) {
    Touch& t = touches_[i];
    // Moves add up: 100 to 105 to 110 in x gives a delta of 10, and a finger that returns to its
    // start stays Stationary. Ended and Cancelled keep their phase.
    t.deltaPosition = t.position - start[i];
    if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vec2(0, 0)) t.phase = TouchPhase::Moved;
  }
}

void TouchTracker::Clear() {
  touches_.clear();
  queue_.clear();
  warnedFull_ = false;
}

}  // namespace engine
