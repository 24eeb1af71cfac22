/*
 * Keeps one float sample per frame in four parallel lists and works out the statistics only when
 * they are asked for. Add and Clear touch all four lists together, so one index means the same
 * frame in each. Rasterising time takes a separate path: it gathers in a file-level total until
 * TakeMainThreadRaster hands it over and zeroes it.
 */
#include "engine/core/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace engine {
namespace {

double g_mainThreadRaster = 0;

}  // namespace

void FrameTimes::Add(const Frame& frame) {
  total_.push_back(static_cast<float>(frame.logic + frame.draw));
  logic_.push_back(static_cast<float>(frame.logic));
  draw_.push_back(static_cast<float>(frame.draw));
  raster_.push_back(static_cast<float>(frame.raster));
}

FrameTimes::Frame FrameTimes::last() const {
  // The four lists grow in step, so testing one is enough before calling back() on the others.
  if (total_.empty()) return {};
  return {logic_.back(), draw_.back(), raster_.back()};
}

void FrameTimes::Clear() {
  total_.clear();
  logic_.clear();
  draw_.clear();
  raster_.clear();
}

double FrameTimes::Percentile(std::vector<float> samples, double percent) {
  if (samples.empty()) return 0;
  // With 10 samples, 50 percent gives rank 5 and index 4, and 99 percent gives ceil(9.9) = 10 and
  // index 9. Zero percent gives rank 0, which is raised to 1 so the index cannot wrap below zero.
  const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * double(samples.size()));
  const size_t index = static_cast<size_t>(std::max(1.0, rank)) - 1;
  // This reorders the list, which is why samples arrives by value: the recorded frame order stays
  // intact.
  std::nth_element(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(index), samples.end());
  return samples[index];
}

FrameTimes::Summary FrameTimes::Summarise(const std::vector<float>& samples) {
  if (samples.empty()) return {};
  return {Percentile(samples, 50), Percentile(samples, 99),
          *std::max_element(samples.begin(), samples.end())};
}

int64_t FrameTimes::FramesRasterisingOver(double seconds) const {
  return std::count_if(raster_.begin(), raster_.end(), [seconds](float s) { return s > seconds; });
}

std::string FrameTimes::Report() const {
  auto ms = [](const Summary& s) {
    char text[96];
    std::snprintf(text, sizeof text, "p50 %.2f ms, p99 %.2f ms, max %.2f ms", s.p50 * 1e3, s.p99 * 1e3,
                  s.max * 1e3);
    return std::string(text);
  };
  char rasterText[128];
  std::snprintf(rasterText, sizeof rasterText, "; main-thread rasterising max %.2f ms, %lld frames over 2 ms",
                raster().max * 1e3, static_cast<long long>(FramesRasterisingOver(0.002)));
  return "frames " + std::to_string(count()) + ": " + ms(total()) + " (logic " + ms(logic()) + "; draw " +
         ms(draw()) + ")" + rasterText;
}

void FrameTimes::AddMainThreadRaster(double seconds) {
  g_mainThreadRaster += seconds;
}

double FrameTimes::TakeMainThreadRaster() {
  const double s = g_mainThreadRaster;
  g_mainThreadRaster = 0;
  return s;
}

}  // namespace engine
