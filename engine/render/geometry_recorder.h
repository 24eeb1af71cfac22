// While recording, keeps a copy of every batch of triangles a RenderContext hands to SDL, with its
// texture held alive, so a bench can draw a frame's own geometry again on raw SDL and compare the costs.
//
//   GeometryRecorder::Start();
//   engine.Step(1.0 / 60);
//   std::vector<GeometryRecorder::Batch> frame = GeometryRecorder::Take();
//   GeometryRecorder::Stop();
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

class GeometryRecorder {
 public:
  struct Batch {
    std::shared_ptr<const Texture> texture;  // null: flat colour
    bool opaque = false;                     // drawn without blending
    std::vector<SDL_Vertex> vertices;        // target pixels
    std::vector<int> indices;
  };

  static void Start();
  static void Stop();  // also drops what was recorded
  static bool recording();
  // The batches since the last Take.
  static std::vector<Batch> Take();
  static void Add(const Texture* texture, bool opaque, std::span<const SDL_Vertex> vertices,
                  std::span<const int> indices);
};

}  // namespace engine
