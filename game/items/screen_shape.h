// The current screen's right edge and shape, for the worn-item tools that hug the edge and lay themselves
// out for a portrait or a landscape screen. Without a camera: x 0, landscape.
#pragma once
#include "engine/render/camera.h"

inline float ScreenRightEdge() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->ScreenToWorld({cam->pixelSize().x, 0, 0}).x : 0.0f;
}

inline bool ScreenIsPortrait() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  const engine::RectF r = cam->VisibleWorldRect();
  return r.width < r.height;
}
