/*
 * Ties a particle simulation to a component's enabling, frame update and drawing. LateUpdate keeps
 * stepping after a stop while particles remain alive, and Draw rebuilds the reused vertex and
 * index buffers into a single batch. Positions stay in simulation space until Draw, which applies
 * the emitter matrix only for local simulation.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace engine {

void ParticleSystem::Emit(int count) {
  sim_.Emit(count, transform().localToWorldMatrix());
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) sim_.Play();
}

void ParticleSystem::OnDisable() {
  sim_.Stop(true);
}

void ParticleSystem::LateUpdate() {
  if (sim_.isPlaying() || sim_.particleCount() > 0)
    sim_.Step(Time::deltaTime(), transform().localToWorldMatrix());
}

void ParticleSystem::Draw(RenderContext& context) {
  if (sim_.particleCount() == 0) return;
  const bool local = settings().space == SimulationSpace::Local;
  const Mat4& toWorld = transform().localToWorldMatrix();

  // One raster for the whole system, at the height of its largest particle on screen.
  float aspect = 1;
  Sprite::Source source{nullptr, {0, 0, 1, 1}};
  if (sprite_) {
    const Vec2 size = sprite_->size();
    aspect = size.x > 0 ? size.y / size.x : 1;
    float largest = 0;
    for (const Particle& p : sim_.particles()) largest = std::max(largest, sim_.SizeOf(p));
    const float scale = local ? std::abs(transform().lossyScale().y) : 1;
    // Particle size is a width, so aspect converts it to the height the raster is chosen by: width
    // 2, aspect 0.5, scale 1 and 100 pixels per unit ask for 100.
    source = raster_.Get(*sprite_, largest * aspect * scale * context.pixelsPerUnit());
    if (!source.texture) return;
  }
  const RectF uv = source.uv;
  // Corners run from bottom left counterclockwise; yMax goes with the lower corners because v
  // grows downwards in the picture.
  const Vec2 uvs[4] = {{uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
  const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

  vertices_.clear();
  indices_.clear();
  for (const Particle& p : sim_.particles()) {
    const float size = sim_.SizeOf(p);
    if (!(size > 0)) continue;
    const Color color = sim_.ColorOf(p);
    const float angle = p.rotation * kDegToRad;
    const Vec2 axisX = Vec2(std::cos(angle), std::sin(angle)) * (0.5f * size);
    const Vec2 axisY = Vec2(-std::sin(angle), std::cos(angle)) * (0.5f * size * aspect);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
      Vec3 corner = p.position + Vec3(axisX * signs[i].x + axisY * signs[i].y, 0);
      // Transforming the finished corner, not just the centre, makes the quad follow the emitter's
      // rotation and scale too.
      if (local) corner = Vec3(toWorld * glm::vec4(corner, 1));
      vertices_.push_back({Vec2(corner), color, uvs[i]});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  context.DrawTriangles(source.texture.get(), vertices_, indices_);
}

}  // namespace engine
