// Wall-clock times of every frame the engine steps, split into logic (everything but drawing, a scene
// change included) and draw (the systems' Render), with the time the main thread spent rasterising art
// in that frame. Long runs read the percentiles at the end, so a hitch shows even when the clock is
// simulated.
//
//   const FrameTimes& t = engine.frameTimes();
//   std::string line = t.Report();   // "frames 3600: p50 4.1 ms, p99 6.0 ms, max 9.3 ms; logic ..."
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
 public:
  struct Frame {
    double logic = 0;  // seconds
    double draw = 0;
    double raster = 0;  // rasterising on the main thread, inside logic or draw
  };
  struct Summary {
    double p50 = 0;  // seconds
    double p99 = 0;
    double max = 0;
  };

  void Add(const Frame& frame);
  void Clear();
  int64_t count() const { return static_cast<int64_t>(total_.size()); }
  // The frame added last; zeros before any.
  Frame last() const;
  Summary total() const { return Summarise(total_); }
  Summary logic() const { return Summarise(logic_); }
  Summary draw() const { return Summarise(draw_); }
  Summary raster() const { return Summarise(raster_); }
  // Frames that spent more than `seconds` rasterising on the main thread.
  int64_t FramesRasterisingOver(double seconds) const;
  // One line with every figure, in milliseconds.
  std::string Report() const;

  // Nearest-rank percentile (0..100) of `samples`; 0 for none.
  static double Percentile(std::vector<float> samples, double percent);

  // Main thread only: time spent rasterising, added to the frame being stepped.
  static void AddMainThreadRaster(double seconds);
  // The rasterising added since the last call, and starts again from zero.
  static double TakeMainThreadRaster();

 private:
  static Summary Summarise(const std::vector<float>& samples);

  std::vector<float> total_, logic_, draw_, raster_;
};

}  // namespace engine
