// The size a window opens at so that it fits the display it opens on, keeping the shape asked for.
//
//   WindowSize s = FitWindow({720, 1280}, {1920, 1000});   // -> 540 x 960: upright, whole on the display
#pragma once

namespace engine {

struct WindowSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const WindowSize&) const = default;
};

// `wanted` scaled down evenly until it fits in `room` (never up); `room` without area leaves it alone.
WindowSize FitWindow(WindowSize wanted, WindowSize room);

}  // namespace engine
