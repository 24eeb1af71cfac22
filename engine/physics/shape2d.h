// World-space geometry of a 2D collider, in pieces the overlap engine can take: circles, convex
// polygons of 3 to 8 corners and open chains of segments. The colliders build it from their local
// shape and their transform; the Physics2D system turns each piece into sensor fixtures.
//
// The builders clean their input instead of handing the overlap engine shapes it cannot take: points
// closer than kWeldDistance are merged, a convex piece that collapses to a line becomes a chain, one
// that collapses to a point (say, an object scaled to zero) has no geometry. An outline is cut into
// convex pieces once, in local space (a transform keeps pieces convex): a concave outline into
// triangles, a convex one with more than 8 corners into fans of at most 8.
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Closer points count as one (the overlap engine's own tolerance, in scene units).
constexpr float kWeldDistance = 0.005f;
constexpr int kMaxPolygonCorners = 8;

struct ShapePiece2D {
  enum class Kind { Circle, Polygon, Chain };
  Kind kind = Kind::Circle;
  std::vector<Vec2> points;  // Polygon: convex, counter-clockwise; Chain: at least two points
  Vec2 center{0, 0};         // Circle
  float radius = 0;          // Circle radius; Chain thickness
};

// Cuts an outline (any winding, convex or not) into convex pieces of at most kMaxPolygonCorners.
// Sets `crossed` when the outline crosses itself; its convex hull is used then.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline, bool& crossed);
// Adds the convex polygon spanned by `points` (already in world space).
void AppendConvex(const std::vector<Vec2>& points, std::vector<ShapePiece2D>& out);
// Adds an open chain through `points`; a chain whose points all weld into one becomes a circle of
// `radius` there. Nothing is added for an empty list.
void AppendChain(const std::vector<Vec2>& points, float radius, std::vector<ShapePiece2D>& out);

// Convex hull, counter-clockwise, with welded and collinear points removed.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
// Twice the signed area (positive for counter-clockwise).
float SignedArea2(const std::vector<Vec2>& polygon);
// Whether two edges of the closed outline that are not neighbours meet.
bool CrossesItself(const std::vector<Vec2>& outline);
// Ear-clipping triangulation of a simple polygon given counter-clockwise. Returns false (and leaves
// `triangles` partly filled) when no ear can be found.
bool Triangulate(const std::vector<Vec2>& polygon, std::vector<std::vector<Vec2>>& triangles);

}  // namespace engine
