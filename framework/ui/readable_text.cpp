/*
 * Scales the readable share by the shorter side of the screen; without a root 1.125 counts, giving
 * about 0.034.
 */
#include "framework/ui/readable_text.h"

#include <algorithm>

#include "framework/ui/layouts.h"

namespace Zelk::SDK::UI {

float ReadableTextSize() {
  const engine::Vec2 screen =
      Layouts::mi_this ? Layouts::mi_this->screenFullSize() : engine::Vec2(9.0f / 8, 2);
  return kReadableShareOfShortSide * std::min(screen.x, screen.y);
}

}  // namespace Zelk::SDK::UI
