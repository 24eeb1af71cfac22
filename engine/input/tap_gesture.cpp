/*
 * Remembers where and when each finger went down, marks it once it strays, and on its end reports
 * a tap if it stayed near and was quick enough.
 */
#include "engine/input/tap_gesture.h"

#include <algorithm>

namespace engine {

std::vector<TapGesture::Tap> TapGesture::Update(const std::vector<Touch>& touches, double now, float maxMove,
                                                double maxSeconds) {
  std::vector<Tap> taps;
  const float limit = maxMove * maxMove;
  for (const Touch& t : touches) {
    auto it =
        std::find_if(down_.begin(), down_.end(), [&](const Down& d) { return d.fingerId == t.fingerId; });
    if (t.phase == TouchPhase::Began) {
      // A second Began for a known finger replaces the old record, so an id has at most one.
      if (it != down_.end()) down_.erase(it);
      down_.push_back({t.fingerId, t.position, now, false});
      continue;
    }
    if (it == down_.end()) continue;
    const Vec2 d = t.position - it->start;
    // Compares squared lengths; the mark stays even if the finger returns.
    if (d.x * d.x + d.y * d.y > limit) it->strayed = true;
    if (t.phase == TouchPhase::Ended && !it->strayed && now - it->since <= maxSeconds)
      taps.push_back({it->start, t.position});
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) down_.erase(it);
  }
  return taps;
}

}  // namespace engine
