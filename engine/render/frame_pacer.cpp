/*
 * Looks up the GL flush and fence calls at run time, and only when SDL draws through OpenGL.
 * EndFrame then closes each batch of frames with a fence and blocks on the fence of the batch
 * before. A driver without the fence calls gets a full glFinish instead.
 */
#include "engine/render/frame_pacer.h"

#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kTimeoutExpired = 0x911B;
constexpr unsigned kWaitFailed = 0x911D;
// Long enough for any frame the driver can draw, short enough that a stuck driver cannot hang the game.
constexpr uint64_t kWaitNs = 2'000'000'000;

template <class Fn>
Fn Lookup(const char* name) {
  return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

}  // namespace

FramePacer::FramePacer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return;
  // Six characters are compared, so "opengles" and "opengles2" match too.
  if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return;
  flush_ = Lookup<FlushFn>("glFlush");
  finish_ = Lookup<FlushFn>("glFinish");
  fence_ = Lookup<FenceFn>("glFenceSync");
  wait_ = Lookup<WaitFn>("glClientWaitSync");
  delete_ = Lookup<DeleteFn>("glDeleteSync");
  // The three fence calls are of use only together, so one missing pointer clears fence_, the one
  // EndFrame tests.
  if (!fence_ || !wait_ || !delete_) fence_ = nullptr;
  if (!flush_ || !finish_) flush_ = nullptr;
}

FramePacer::~FramePacer() {
  if (pending_ && SDL_GL_GetCurrentContext()) delete_(pending_);
}

void FramePacer::EndFrame() {
  if (!flush_ || ++frames_ < framesPerBatch_) return;
  frames_ = 0;
  ++batches_;
  if (!fence_) {
    finish_();
    return;
  }
  // The fence goes in ahead of the flush so that the flush submits it along with the batch it
  // closes.
  Sync done = fence_(kSyncGpuCommandsComplete, 0);
  flush_();
  if (pending_) {
    unsigned result = wait_(pending_, 0, kWaitNs);
    if ((result == kTimeoutExpired || result == kWaitFailed) && !reportedTimeout_) {
      LogWarning("RenderSystem: the GL driver did not finish a batch of frames in time; going on");
      reportedTimeout_ = true;
    }
    delete_(pending_);
  }
  pending_ = done;
}

}  // namespace engine
