#include "game/items/items_mover.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/raycast.h"
#include "game/characters/character.h"
#include "game/characters/character_controller.h"
#include "game/instruments/instrument_controller.h"
#include "game/instruments/salon_links.h"
#include "game/items/clothing_and_decor.h"
#include "game/items/delete_zone.h"
#include "game/items/items_controller.h"
#include "game/scene/bg_mover.h"

C_ItemsMuve& C_ItemsMuve::f_InitItems(A_ClothingAndDecor& _owner, bool _glass) {
  a_usedClother = &_owner;
  mt_trans = &transform();
  mc_collider = GetComponent<engine::BoxCollider3D>();
  // The sprite first: the collider takes its size, and a piece put on mid-station is pressed before any
  // later resize.
  ms_sr = GetComponent<engine::SpriteRenderer>();
  if (ms_sr) m_baseOrder = ms_sr->sortingOrder();
  f_OffOnCollider(true);
  f_SetColor(true);
  m_z = transform().localPosition().z;
  if (m_z >= 0 && m_z < 1) {
    m_idLayer = 1;
  } else {
    m_idLayer = 0;
  }
  if (ms_sr) ms_sr->SetSortingOrder(m_baseOrder + (m_idLayer == 0 ? 1 : 0));
  if (_glass) {
    m_idLayer = 1;
    f_SetLayer();
  }
  // A piece put on at a dressing station comes with the panel, ready to be adjusted.
  if (C_BGMuver* strip = C_BGMuver::mc_this.get(); strip && strip->m_idPos >= 4 && strip->m_idPos <= 6)
    if (C_ItemsController* items = C_ItemsController::mc_this.get()) items->f_ActivScaller(true, this);
  return *this;
}

void C_ItemsMuve::f_OffOnCollider(bool _activ) {
  C_Touch::f_OffOnCollider(_activ);
  if (!mc_collider) return;
  engine::Vec2 size{0, 0};
  if (ms_sr) size = ms_sr->drawnSize();
  mc_collider->SetSize({std::max(size.x, 0.2f), size.y, 0.1f});
  mc_collider->SetCenter({0, 0, kTouchBehind});
}

void C_ItemsMuve::f_SetLayer() {
  m_idLayer = (m_idLayer + 1) % 2;
  engine::Vec3 p = transform().localPosition();
  p.z = m_z + static_cast<float>(m_layer[static_cast<size_t>(m_idLayer)]);
  transform().SetLocalPosition(p);
  // Sprites of one order draw in scene order, not by depth: a front piece draws one order up, over the
  // back pieces of its holder.
  if (ms_sr) ms_sr->SetSortingOrder(m_baseOrder + (m_idLayer == 0 ? 1 : 0));
}

void C_ItemsMuve::f_SetColor(bool _normal) {
  if (ms_sr) ms_sr->SetColor({1, 1, 1, _normal ? 1.0f : 0.5f});
}

void C_ItemsMuve::f_ChangeItemsInfo() {
  if (A_ClothingAndDecor* owner = a_usedClother.get()) owner->f_ChangeItems(*this);
}

namespace {
C_ItemsController* Items() {
  return C_ItemsController::mc_this.get();
}
void ZoneState(int state) {
  if (C_DeleteZone::_get) C_DeleteZone::_get->f_SetWork(state);
}
void ClientCollider(bool on) {
  C_CharcaterController* roster = C_CharcaterController::mc_this.get();
  if (roster && roster->c_usedCharacter) roster->c_usedCharacter->f_OnOffCollider(on);
}
}  // namespace

void C_ItemsMuve::f_Down(engine::Vec2 _pos) {
  StopRoutine("IEBackInView");
  const engine::Vec3 p = transform().position();
  m_offsetDrag = {p.x - _pos.x, p.y - _pos.y};
  m_zClik = transform().localPosition().z;
  // Depth alone does not lift a sprite over other layers: the held piece draws on the UI layer.
  if (ms_sr) {
    m_heldLayer = ms_sr->sortingLayer();
    m_heldOrder = ms_sr->sortingOrder();
    ms_sr->SetSortingLayer("UI");
    ms_sr->SetSortingOrder(kHeldOrder);
  }
  ZoneState(1);
  ClientCollider(true);
  if (C_ItemsController* items = Items()) items->f_ActivItemsColliderMuve(false, &gameObject());
  C_InstrumentController::mc_this.Call(&C_InstrumentController::f_InitScroll);
  if (C_ItemsController* items = Items()) items->f_ActivScaller(true, this);
}

void C_ItemsMuve::f_Drag(engine::Vec2 _pos) {
  transform().SetPosition({_pos.x + m_offsetDrag.x, _pos.y + m_offsetDrag.y, kDragDepth});
  const bool over = f_Ray(C_DeleteZone::kTag);
  f_SetColor(!over);
  ZoneState(over ? 2 : 1);
  if (C_DeleteZone* zone = C_DeleteZone::_get)
    zone->f_Near({_pos.x + m_offsetDrag.x, _pos.y + m_offsetDrag.y});
}

void C_ItemsMuve::f_Up(engine::Vec2 /*_pos*/) {
  C_ItemsController* items = Items();
  A_ClothingAndDecor* owner = a_usedClother.get();
  if (f_Ray(C_DeleteZone::kTag)) {
    ZoneState(0);
    if (items) items->f_ActivItemsCollider(true, false);
    if (items) items->f_ActivScaller(false, nullptr);
    // The owner destroys this piece; it stays readable until the frame ends.
    if (owner) owner->f_RemuveItems(*this);
  } else {
    const auto glide = KeepInView();
    if (owner) owner->f_ChangeItems(*this);
    // The record holds the kept place; the picture glides there from where the finger let go.
    if (glide && gameObject().activeInHierarchy())
      StartRoutine("IEBackInView", IEBackInView((*glide)[0], (*glide)[1]));
    if (items) items->f_ActivItemsCollider(true, false);
    ZoneState(0);
    engine::Vec3 p = transform().localPosition();
    p.z = m_zClik;
    transform().SetLocalPosition(p);
    f_SetColor(true);
    if (ms_sr) {
      ms_sr->SetSortingLayer(m_heldLayer);
      ms_sr->SetSortingOrder(m_heldOrder);
    }
  }
  // Off and on again, which also sizes every collider to its sprite as it is now.
  if (items) {
    items->f_ActivItemsCollider(false, false);
    items->f_ActivItemsCollider(true, false);
  }
  ClientCollider(false);
}

std::optional<std::array<engine::Vec2, 2>> C_ItemsMuve::KeepInView() {
  const std::optional<engine::RectF> room =
      SalonLinks().f_pieceRoom ? SalonLinks().f_pieceRoom() : std::nullopt;
  if (!room || room->width < 2 * kInView || room->height < 2 * kInView) return std::nullopt;
  const engine::Vec3 p = transform().position();
  const engine::Vec2 to{std::clamp(p.x, room->x + kInView, room->xMax() - kInView),
                        std::clamp(p.y, room->y + kInView, room->yMax() - kInView)};
  if (to.x == p.x && to.y == p.y) return std::nullopt;
  const engine::Vec3 from = transform().localPosition();
  transform().SetPosition({to.x, to.y, p.z});
  const engine::Vec3 kept = transform().localPosition();
  return std::array<engine::Vec2, 2>{engine::Vec2{from.x, from.y}, engine::Vec2{kept.x, kept.y}};
}

engine::Routine C_ItemsMuve::IEBackInView(engine::Vec2 _from, engine::Vec2 _to) {
  // Drawn from where the finger let go to its kept place, on her (she sways meanwhile); its record
  // already holds the kept place.
  for (float t = 0; t < 1;) {
    const float k = 1 - (1 - t) * (1 - t);
    const engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({_from.x + (_to.x - _from.x) * k, _from.y + (_to.y - _from.y) * k, p.z});
    co_await engine::NextFrame();
    t += 5 * engine::Time::deltaTime();
  }
  const engine::Vec3 p = transform().localPosition();
  transform().SetLocalPosition({_to.x, _to.y, p.z});
}

bool C_ItemsMuve::f_Ray(const char* _tag) const {
  const engine::Vec3 from = transform().position();
  for (const engine::RaycastHit& hit : engine::Physics3D::RaycastAll(from, {0, 0, 1}, kRayReach))
    if (hit.collider && hit.collider->CompareTag(_tag)) return true;
  return false;
}
