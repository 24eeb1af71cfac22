// The invisible blockers in front of the game: while the banner strip or a whole-screen overlay covers
// the game, a 2D box (for point probes) and a 3D box (for ray casts) lie over that part of the screen,
// nearer to the camera than the game and farther than the overlays, so the game's touches find the
// blocker and the overlays' own buttons still take theirs.
//
//   auto& blockers = obj.AddComponent<ColliderForMainCameraGames>();
//   blockers.Init();                                   // four boxes, all off; a second Init is ignored
//   blockers.SetOrientationPortrait({1.125f, 2});      // banner: screen wide, twice the banner fraction
//   blockers.SetGravity(EGravity::BOTTOM);
//   blockers.SetBanner(true);                          // the banner's height asked again, then on
//
// The boxes follow the main camera (kDepth in front of it). Their objects are tagged kTag. Main thread only.
#pragma once
#include "engine/core/component.h"
#include "framework/ui/layout_interfaces.h"

namespace engine {
class BoxCollider2D;
class BoxCollider3D;
}  // namespace engine

namespace Zelk::SDK::UI {

class ColliderForMainCameraGames final : public engine::Component, public IColliderForMainCameraGames {
 public:
  static inline IColliderForMainCameraGames* mi_this = nullptr;
  static constexpr float kDepth = 5;
  // The 3D boxes stop the game's rays, which start at the camera: they stand right in front of it, nearer
  // than anything the game puts on screen. (The 2D boxes stay at kDepth, behind the overlays' buttons.)
  static constexpr float kDepth3D = 0.5f;
  static constexpr const char* kTag = kTouchBlockerTag;

  ~ColliderForMainCameraGames() override;
  void Init();

  void SetBanner(bool _status) override;
  void SetFullScreen(bool _status) override;
  void SetOrientationPortrait(engine::Vec2 _size) override { SetOrientation(_size); }
  void SetOrientationLandscape(engine::Vec2 _size) override { SetOrientation(_size); }
  void SetGravity(EGravity _eGravity) override;

  engine::BoxCollider2D* mh_colliderBanner_2D = nullptr;
  engine::BoxCollider3D* mh_colliderBanner_3D = nullptr;
  engine::BoxCollider2D* mh_colliderFullScreen_2D = nullptr;
  engine::BoxCollider3D* mh_colliderFullScreen_3D = nullptr;

 protected:
  void LateUpdate() override { FollowCamera(); }

 private:
  void SetOrientation(engine::Vec2 size);
  void SetBannerSize(float fraction);
  void FollowCamera();
  int m_gravity = -1;  // the last gravity applied, -1 before any
  float m_screenWidth = 0;
};

}  // namespace Zelk::SDK::UI
