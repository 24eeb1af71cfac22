// The pixel size of the screen the game draws to (the window, or the headless target). The RenderSystem
// keeps it current, also across window resizes; before any RenderSystem it reads 1280x720.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Sizes of zero or less are ignored.
  static void SetSize(int width, int height);
};

}  // namespace engine
