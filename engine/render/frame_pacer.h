// Hands frames to the GL driver and keeps it from falling behind.
//
// Headless frames are never presented, so without this nothing tells the driver that a frame is over: a
// software rasteriser then queues frame after frame (thousands, in a monkey run), holding each one's
// vertex data and every texture it drew with, freed or not, until some texture change forces it to catch
// up. A window's present lets the driver run a few frames ahead too. The pacer submits each frame's work
// behind a fence and waits for the fence of the frame before, so the driver holds at most two frames of
// queued drawing while it still works alongside the next frame's logic.
//
// Only for the OpenGL renderers; for any other renderer EndFrame does nothing.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

class FramePacer {
 public:
  // Frames handed to the driver together, by default. Every frame: each queued frame holds its vertex
  // data and the textures it drew with, so batches of many frames cost memory and uneven frames.
  static constexpr int kFramesPerBatch = 1;

  explicit FramePacer(SDL_Renderer* renderer);
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // After the frame's drawing was flushed to the renderer.
  void EndFrame();
  // Batches handed over so far (for tests and profiling).
  int64_t batches() const { return batches_; }
  int framesPerBatch() const { return framesPerBatch_; }
  // For benches comparing batch sizes; at least 1.
  void SetFramesPerBatch(int frames) { framesPerBatch_ = frames < 1 ? 1 : frames; }
  bool active() const { return flush_ != nullptr; }

 private:
  using Sync = struct __GLsync*;
  using FlushFn = void (*)();
  using FenceFn = Sync (*)(unsigned condition, unsigned flags);
  using WaitFn = unsigned (*)(Sync sync, unsigned flags, uint64_t timeoutNs);
  using DeleteFn = void (*)(Sync sync);

  FlushFn flush_ = nullptr;
  FlushFn finish_ = nullptr;  // stands in for the fence where the driver has none
  FenceFn fence_ = nullptr;
  WaitFn wait_ = nullptr;
  DeleteFn delete_ = nullptr;
  Sync pending_ = nullptr;  // the fence of the batch handed over last
  int frames_ = 0;
  int framesPerBatch_ = kFramesPerBatch;
  int64_t batches_ = 0;
  bool reportedTimeout_ = false;
};

}  // namespace engine
