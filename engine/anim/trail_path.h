// The points behind TrailRenderer: world positions left by a moving object, each living `lifetime`
// seconds, and the triangle strip drawn along them. Kept apart from drawing so it can be checked alone.
//
//   TrailPath path;
//   path.lifetime = 0.5f;
//   path.Update(transform.position(), Time::time());      // every frame, after the object moved
//   path.BuildStrip(head, now, style, vertices, indices);  // two vertices per point, head first
#pragma once
#include <deque>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TrailPoint {
  Vec3 position{0};
  double time = 0;  // when it was left
};

struct TrailStyle {
  float startWidth = 0.1f;  // at the head (the object)
  float endWidth = 0;       // where points are about to expire
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
};

struct TrailVertex {
  Vec2 position{0};
  Color color;
  float along = 0;  // 0 at the head, 1 at the oldest end of a full-length trail
};

class TrailPath {
 public:
  float lifetime = 5;              // seconds each point lives
  float minVertexDistance = 0.1f;  // a new point is left once the head is this far from the last one
  bool emitting = true;            // false: no new points (the old ones still expire)

  // Drops points older than `lifetime` and leaves a new one at `head` when it is far enough.
  void Update(const Vec3& head, double now);
  void Clear() { points_.clear(); }
  // Oldest first.
  const std::deque<TrailPoint>& points() const { return points_; }

  // A strip from the head (at `now`) back through every live point: width and colour blend from start to
  // end with a point's age over the lifetime. Appends 2 vertices per point and 6 indices per segment to
  // the outputs (with indices offset by the vertices already there). Nothing when there is no segment.
  void BuildStrip(const Vec3& head, double now, const TrailStyle& style, std::vector<TrailVertex>& vertices,
                  std::vector<int>& indices) const;

 private:
  std::deque<TrailPoint> points_;
};

}  // namespace engine
