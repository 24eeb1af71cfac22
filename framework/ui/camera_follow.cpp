/*
 * Places a transform from the main camera's position alone: depth is added along world z, so the
 * camera's rotation is ignored.
 */
#include "framework/ui/camera_follow.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Zelk::SDK::UI {

void FollowMainCamera(engine::Transform& t, float depth) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Vec3 c = cam->transform().position();
  t.SetPosition({c.x, c.y, c.z + depth});
}

}  // namespace Zelk::SDK::UI
