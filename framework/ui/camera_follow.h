// The framework's cover, blockers and overlays ride with the main camera of whichever scene is loaded,
// a fixed depth in front of it.
//
//   FollowMainCamera(transform(), 5);   // in LateUpdate: centred on the camera, 5 units in front
#pragma once

namespace engine {
class Transform;
}

namespace Zelk::SDK::UI {

// Puts `t` on the main camera's axis, `depth` in front of it; nothing without a main camera.
void FollowMainCamera(engine::Transform& t, float depth);

}  // namespace Zelk::SDK::UI
