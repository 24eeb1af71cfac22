// Hands off-screen frames to the GL driver and keeps it from falling behind.
//
// A window's present gives the driver each frame and makes the program wait when the driver is frames
// behind. Headless frames are never presented, so without this nothing tells the driver that a frame is
// over: a software rasteriser then queues frame after frame (thousands, in a monkey run), holding each
// one's vertex data and every texture it drew with, freed or not, until some texture change forces it to
// catch up. The pacer submits the queued work every few frames behind a fence and waits for the fence of
// the batch before, so at most two batches are ever queued while the driver still works alongside.
//
// Only for the OpenGL renderers; for any other renderer EndFrame does nothing.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

class FramePacer {
 public:
  // Frames handed to the driver together: one hand-over per frame costs the rasteriser's threads a
  // wake-up each, more than the frame's drawing at small sizes.
  static constexpr int kFramesPerBatch = 16;

  explicit FramePacer(SDL_Renderer* renderer);
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // After the frame's drawing was flushed to the renderer.
  void EndFrame();
  // Batches handed over so far (for tests and profiling).
  int64_t batches() const { return batches_; }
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
  int64_t batches_ = 0;
  bool reportedTimeout_ = false;
};

}  // namespace engine
