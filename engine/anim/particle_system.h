// A drawn particle effect: a ParticleSimulation stepped every frame and drawn as one textured quad per
// particle (the system's sprite, tinted by the particle's colour, sized by its size, turned by its rotation).
//
//   auto& sparks = go.AddComponent<ParticleSystem>();
//   sparks.settings().rateOverTime = 30;
//   sparks.settings().startColor = MinMaxColor(Color::FromHex("#ffd84d"), Color::FromHex("#ff7eb6"));
//   sparks.SetSprite(Resources::LoadSprite("Sprite/FX/Star"));
//   sparks.Play();
//
// The simulation steps in LateUpdate with scaled frame time, after the game moved the emitter. With
// playOnAwake the system plays whenever it is enabled; disabling it stops it and clears its particles.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/particle_simulation.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

class Sprite;

class ParticleSystem : public Renderer {
 public:
  ParticleSettings& settings() { return sim_.settings; }
  const ParticleSettings& settings() const { return sim_.settings; }
  bool playOnAwake = true;

  // Null draws plain squares of the particle colour.
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }

  void Play() { sim_.Play(); }
  void Stop(bool clear = false) { sim_.Stop(clear); }
  void Clear() { sim_.Clear(); }
  void Emit(int count);
  bool isPlaying() const { return sim_.isPlaying(); }
  bool isEmitting() const { return sim_.isEmitting(); }
  int particleCount() const { return sim_.particleCount(); }
  const ParticleSimulation& simulation() const { return sim_; }

  void Draw(RenderContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  ParticleSimulation sim_;
  std::shared_ptr<const Sprite> sprite_;
  std::vector<Vertex2D> vertices_;  // reused every frame
  std::vector<int> indices_;
  // Keeps the raster alive until the frame's batch is drawn, and across frames at the same size.
  SpriteRasterCache raster_;
};

}  // namespace engine
