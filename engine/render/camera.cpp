/*
 * Converts between world and screen positions for an orthographic view centred on the camera, and
 * keeps the list from which main() chooses. Enabling adds a camera; disabling or destroying it
 * removes it, so the list keeps no pointer to a destroyed one.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// Enabled cameras, in the order they were enabled.
std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::~Camera() {
  std::erase(enabledCameras(), this);
}

void Camera::OnEnable() {
  auto& all = enabledCameras();
  // A repeated enable must not add a second entry.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
  std::erase(enabledCameras(), this);
}

Camera* Camera::main() {
  auto& all = enabledCameras();
  for (Camera* c : all) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  // Without a tagged camera, the one enabled earliest is used.
  return all.empty() ? nullptr : all.front();
}

void Camera::SetOrthographicSize(float size) {
  // Written as a negated test so that NaN is refused too.
  if (!(size > 0)) {
    LogWarning("Camera: orthographic size ", size, " refused; it must be above 0");
    return;
  }
  orthographicSize_ = size;
}

Vec2 Camera::pixelSize() const {
  return {float(Screen::width()), float(Screen::height())};
}

float Camera::aspect() const {
  Vec2 s = pixelSize();
  return s.x / s.y;
}

Vec3 Camera::WorldToScreen(const Vec3& world, Vec2 viewport) const {
  Vec3 eye = transform().position();
  float ppu = PixelsPerUnit(viewport);
  // Screen y grows downwards, world y upwards. At 100 pixels per unit in an 800x600 viewport, a
  // point 1 right of and 2 above the eye lands at (500, 100).
  return {(world.x - eye.x) * ppu + viewport.x * 0.5f, viewport.y * 0.5f - (world.y - eye.y) * ppu,
          world.z - eye.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& screen, Vec2 viewport) const {
  Vec3 eye = transform().position();
  float ppu = PixelsPerUnit(viewport);
  return {eye.x + (screen.x - viewport.x * 0.5f) / ppu, eye.y + (viewport.y * 0.5f - screen.y) / ppu,
          eye.z + screen.z};
}

RectF Camera::VisibleWorldRect(Vec2 viewport) const {
  Vec3 eye = transform().position();
  // The orthographic size is half the visible height: size 5 shows 10 units.
  float h = 2 * orthographicSize_, w = h * viewport.x / viewport.y;
  return {eye.x - w / 2, eye.y - h / 2, w, h};
}

}  // namespace engine
