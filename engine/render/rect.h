// An axis-aligned rectangle of floats: texture pixels, UV coordinates or world units, as each call says.
#pragma once
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct RectF {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  bool Overlaps(const RectF& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  constexpr bool operator==(const RectF&) const = default;

  // The smallest rectangle holding every point of `points`.
  template <class Range>
  static RectF Around(const Range& points) {
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2& p : points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

}  // namespace engine
