/*
 * Keeps one process-wide screen size; a new size is taken whole or ignored, so 800x0 changes
 * neither value.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {
int g_width = 1280;
int g_height = 720;
}  // namespace

int Screen::width() {
  return g_width;
}
int Screen::height() {
  return g_height;
}

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  g_width = width;
  g_height = height;
}

}  // namespace engine
