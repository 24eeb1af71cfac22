// Tells a deliberate tap from a swipe, a drag or a finger left resting: a touch counts as a tap when it
// ends within `maxSeconds` of going down and never strays more than `maxMove` pixels from where it went
// down. A touch this gesture did not see begin (it was already down when the owner started listening)
// is never a tap.
//
//   TapGesture taps;
//   for (const TapGesture::Tap& t : taps.Update(Input::touches(), now, 0.03f * screenHeight))
//     if (Contains(ad, t.start) && Contains(ad, t.end)) Click();
//
// Fed once per frame with that frame's touches. Main thread only.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/input/touch_tracker.h"

namespace engine {

class TapGesture {
 public:
  // How long a tap may last, in seconds.
  static constexpr double kMaxSeconds = 0.6;
  // How far a tap may stray, as a share of the screen's height.
  static constexpr float kMaxMoveShare = 0.03f;

  struct Tap {
    Vec2 start;  // screen pixels where the finger went down
    Vec2 end;    // and where it came up
  };

  // The touches that ended as taps in this frame. `now` in seconds (any steady clock).
  std::vector<Tap> Update(const std::vector<Touch>& touches, double now, float maxMove,
                          double maxSeconds = kMaxSeconds);
  // Forgets every finger (for example when the owner is hidden).
  void Reset() { down_.clear(); }

 private:
  struct Down {
    int fingerId;
    Vec2 start;
    double since;
    bool strayed;
  };
  std::vector<Down> down_;
};

}  // namespace engine
