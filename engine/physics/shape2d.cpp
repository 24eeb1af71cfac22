#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Near(Vec2 a, Vec2 b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < kWeldDistance * kWeldDistance;
}

// Drops each point that lies on top of the one before it (and, for a closed outline, the last one
// that lies on top of the first).
void WeldConsecutive(std::vector<Vec2>& pts, bool closed) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  for (Vec2 p : pts) {
    if (out.empty() || !Near(out.back(), p)) out.push_back(p);
  }
  while (closed && out.size() > 1 && Near(out.back(), out.front())) out.pop_back();
  pts.swap(out);
}

// A triangle or polygon smaller than this has no area worth testing against.
constexpr float kMinArea2 = kWeldDistance * kWeldDistance;

// Splits a convex hull with too many corners into fans around corner 0; each piece is a run of
// consecutive corners, so each is convex.
std::vector<std::vector<Vec2>> Fans(const std::vector<Vec2>& hull) {
  const size_t n = hull.size();
  if (n <= static_cast<size_t>(kMaxPolygonCorners)) return {hull};
  std::vector<std::vector<Vec2>> pieces;
  for (size_t i = 1; i + 1 < n; i += kMaxPolygonCorners - 2) {
    std::vector<Vec2> piece{hull[0]};
    for (size_t j = i; j < n && j < i + kMaxPolygonCorners - 1; ++j) piece.push_back(hull[j]);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// Whether segments ab and cd share a point.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  auto side = [](Vec2 o, Vec2 p, Vec2 q) {
    float v = Cross(o, p, q);
    return (v > 0) - (v < 0);
  };
  auto within = [](Vec2 p, Vec2 q, Vec2 r) {  // r, collinear with pq, lies between them
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  const int o1 = side(a, b, c), o2 = side(a, b, d), o3 = side(c, d, a), o4 = side(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  return (!o1 && within(a, b, c)) || (!o2 && within(a, b, d)) || (!o3 && within(c, d, a)) ||
         (!o4 && within(c, d, b));
}

bool IsConvex(const std::vector<Vec2>& ccw) {
  const size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < -kMinArea2) return false;
  }
  return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
  float a = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    Vec2 p = polygon[i], q = polygon[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  WeldConsecutive(pts, false);
  if (pts.size() < 3) return pts;
  // Andrew's monotone chain.
  std::vector<Vec2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  WeldConsecutive(hull, true);
  return hull;
}

bool Triangulate(const std::vector<Vec2>& polygon, std::vector<std::vector<Vec2>>& triangles) {
  std::vector<size_t> idx(polygon.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  while (idx.size() > 3) {
    const size_t m = idx.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      Vec2 a = polygon[idx[(i + m - 1) % m]], b = polygon[idx[i]], c = polygon[idx[(i + 1) % m]];
      float turn = Cross(a, b, c);
      if (std::fabs(turn) < kMinArea2) {  // a corner on a straight line: drop it, nothing is lost
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        break;
      }
      if (turn < 0) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < m && empty; ++j) {
        if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
        if (InTriangle(polygon[idx[j]], a, b, c)) empty = false;
      }
      if (empty) {
        triangles.push_back({a, b, c});
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
      }
    }
    if (!clipped) return false;
  }
  if (idx.size() == 3) {
    std::vector<Vec2> last{polygon[idx[0]], polygon[idx[1]], polygon[idx[2]]};
    if (SignedArea2(last) >= kMinArea2) triangles.push_back(std::move(last));
  }
  return true;
}

bool CrossesItself(const std::vector<Vec2>& outline) {
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsMeet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) return true;
    }
  }
  return false;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline, bool& crossed) {
  crossed = false;
  WeldConsecutive(outline, true);
  std::vector<Vec2> hull = ConvexHull(outline);
  if (hull.size() < 3 || SignedArea2(hull) < kMinArea2) return {hull};  // a line at most
  if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
  if (IsConvex(outline)) return Fans(hull);
  std::vector<std::vector<Vec2>> triangles;
  if (CrossesItself(outline) || !Triangulate(outline, triangles)) {
    crossed = true;
    return Fans(hull);
  }
  std::erase_if(triangles, [](const std::vector<Vec2>& t) { return SignedArea2(t) < kMinArea2; });
  return triangles;
}

void AppendConvex(const std::vector<Vec2>& points, std::vector<ShapePiece2D>& out) {
  std::vector<Vec2> hull = ConvexHull(points);
  if (hull.size() >= 3 && SignedArea2(hull) >= kMinArea2) {
    out.push_back({ShapePiece2D::Kind::Polygon, std::move(hull), {0, 0}, 0});
  } else if (hull.size() >= 2) {
    // Flattened to a line: what is left is the segment between the extremes.
    AppendChain({hull.front(), hull.back()}, 0, out);
  }
}

void AppendChain(const std::vector<Vec2>& points, float radius, std::vector<ShapePiece2D>& out) {
  std::vector<Vec2> pts = points;
  WeldConsecutive(pts, false);
  if (pts.empty()) return;
  if (pts.size() == 1) {
    out.push_back({ShapePiece2D::Kind::Circle, {}, pts[0], radius});
    return;
  }
  out.push_back({ShapePiece2D::Kind::Chain, std::move(pts), {0, 0}, radius});
}

}  // namespace engine
