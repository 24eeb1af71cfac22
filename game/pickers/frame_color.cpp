/*
 * Turns the marker's place on a palette into a colour by casting a ray from it along +z and
 * reading the pixel it hits. Touches drive this: a press pops the marker in, a drag moves it and
 * reports a passing pick, and a lift reports the pick with _up set. Reports go out through
 * f_DoneRay, which subclasses override. With no mt_trans, the frame's own transform acts as the
 * marker.
 */
#include "game/pickers/frame_color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/shell/curve.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// The on-screen height in pixels of a picture, which is the raster it is drawn with.
float ScreenHeight(const engine::SpriteRenderer& sr) {
  const float world = sr.drawnSize().y * std::abs(sr.transform().lossyScale().y);
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera 100 pixels per unit are assumed, so a picture 0.4 units high is read at
  // 40 pixels.
  return std::max(1.0f, world * (cam ? cam->pixelsPerUnit() : 100.0f));
}

}  // namespace

std::optional<Color> C_FrameColor::f_PickAt(Vec3 _world) const {
  std::optional<engine::RaycastHit> hit = engine::Physics3D::Raycast(_world, {0, 0, 1}, kRayLength, m_mask);
  if (!hit || !dynamic_cast<engine::MeshCollider3D*>(hit->collider)) return std::nullopt;
  const auto* sr = hit->collider->GetComponent<engine::SpriteRenderer>();
  if (!sr || !sr->sprite()) return std::nullopt;
  const engine::Image* px = sr->sprite()->ReadPixels(ScreenHeight(*sr));
  if (!px || px->empty()) return std::nullopt;
  // Texture coordinates run up from the bottom; the raster's rows run down from the top.
  const Vec2 uv = hit->textureCoord;
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(px->width)), 0, px->width - 1);
  // With 200 rows, uv.y 0.25 gives row 150; uv.y 0 gives 200, which the clamp brings back to the
  // last row, 199.
  const int y = std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(px->height)), 0, px->height - 1);
  const engine::Rgba8 p = px->At(x, y);
  if (p.a == 0) return std::nullopt;
  if (p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255) return std::nullopt;
  return Color{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

bool C_FrameColor::f_Ray(bool _up) {
  const std::optional<Color> c = f_PickAt(Marker().position());
  if (!c) return false;
  if (ms_spriteRenderer) ms_spriteRenderer->SetColor(*c);
  f_DoneRay(*c, _up);
  return true;
}

void C_FrameColor::f_Init() {
  // The pop-in has to stop first, or it could write the marker's scale again after the reset.
  StopRoutine("IEActiv");
  Marker().SetLocalScale({0, 0, 1});
  if (mt_trans && mt_trans != &transform()) mt_trans->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void C_FrameColor::f_Activ(bool _activ) {
  gameObject().SetActive(_activ);
  if (_activ) f_CheckFirst();
}

engine::Routine C_FrameColor::IEActiv() {
  engine::Transform& marker = Marker();
  marker.SetLocalScale({0, 0, 1});
  marker.gameObject().SetActive(true);
  const engine::AnimationCurve c = C_Curve::f_GetActivScale();
  for (float step = 0;;) {
    step += 5 * engine::Time::deltaTime();
    const float s = c.Evaluate(step);
    marker.SetLocalScale({s, s, 1});
    if (step >= 1) break;
    co_await engine::NextFrame();
  }
}

void C_FrameColor::f_Down(Vec2 /*_pos*/) {
  if (!MarkerShown() && gameObject().activeInHierarchy()) StartRoutine("IEActiv", IEActiv());
}

void C_FrameColor::f_Drag(Vec2 _pos) {
  // This tests the place the marker had before the call; f_Ray below samples the new one.
  const bool on = f_PickAt(Marker().position()).has_value();
  if (mt_trans && mt_trans != &transform()) {
    if (on && !MarkerShown()) {
      mt_trans->gameObject().SetActive(true);
      // f_Init leaves the scale at 0, so switching the object on would not be enough to make it
      // visible.
      if (mt_trans->localScale().x <= 0) mt_trans->SetLocalScale({1, 1, 1});
    } else if (!on && MarkerShown()) {
      StopRoutine("IEActiv");
      mt_trans->gameObject().SetActive(false);
    }
  }
  Marker().SetPosition({_pos.x, _pos.y, Marker().position().z});
  f_Ray(false);
}

void C_FrameColor::f_Up(Vec2 /*_pos*/) {
  f_Ray(true);
}
