// A photo of the scene: renders it once, as a camera sees it, into an off-screen target of the screen's
// size and copies one pixel rectangle out of it. The caller hides what must not be in the picture (the
// UI) before the call and shows it again afterwards; nothing is drawn to the screen by it.
//
//   PixelRect area = PixelRectAround(cam.WorldToScreen(centre), {648, 810});
//   std::optional<Image> shot = CaptureRegion(*Camera::main(), area);
#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Camera;

// Screen pixels, origin top-left, y down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

// The `size` rectangle centred on `centre` (screen pixels, y down): left = x - width / 2, top = y - height /
// 2, truncated to whole pixels.
PixelRect PixelRectAround(Vec2 centre, Vec2 size);

// Exactly `area.width` × `area.height` pixels; parts of the rectangle outside the screen are transparent.
// nullopt (logged) without a running renderer or for an empty rectangle.
std::optional<Image> CaptureRegion(const Camera& camera, PixelRect area);

}  // namespace engine
