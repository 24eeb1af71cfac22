// Keeps the rasters of vector sprites that were used lately alive, within a budget of pixel bytes.
//
// A sprite's rasters live only while something draws them, so a size that comes and goes (a button that
// pops, a burst of sparkles that grows and fades, the background after the screen turns and back) would
// be rasterised again each time, with a new texture each time. Every raster a sprite hands out is kept
// here too; the least recently used go first once the budget is exceeded. A raster still being drawn
// stays alive through its drawer when it leaves this list.
#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class Texture;

class RecentRasters {
 public:
  static constexpr int64_t kDefaultBudgetBytes = 48ll << 20;

  // Marks `raster` as just used (adding it), then drops the oldest until the budget holds.
  static void Keep(const std::shared_ptr<Texture>& raster);
  static int64_t bytes();
  static int64_t count();
  static int64_t budget();
  // Also trims to the new budget; 0 keeps nothing.
  static void SetBudget(int64_t bytes);
  // Lets every kept raster go (the renderer shutting down, tests).
  static void Clear();
};

}  // namespace engine
