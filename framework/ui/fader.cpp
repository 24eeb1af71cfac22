#include "framework/ui/fader.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/raycast.h"
#include "engine/render/image.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture.h"
#include "framework/ui/camera_follow.h"

namespace Zelk::SDK::UI {

Fader::~Fader() {
  if (mi_this == this) mi_this = nullptr;
}

void Fader::Init() {
  if (!engine::SortingLayers::Has(kSortingLayer))
    engine::SortingLayers::Register(kSortingLayer, kSortingLayerValue);
  if (!mh_sprite) {
    // One texture per cover: a texture belongs to the renderer it was drawn with, and a cover made on a
    // later engine must not reach one that has shut down.
    const engine::SpritePtr white = engine::Sprite::Create(
        engine::Texture::FromImage(engine::Image(4, 4, {255, 255, 255, 255})), std::nullopt, {0.5f, 0.5f}, 4);
    mh_sprite = &gameObject().AddComponent<engine::SpriteRenderer>(white);
    mh_sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_sprite->SetSize({100, 100});  // far past the edges of any screen 2 units high
    mh_sprite->SetSortingLayer(kSortingLayer);
    mh_boxCollider = &gameObject().AddComponent<engine::BoxCollider2D>();
    mh_boxCollider->SetSize({100, 100});
    mh_boxCollider3D = &gameObject().AddComponent<engine::BoxCollider3D>();
    mh_boxCollider3D->SetSize({100, 100, kThickness});
  }
  mi_this = this;
  SetBackZero();
}

void Fader::SetAlpha(float a) {
  m_alpha = std::clamp(a, 0.0f, 1.0f);
  if (mh_sprite) mh_sprite->SetColor({0, 0, 0, m_alpha});
}

void Fader::SetBackZero() {
  me_run = Run::None;
  m_onFader50 = nullptr;
  m_onFader100 = nullptr;
  m_isFaderBlack = false;
  m_time = 0;
  SetAlpha(0);
  gameObject().SetActive(false);
}

void Fader::Set(engine::SpritePtr sprite, engine::Vec2 size) {
  if (!mh_sprite || !sprite) return;
  mh_sprite->SetSprite(std::move(sprite));
  mh_sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  SetOrientation(size);
}

void Fader::SetOrientation(engine::Vec2 size) {
  if (!mh_sprite) return;
  // A little past the edges, so no seam shows at any rounding of the screen.
  const engine::Vec2 covered = size + engine::Vec2(0.02f, 0.02f);
  mh_sprite->SetSize(covered);
  mh_boxCollider->SetSize(covered);
  mh_boxCollider3D->SetSize({covered.x, covered.y, kThickness});
}

bool Fader::Begin(Run run, OnFader onFader50, OnFader onFader100) {
  if (me_run != Run::None) return false;  // busy: the request is dropped with its callbacks
  me_run = run;
  m_onFader50 = std::move(onFader50);
  m_onFader100 = std::move(onFader100);
  m_time = run == Run::From50 ? 1.0f : 0.0f;
  SetAlpha(m_time);  // exactly 0 or 1 at the start, whatever the curve reads there
  gameObject().SetActive(true);
  FollowCamera();
  return true;
}

void Fader::StartingTo50(OnFader onFader50) {
  Begin(Run::To50, std::move(onFader50), nullptr);
}
void Fader::StartingFrom50(OnFader onFader100) {
  Begin(Run::From50, nullptr, std::move(onFader100));
}
void Fader::StartingTo100(OnFader onFader50, OnFader onFader100) {
  Begin(Run::To100, std::move(onFader50), std::move(onFader100));
}

void Fader::BlackToTransparent(OnFader onFader) {
  if (m_isFaderBlack) {
    StartingFrom50(std::move(onFader));
  } else if (onFader) {
    onFader();
  }
}

void Fader::Update() {
  if (me_run == Run::None) return;
  const float step = kSpeed * engine::Time::unscaledDeltaTime();
  if (me_run == Run::To50 || me_run == Run::To100) {
    m_time += step;
    if (m_time < 1) {
      SetAlpha(mac_color.Evaluate(m_time));
      return;
    }
    m_time = 1;
    SetAlpha(1);
    m_isFaderBlack = true;
    OnFader at50 = std::move(m_onFader50);
    m_onFader50 = nullptr;
    if (me_run == Run::To50)
      me_run = Run::None;
    else
      me_run = Run::From50;  // StartingTo100 falls again from the next frame
    if (at50) at50();
    return;
  }
  m_time -= step;
  if (m_time > 0) {
    SetAlpha(mac_color.Evaluate(m_time));
    return;
  }
  OnFader at100 = std::move(m_onFader100);
  SetBackZero();
  if (at100) at100();
}

void Fader::LateUpdate() {
  FollowCamera();
}

void Fader::FollowCamera() {
  FollowMainCamera(transform(), kDepth);
}

}  // namespace Zelk::SDK::UI
