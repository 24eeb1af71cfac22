// The stroke edge of the instruments that sweep over the hair (towel, comb, irons, scissors, growing
// shampoo): the finger's last points feed an edge-chain trigger collider, so every strand crossed by the
// recent stroke is detected even when the finger moves fast between two physics steps.
//
//   StrokeEdge edge(&gameObject().AddComponent<engine::EdgeCollider2D>());   // memory 10
//   edge.Begin(pos);                   // finger down: the point twice, the edge on
//   if (edge.Step(pos)) ...            // each later point: false for a point already listed
//   edge.End();                        // finger up (or the instrument switched): list empty, edge off
//
// Rules of a step for a point p: a p already in the list changes nothing; else p is appended, the edge
// receives all points (when more than one) and is switched on, and then the oldest point is dropped when
// the list holds more than `memory` points, so the edge carries up to memory + 1 points until the next
// step. Points are world points; they are turned into the edge object's local space whenever the edge
// receives them, so the edge's object may sit anywhere.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"

class StrokeEdge {
 public:
  static constexpr size_t kDefaultMemory = 10;

  // `memory` >= 1 (smaller values are taken as 1); `edge` may be null (points are still kept).
  explicit StrokeEdge(engine::EdgeCollider2D* edge = nullptr, size_t memory = kDefaultMemory);

  void f_SetEdge(engine::EdgeCollider2D* edge);
  engine::EdgeCollider2D* f_Edge() const { return mc_edge.get(); }

  // Finger down at `p`: the list is `p` twice, the edge receives it and is switched on.
  void Begin(engine::Vec2 p);
  // A later point of the stroke. Returns false (and changes nothing) when `p` is already listed.
  bool Step(engine::Vec2 p);
  // The stroke is over: the list is emptied, the edge loses its points and is switched off.
  void End();

  const std::vector<engine::Vec2>& points() const { return l_pointsList; }
  size_t memory() const { return m_memory; }

 private:
  void f_GiveEdge();

  engine::Ref<engine::EdgeCollider2D> mc_edge;
  std::vector<engine::Vec2> l_pointsList;  // world points, oldest first
  size_t m_memory;
};
