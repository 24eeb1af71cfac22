// A ribbon left behind a moving object: world points dropped as its transform moves (at least
// minVertexDistance apart), each living `time` seconds, drawn as a triangle strip from the object back
// to the oldest point, its width and colour blending from start to end with a point's age.
//
//   auto& trail = go.AddComponent<TrailRenderer>();
//   trail.time = 0.4f;
//   trail.style.startWidth = 0.08f;
//   trail.style.startColor = Color::FromHex("#9fd8ff");
//
// Points are taken in LateUpdate (after the game moved the object) on scaled game time.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/trail_path.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

class Sprite;

class TrailRenderer : public Renderer {
 public:
  float time = 5;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  TrailStyle style;
  // Optional picture stretched along the strip (u along, v across); null draws flat colour.
  std::shared_ptr<const Sprite> sprite;

  // Forgets every point (e.g. after the object was moved far away at once).
  void Clear() { path_.Clear(); }
  const std::deque<TrailPoint>& points() const { return path_.points(); }

  void Draw(RenderContext& context) override;

 protected:
  void OnEnable() override { path_.Clear(); }
  void LateUpdate() override;

 private:
  TrailPath path_;
  std::vector<TrailVertex> strip_;
  std::vector<int> indices_;
  std::vector<Vertex2D> vertices_;
  // Keeps the raster alive until the frame's batch is drawn, and across frames at the same size.
  SpriteRasterCache raster_;
};

}  // namespace engine
