/*
 * Measures the main camera's view and keeps registered layouts and pinned objects in step with it.
 * f_Follow runs a layout once and stores it with its owner; LateUpdate compares the visible width
 * with the last one laid out for and, on a change, has f_LayoutAll drop the entries of dead owners
 * and run the rest. Pins do not use that list: they reapply their place every frame.
 */
#include "game/shell/screen_shape.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

using nlohmann::json;

S_ScreenShape f_ScreenShape() {
  S_ScreenShape s;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return s;
  const engine::RectF view = cam->VisibleWorldRect();
  // The negated comparisons also reject NaN, so a degenerate view leaves the 16:9 defaults in
  // place.
  if (!(view.width > 0) || !(view.height > 0) || !std::isfinite(view.width)) return s;
  s.halfWidth = view.width / 2;
  s.halfHeight = view.height / 2;
  s.portrait = view.height > view.width;
  s.rightEdge = view.xMax();
  return s;
}

json f_ForShape(const json& section, bool portrait) {
  if (!section.is_object()) return json::object();
  json out = section;
  out.erase("portrait");
  if (!portrait || !section.contains("portrait")) return out;
  // Read from the untouched input, since the copy has lost this key. In a merge patch a null value
  // removes the key it names.
  const json& over = section["portrait"];
  if (!over.is_object()) {
    engine::LogWarning("scene data: a 'portrait' entry is not an object; the landscape values are used");
    return out;
  }
  // Objects merge key by key, so a portrait entry names only what differs; lists are replaced whole.
  out.merge_patch(over);
  return out;
}

C_ScreenFollower* C_ScreenFollower::f_Get() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  engine::GameObject& go = cam->gameObject();
  if (auto* f = go.GetComponent<C_ScreenFollower>()) return f;
  auto& made = go.AddComponent<C_ScreenFollower>();
  // Starting from the current width keeps the next LateUpdate from repeating the layout f_Follow
  // has just run.
  made.m_width = f_ScreenShape().halfWidth * 2;
  return &made;
}

void C_ScreenFollower::f_Follow(engine::Component& owner, Layout layout) {
  if (!layout) return;
  // Runs before registration, so without a camera the layout still happens once, with the default
  // shape, but is not stored.
  layout(f_ScreenShape());
  if (C_ScreenFollower* f = f_Get()) f->ml_entries.push_back({&owner, std::move(layout)});
}

void C_ScreenFollower::f_LayoutAll() {
  const S_ScreenShape shape = f_ScreenShape();
  m_width = shape.halfWidth * 2;
  std::erase_if(ml_entries, [](const Entry& e) { return !e.owner.get(); });
  // A layout may register further parts; walk by index over the entries there were.
  const size_t n = ml_entries.size();
  for (size_t i = 0; i < n; ++i)
    if (ml_entries[i].owner.get()) ml_entries[i].layout(shape);
}

void C_ScreenFollower::LateUpdate() {
  const S_ScreenShape shape = f_ScreenShape();
  if (std::fabs(shape.halfWidth * 2 - m_width) < 1e-4f) return;
  engine::LogInfo("screen: now ", shape.halfWidth * 2, " x ", shape.halfHeight * 2, " units (",
                  shape.portrait ? "portrait" : "landscape", "); the game's panels are laid out again");
  f_LayoutAll();
}

void C_ScreenPin::f_Pin(engine::Vec2 _at, float _scale) {
  m_at = _at;
  m_scale = _scale > 0 ? _scale : 1;
  m_pinned = true;
  f_Apply();
}

void C_ScreenPin::f_Apply() {
  if (!m_pinned) return;
  engine::Transform& t = transform();
  const engine::Camera* cam = engine::Camera::main();
  const float y = cam ? cam->transform().position().y : 0;
  // Sideways the parent is the reference and the camera only stands in for a missing parent; the
  // height comes from the camera alone.
  const float x = t.parent() ? t.parent()->position().x : cam ? cam->transform().position().x : 0;
  const float parentScale = t.parent() ? std::abs(t.parent()->lossyScale().x) : 1.0f;
  // Divides the parent's scale out: a pin of 0.66 under a parent scaled 2 gets local 0.33 and is
  // drawn at 0.66. A parent scale near zero skips the division.
  const float local = parentScale > 1e-4f ? m_scale / parentScale : m_scale;
  t.SetLocalScale({local, local, 1});
  t.SetPosition({x + m_at.x, y + m_at.y, t.position().z});
}
