#include "framework/ui/collider_for_main_camera_games.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/raycast.h"
#include "framework/ads/zelk_ads.h"
#include "framework/ui/camera_follow.h"

namespace Zelk::SDK::UI {
namespace {

constexpr float kThickness = 0.1f;  // of the 3D boxes, along the view

template <class T>
T& Blocker(engine::Component& owner, const char* name) {
  engine::GameObject& go = owner.scene().CreateObject(name, &owner.transform());
  go.SetTag(ColliderForMainCameraGames::kTag);
  // Made inactive before the collider is added, so a new box blocks nothing until SetBanner or
  // SetFullScreen turns it on.
  go.SetActive(false);
  return go.AddComponent<T>();
}

IZelkAds* Ads() {
  return ZelkEntry::center ? ZelkEntry::center->iAds() : nullptr;
}

}  // namespace

ColliderForMainCameraGames::~ColliderForMainCameraGames() {
  // Only the registered instance clears the pointer, so destroying another one leaves it intact.
  if (mi_this == this) mi_this = nullptr;
}

void ColliderForMainCameraGames::Init() {
  if (mh_colliderBanner_2D) return;
  mi_this = this;
  mh_colliderBanner_2D = &Blocker<engine::BoxCollider2D>(*this, "Banner2D");
  mh_colliderBanner_3D = &Blocker<engine::BoxCollider3D>(*this, "Banner3D");
  // The offset is 0.5 - 5 = -4.5: with the parent 5 in front of the camera, the 3D box is centred
  // 0.5 in front of it.
  mh_colliderBanner_3D->SetCenter({0, 0, kDepth3D - kDepth});
  mh_colliderFullScreen_2D = &Blocker<engine::BoxCollider2D>(*this, "FullScreen2D");
  mh_colliderFullScreen_3D = &Blocker<engine::BoxCollider3D>(*this, "FullScreen3D");
  mh_colliderFullScreen_3D->SetCenter({0, 0, kDepth3D - kDepth});
  FollowCamera();
}

void ColliderForMainCameraGames::SetBanner(bool status) {
  if (!mh_colliderBanner_2D) return;
  // The banner may have loaded since the last layout: take its height now.
  if (status && Ads()) SetBannerSize(Ads()->BannerGetHeight());
  mh_colliderBanner_2D->gameObject().SetActive(status);
  mh_colliderBanner_3D->gameObject().SetActive(status);
}

void ColliderForMainCameraGames::SetFullScreen(bool status) {
  if (!mh_colliderFullScreen_2D) return;
  // Whatever covers the screen (a dialog, the gate, the settings, a full-screen ad) has the banner
  // put away while it is up: it never stands over a dim, and never two ads are on screen.
  if (status != mh_colliderFullScreen_2D->gameObject().activeSelf()) {
    if (auto* ads = dynamic_cast<Ads::ZelkAds*>(Ads::ZelkAds::mi_this)) ads->BannerHold(status);
  }
  mh_colliderFullScreen_2D->gameObject().SetActive(status);
  mh_colliderFullScreen_3D->gameObject().SetActive(status);
}

void ColliderForMainCameraGames::SetOrientation(engine::Vec2 size) {
  if (!mh_colliderBanner_2D) return;
  // Kept because SetBanner can resize the strip later, when only the height is asked for again.
  m_screenWidth = size.x;
  mh_colliderFullScreen_2D->SetSize(size);
  mh_colliderFullScreen_3D->SetSize({size.x, size.y, kThickness});
  SetBannerSize(Ads() ? Ads()->BannerGetHeight() : 0.0f);
}

void ColliderForMainCameraGames::SetBannerSize(float fraction) {
  // The fraction is of the screen's height, which is 2 units.
  const engine::Vec2 banner{m_screenWidth, 2 * fraction};
  mh_colliderBanner_2D->SetSize(banner);
  mh_colliderBanner_3D->SetSize({banner.x, banner.y, kThickness});
  // A new height moves the strip's centre: keep it on its edge.
  if (m_gravity >= 0) SetGravity(static_cast<EGravity>(m_gravity));
}

void ColliderForMainCameraGames::SetGravity(EGravity gravity) {
  const int g = static_cast<int>(gravity);
  if (g < 0 || g > 5) {
    engine::LogWarning("ColliderForMainCameraGames: SetGravity: ", g, " is not a gravity; ignored");
    return;
  }
  if (!mh_colliderBanner_2D) return;
  m_gravity = g;
  const bool top = g == 0 || g == 2 || g == 3;
  const float h = mh_colliderBanner_2D->size().y;
  // A fraction of 0.1 makes the strip 0.2 high, so its centre lies at 0.9 or -0.9 and its outer
  // side on the screen edge at 1 or -1.
  const float y = (top ? 1.0f : -1.0f) * (1 - h / 2);
  mh_colliderBanner_2D->transform().SetLocalPosition({0, y, 0});
  mh_colliderBanner_3D->transform().SetLocalPosition({0, y, 0});
}

void ColliderForMainCameraGames::FollowCamera() {
  FollowMainCamera(transform(), kDepth);
}

}  // namespace Zelk::SDK::UI
