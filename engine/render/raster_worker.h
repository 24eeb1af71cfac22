// Rasterises SVG art on a background thread, so a picture drawn at a new size never stalls a frame.
// Jobs asked for by a draw go before jobs that only prepare a size for later. The main thread collects a
// finished job's pixels and uploads them (renderer calls stay on the main thread).
//
//   auto job = RasterWorker::Request(svgText, 180, RasterWorker::Urgency::Drawn);
//   if (job->done()) texture = Texture::FromImage(std::move(*job->image));
//   RasterWorker::WaitIdle();   // before a picture that must not depend on the worker's timing
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

class RasterWorker {
 public:
  enum class Urgency { Drawn, Prepared };

  class Job {
   public:
    // The worker has finished; `image` is then set, or nullopt when the SVG does not rasterise
    // (`error` says why).
    bool done() const { return done_.load(std::memory_order_acquire); }
    int height() const { return height_; }
    std::optional<Image> image;
    bool opaque = false;  // every pixel of `image` is
    std::string error;

   private:
    friend class RasterWorker;
    std::shared_ptr<const std::string> svg_;
    int height_ = 0;
    std::atomic<bool> done_{false};
  };

  // A job rasterising `svg` `pixelHeight` pixels high (the width follows the picture's own aspect).
  static std::shared_ptr<Job> Request(std::shared_ptr<const std::string> svg, int pixelHeight,
                                      Urgency urgency);
  // A prepared job that a draw now waits for moves ahead of the other prepared ones.
  static void Hurry(const std::shared_ptr<Job>& job);
  // Returns once every job asked for so far is done.
  static void WaitIdle();
  // Jobs asked for and not done yet.
  static int64_t pending();
  // Rasterises `job` on the calling thread: the worker's step.
  static void Finish(Job& job);
  // Pixels of `svg` rasterised `pixelHeight` high on the calling thread, or nullopt with the
  // rasteriser's `error`.
  static std::optional<Image> RasteriseNow(const std::string& svg, int pixelHeight, std::string& error);
};

}  // namespace engine
