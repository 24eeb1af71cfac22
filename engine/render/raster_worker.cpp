/*
 * Turns SVG text into pixels on one background thread, started at first use. Request queues a job
 * and returns it at once; the thread serves the drawn_ queue before prepared_ and rasterises with
 * the mutex released. That mutex guards the queues, the pending count and the stop flag, while a
 * job's results are handed over through its done_ flag.
 */
#include "engine/render/raster_worker.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {}  // namespace

std::optional<Image> RasterWorker::RasteriseNow(const std::string& svg, int height, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // Width 0 leaves the width to the picture's aspect: a 200x100 picture at height 50 comes out 100
  // wide.
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, 0, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!rgba) {
    error = SDL_GetError();
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(&image.pixels[size_t(row) * size_t(rgba->w) * 4],
                static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch),
                size_t(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

namespace {

class Worker {
 public:
  Worker() : thread_([this] { Run(); }) {}
  // Run tests stop_ before it takes a job, so the one in hand is finished and those still queued
  // are dropped undone.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Add(std::shared_ptr<RasterWorker::Job> job, bool urgent) {
    {
      std::lock_guard lock(mutex_);
      (urgent ? drawn_ : prepared_).push_back(std::move(job));
      ++pending_;
    }
    wake_.notify_all();
  }

  // A job the thread has already taken is no longer in prepared_ and is left alone. Moving a job
  // changes neither pending_ nor the need to wake the thread, since Add did both.
  void Hurry(const std::shared_ptr<RasterWorker::Job>& job) {
    std::lock_guard lock(mutex_);
    auto it = std::find(prepared_.begin(), prepared_.end(), job);
    if (it == prepared_.end()) return;
    prepared_.erase(it);
    drawn_.push_back(job);
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0; });
  }

  int64_t pending() {
    std::lock_guard lock(mutex_);
    return pending_;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !drawn_.empty() || !prepared_.empty(); });
      if (stop_) return;
      auto& queue = drawn_.empty() ? prepared_ : drawn_;
      std::shared_ptr<RasterWorker::Job> job = std::move(queue.front());
      queue.pop_front();
      // Rasterising can be slow; with the lock released, Request and Hurry do not make the main
      // thread wait for it.
      lock.unlock();
      RasterWorker::Finish(*job);
      lock.lock();
      // Lowered only after Finish, so pending_ includes the job in hand and WaitIdle cannot return
      // while it is being drawn.
      if (--pending_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<RasterWorker::Job>> drawn_, prepared_;
  int64_t pending_ = 0;
  bool stop_ = false;
  // Declared last so that the mutex, the conditions and the queues exist before Run starts using
  // them.
  std::thread thread_;
};

Worker& worker() {
  static Worker w;
  return w;
}

}  // namespace

void RasterWorker::Finish(Job& job) {
  job.image = RasteriseNow(*job.svg_, job.height_, job.error);
  job.opaque = job.image && IsOpaque(*job.image);
  job.svg_.reset();
  // Must stay the last write: the release store pairs with the acquire load in done(), so whoever
  // sees true also sees image, opaque and error.
  job.done_.store(true, std::memory_order_release);
}

std::shared_ptr<RasterWorker::Job> RasterWorker::Request(std::shared_ptr<const std::string> svg,
                                                         int pixelHeight, Urgency urgency) {
  auto job = std::make_shared<Job>();
  job->svg_ = std::move(svg);
  job->height_ = std::max(1, pixelHeight);
  worker().Add(job, urgency == Urgency::Drawn);
  return job;
}

void RasterWorker::Hurry(const std::shared_ptr<Job>& job) {
  if (job && !job->done()) worker().Hurry(job);
}

void RasterWorker::WaitIdle() {
  worker().WaitIdle();
}

int64_t RasterWorker::pending() {
  return worker().pending();
}

}  // namespace engine
