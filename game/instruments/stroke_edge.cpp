/*
 * Keeps a short trail of finger points and mirrors it into an edge collider. Begin and Step change
 * the list and pass it on through f_GiveEdge; End empties both.
 */
#include "game/instruments/stroke_edge.h"

#include <algorithm>

#include "engine/core/transform.h"

StrokeEdge::StrokeEdge(engine::EdgeCollider2D* edge, size_t memory) : m_memory(std::max<size_t>(memory, 1)) {
  f_SetEdge(edge);
}

void StrokeEdge::f_SetEdge(engine::EdgeCollider2D* edge) {
  mc_edge = edge;
}

void StrokeEdge::Begin(engine::Vec2 p) {
  l_pointsList.clear();
  l_pointsList.push_back(p);
  // The second copy gives the edge two points, the fewest that form a segment.
  l_pointsList.push_back(p);
  f_GiveEdge();
}

bool StrokeEdge::Step(engine::Vec2 p) {
  if (std::find(l_pointsList.begin(), l_pointsList.end(), p) != l_pointsList.end()) return false;
  l_pointsList.push_back(p);
  if (l_pointsList.size() > 1) f_GiveEdge();
  // Runs after the hand-over: with memory 10, the edge gets 11 points and the list returns to 10.
  if (l_pointsList.size() > m_memory) l_pointsList.erase(l_pointsList.begin());
  return true;
}

void StrokeEdge::End() {
  l_pointsList.clear();
  if (engine::EdgeCollider2D* edge = mc_edge.get()) {
    edge->Reset();
    edge->SetEnabled(false);
  }
}

void StrokeEdge::f_GiveEdge() {
  engine::EdgeCollider2D* edge = mc_edge.get();
  if (!edge) return;
  const engine::Transform& t = edge->transform();
  std::vector<engine::Vec2> local;
  local.reserve(l_pointsList.size());
  for (engine::Vec2 p : l_pointsList) {
    engine::Vec3 l = t.InverseTransformPoint({p.x, p.y, t.position().z});
    // The collider adds its offset to its points, so it is taken off here.
    local.push_back(engine::Vec2(l.x, l.y) - edge->offset());
  }
  edge->SetPoints(std::move(local));
  edge->SetEnabled(true);
}
