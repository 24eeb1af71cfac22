#include "engine/render/window_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowSize FitWindow(WindowSize wanted, WindowSize room) {
  if (wanted.width <= 0 || wanted.height <= 0 || room.width <= 0 || room.height <= 0) return wanted;
  const double scale = std::min({1.0, static_cast<double>(room.width) / wanted.width,
                                 static_cast<double>(room.height) / wanted.height});
  if (scale >= 1) return wanted;
  // Rounded down, so the fitted side never passes the room; never below one pixel.
  return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
          std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

}  // namespace engine
