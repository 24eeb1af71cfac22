// An orthographic 2D camera. It shows 2 * orthographicSize scene units (2 by default) from the bottom to
// the top of the screen whatever the aspect, centred on its transform's position (rotation and scale are
// not used). Screen coordinates are pixels with the origin at the top-left and y going down.
//
//   Vec3 world = Camera::main()->ScreenToWorld({touch.x, touch.y, 0});
//
// Camera::main() is the first enabled camera tagged "MainCamera", or else the first enabled camera.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Camera : public Component {
 public:
  ~Camera() override;

  // Null when no camera is enabled.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  // Half the visible height in scene units; values <= 0 are refused (logged).
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  // The screen it draws to (Screen), in pixels.
  Vec2 pixelSize() const;
  float aspect() const;
  // Screen pixels per scene unit: screen height / (2 * orthographicSize).
  float pixelsPerUnit() const { return PixelsPerUnit(pixelSize()); }

  // z of the result: world z minus the camera's z (distance along the view axis).
  Vec3 WorldToScreen(const Vec3& world) const { return WorldToScreen(world, pixelSize()); }
  // z of the input: distance from the camera; the result's z is the camera's z plus that.
  Vec3 ScreenToWorld(const Vec3& screen) const { return ScreenToWorld(screen, pixelSize()); }
  // The same for a viewport of another size (a render target).
  Vec3 WorldToScreen(const Vec3& world, Vec2 viewport) const;
  Vec3 ScreenToWorld(const Vec3& screen, Vec2 viewport) const;
  float PixelsPerUnit(Vec2 viewport) const { return viewport.y / (2 * orthographicSize_); }
  // The scene rectangle the camera sees on a viewport.
  RectF VisibleWorldRect(Vec2 viewport) const;
  RectF VisibleWorldRect() const { return VisibleWorldRect(pixelSize()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 1;
  Color background_{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace engine
