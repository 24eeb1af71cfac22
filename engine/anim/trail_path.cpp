#include "engine/anim/trail_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TrailPath::Update(const Vec3& head, double now) {
  // A point expires exactly `lifetime` after it was left (tiny slack for summed frame deltas).
  while (!points_.empty() && now - points_.front().time + 1e-6 >= lifetime) points_.pop_front();
  if (!emitting) return;
  if (points_.empty() || glm::distance(Vec2(points_.back().position), Vec2(head)) >= minVertexDistance) {
    points_.push_back({head, now});
  }
}

void TrailPath::BuildStrip(const Vec3& head, double now, const TrailStyle& style,
                           std::vector<TrailVertex>& vertices, std::vector<int>& indices) const {
  // Head first, then the points from newest to oldest; the head is skipped if it sits on the newest.
  struct Node {
    Vec2 p;
    float age;
  };
  std::vector<Node> nodes;
  nodes.reserve(points_.size() + 1);
  nodes.push_back({Vec2(head), 0});
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    const Vec2 p(it->position);
    if (glm::distance(p, nodes.back().p) < 1e-6f) continue;
    const float u = lifetime > 0 ? static_cast<float>((now - it->time) / lifetime) : 1.0f;
    nodes.push_back({p, std::clamp(u, 0.0f, 1.0f)});
  }
  if (nodes.size() < 2) return;

  const int base = static_cast<int>(vertices.size());
  Vec2 lastNormal(0, 1);
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The normal at a node bisects its two segments (one-sided at the ends).
    const Vec2 prev = nodes[i > 0 ? i - 1 : i].p;
    const Vec2 next = nodes[i + 1 < nodes.size() ? i + 1 : i].p;
    Vec2 dir = prev - next;
    const float len = glm::length(dir);
    const Vec2 normal = len > 1e-8f ? Vec2(-dir.y, dir.x) / len : lastNormal;
    lastNormal = normal;
    const float u = nodes[i].age;
    const float half = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * u);
    const Color color = Lerp(style.startColor, style.endColor, u);
    vertices.push_back({nodes[i].p + normal * half, color, u});
    vertices.push_back({nodes[i].p - normal * half, color, u});
  }
  for (int i = 0; i + 1 < static_cast<int>(nodes.size()); ++i) {
    const int a = base + 2 * i;
    indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
}

}  // namespace engine
