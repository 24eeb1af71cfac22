// A headless engine for rendering tests: an Engine on a ManualClock with an off-screen RenderSystem of
// a small size and a main camera at the origin (so 1 scene unit = height / 2 pixels).
//
//   testing_support::Headless h(200, 100);
//   h.AddQuad("red", engine::Color(1, 0, 0), {0.5f, 0.5f});
//   h.Step();
//   EXPECT_TRUE(testing_support::Near(h.Pixel(100, 50), {255, 0, 0, 255}));
#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
// Readable gtest output for pixels.
inline void PrintTo(const Rgba8& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace testing_support {

class Headless {
 public:
  explicit Headless(int width = 200, int height = 100);

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return engine_.scene(); }
  engine::RenderSystem& render() { return *render_; }
  engine::Camera& camera() { return *camera_; }

  // Runs `frames` frames of exactly `dt` seconds.
  void Step(int frames = 1, double dt = 1.0 / 60);
  // The last drawn frame (empty before the first Step).
  engine::Image Frame() const { return render_->ReadPixels(); }
  // One pixel of the last drawn frame.
  engine::Rgba8 Pixel(int x, int y) const { return Frame().At(x, y); }

  // An object at `position` with a SpriteRenderer drawing a plain white sprite stretched to `size`
  // scene units and tinted `color`.
  engine::SpriteRenderer& AddQuad(std::string name, engine::Color color, engine::Vec2 size,
                                  engine::Vec2 position = {0, 0});

  // A sprite of one colour, `width` x `height` pixels at `pixelsPerUnit`.
  static engine::SpritePtr SolidSprite(engine::Rgba8 color, int width = 4, int height = 4,
                                       float pixelsPerUnit = 4);

 private:
  engine::Engine engine_;
  engine::RenderSystem* render_;
  engine::Camera* camera_;
};

// Every channel within `tolerance`.
bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 3);

}  // namespace testing_support
