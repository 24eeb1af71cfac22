/*
 * Wires a fixed-step engine to an off-screen renderer and a black-backed camera, then lets tests
 * add tinted quads and compare pixels. Quads added after construction reach the picture once Step
 * has run a frame.
 */
#include "support/headless.h"

#include <cstdlib>

namespace testing_support {

Headless::Headless(int width, int height) : engine_(std::make_unique<engine::ManualClock>()) {
  render_ = &engine_.EmplaceSystem<engine::RenderSystem>(
      engine::RenderOptions{.headless = true, .width = width, .height = height, .title = "test"});
  engine::GameObject& eye = scene().CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 0, -10});
  // A plain pointer into the scene, so camera() is usable only while this object lives.
  camera_ = &eye.AddComponent<engine::Camera>();
  camera_->SetBackgroundColor(engine::Color::Black());
}

void Headless::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) engine_.Step(dt);
}

engine::SpriteRenderer& Headless::AddQuad(std::string name, engine::Color color, engine::Vec2 size,
                                          engine::Vec2 position) {
  engine::GameObject& go = scene().CreateObject(std::move(name));
  go.transform().SetPosition({position.x, position.y, 0});
  auto& sr = go.AddComponent<engine::SpriteRenderer>(SolidSprite({255, 255, 255, 255}));
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr.SetSize(size);
  sr.SetColor(color);
  return sr;
}

engine::SpritePtr Headless::SolidSprite(engine::Rgba8 color, int width, int height, float pixelsPerUnit) {
  // With the defaults, 4 pixels at 4 pixels per unit make a sprite 1 unit wide, pivoted at its
  // centre.
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(width, height, color)), std::nullopt,
                                {0.5f, 0.5f}, pixelsPerUnit);
}

// The limit is inclusive and alpha counts too: with tolerance 3, 252 matches 255 but 251 does not.
bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace testing_support
