/*
 * Holds one process-wide recording that Add appends to while it is on and that Take empties
 * without switching it off.
 */
#include "engine/render/geometry_recorder.h"

#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

struct Recording {
  bool on = false;
  std::vector<GeometryRecorder::Batch> batches;
};

Recording& state() {
  static Recording r;
  return r;
}

}  // namespace

void GeometryRecorder::Start() {
  state().on = true;
}

void GeometryRecorder::Stop() {
  // A fresh Recording replaces the old one, which also releases the textures it held, so Take has
  // to come before Stop.
  state() = Recording();
}

bool GeometryRecorder::recording() {
  return state().on;
}

std::vector<GeometryRecorder::Batch> GeometryRecorder::Take() {
  return std::exchange(state().batches, {});
}

void GeometryRecorder::Add(const Texture* texture, bool opaque, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
  Recording& r = state();
  if (!r.on) return;
  // The spans view the caller's buffers, which RenderContext::Flush clears right afterwards, hence
  // the copies.
  r.batches.push_back({texture ? texture->shared_from_this() : nullptr,
                       opaque,
                       {vertices.begin(), vertices.end()},
                       {indices.begin(), indices.end()}});
}

}  // namespace engine
