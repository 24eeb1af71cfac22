/*
 * Takes a snapshot of the screen as world-space boxes for the layout check. Touch controls are
 * found through their physics colliders and the client's pieces through their sprites, and each
 * becomes an item that carries the names and allowed overlaps of its whole parent chain. The face
 * is the union of the sprites drawn for eyes, brows and lips, and is given only while the salon is
 * the stage in use. Without a main camera the result stays empty, since there is no screen to
 * measure against.
 */
#include "game/shell/layout_scene.h"

#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/instruments/instrument_controller.h"
#include "game/items/items_mover.h"
#include "game/shell/banner_strip.h"
#include "game/shell/game_manager.h"
#include "game/shell/layout_exempt.h"
#include "game/shell/stage_game.h"
#include "game/shell/touch.h"

namespace {

// Builds the path from the leaf upwards by putting each parent in front, so a Frame under Panel
// under UI reads "UI/Panel/Frame".
std::string PathOf(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// The walk starts at the object itself, so names holds its own name first and the root's last.
// Allowed names are gathered at every level, which is how one C_IntendedOverlap on a parent covers
// all the controls below it.
S_LayoutItem ItemOf(const engine::GameObject& go, const engine::RectF& box, bool worn) {
  S_LayoutItem item{PathOf(go), box, worn, true, {}, {}};
  for (const engine::Transform* t = &go.transform(); t; t = t->parent()) {
    const engine::GameObject& o = t->gameObject();
    item.names.push_back(o.name());
    if (const auto* exempt = o.GetComponent<C_IntendedOverlap>())
      item.allowed.insert(item.allowed.end(), exempt->ml_names.begin(), exempt->ml_names.end());
  }
  return item;
}

// The collider's face towards the viewer, as a world box; nothing for a collider without area.
std::optional<engine::RectF> BoxOf(const engine::Collider3D& c) {
  const engine::Transform& t = c.transform();
  std::vector<engine::Vec2> corners;
  if (const auto* box = dynamic_cast<const engine::BoxCollider3D*>(&c)) {
    const engine::Vec3 m = box->center(), h = box->size() * 0.5f;
    // The corners are transformed one by one because the object may be turned or scaled; the box
    // around them is then upright in world space. A 0.26 square at x = 1, unscaled, spans x 0.87
    // to 1.13.
    for (const float sx : {-1.0f, 1.0f})
      for (const float sy : {-1.0f, 1.0f}) {
        const engine::Vec3 w = t.TransformPoint({m.x + sx * h.x, m.y + sy * h.y, m.z});
        corners.push_back({w.x, w.y});
      }
  } else if (const auto* mesh = dynamic_cast<const engine::MeshCollider3D*>(&c)) {
    for (const engine::MeshVertex& v : mesh->mesh().vertices) {
      const engine::Vec3 w = t.TransformPoint(v.position);
      corners.push_back({w.x, w.y});
    }
  }
  if (corners.empty()) return std::nullopt;
  const engine::RectF r = engine::RectF::Around(corners);
  // Written as a negated test so that a NaN size is turned away along with zero and negative ones.
  if (!(r.width > 0) || !(r.height > 0)) return std::nullopt;
  return r;
}

// Widens the box to take in r. Spans of x 0 to 1 and x 2 to 3 give 0 to 3, gap included. A box
// without area is skipped, or its position alone would stretch the result.
void Grow(std::optional<engine::RectF>& into, const engine::RectF& r) {
  if (!(r.width > 0) || !(r.height > 0)) return;
  if (!into) {
    into = r;
    return;
  }
  const std::array<engine::Vec2, 4> corners{engine::Vec2{into->x, into->y},
                                            engine::Vec2{into->xMax(), into->yMax()}, engine::Vec2{r.x, r.y},
                                            engine::Vec2{r.xMax(), r.yMax()}};
  into = engine::RectF::Around(corners);
}

// Counts just what is drawn now: the object must be active in the hierarchy, and each renderer
// enabled with a sprite set.
void GrowBy(std::optional<engine::RectF>& into, const engine::GameObject* go) {
  if (!go || !go->activeInHierarchy()) return;
  for (const engine::SpriteRenderer* sr : go->GetComponentsInChildren<engine::SpriteRenderer>())
    if (sr->isActiveAndEnabled() && sr->sprite()) Grow(into, sr->bounds());
}

// Her eyes, brows and lips while she sits in the salon.
std::optional<engine::RectF> FaceOf(const C_Character& client) {
  std::optional<engine::RectF> face;
  // Open and closed eyes are both offered; GrowBy drops whichever object is inactive.
  if (const C_CharacterHeadAndPupil* eyes = client.c_headAndPupil.get()) {
    GrowBy(face, eyes->mg_eyesOpen.get());
    GrowBy(face, eyes->mg_eyesClose.get());
  }
  if (const C_Brow* brow = client.c_brow.get())
    for (const SpriteRef& s : {brow->ms_brow_0, brow->ms_brow_1})
      if (s) GrowBy(face, &s->gameObject());
  if (const C_Lips* lips = client.c_lips.get())
    for (const SpriteRef& s : lips->ms_lips)
      if (s) GrowBy(face, &s->gameObject());
  return face;
}

// The salon object being active is not enough: the manager must also hold it as the used level.
bool SalonInUse() {
  const C_GameMananger* manager = C_GameMananger::mc_this.get();
  const C_MG_Game* salon = C_MG_Game::mc_this.get();
  return manager && salon && manager->a_usedLevel == salon && salon->gameObject().activeInHierarchy();
}

}  // namespace

S_LayoutScene f_GatherLayout(const engine::Scene& _scene) {
  S_LayoutScene out;
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return out;
  out.screen = cam->VisibleWorldRect();
  out.banner = f_BannerStrip();
  if (SalonInUse())
    if (const C_Character* client = C_InstrumentController::f_UsedCharacter();
        client && client->gameObject().activeInHierarchy())
      if (std::optional<engine::RectF> face = FaceOf(*client)) {
        out.faceShown = true;
        out.face = *face;
      }
  for (const engine::Collider3D* c : engine::Physics3D::colliders()) {
    const engine::GameObject& go = c->gameObject();
    if (!c->isActiveAndEnabled() || !(go.CompareTag("Player") || go.CompareTag("Input"))) continue;
    const C_Touch* touch = go.GetComponent<C_Touch>();
    // A worn piece also has a C_Touch, so without this test it could be listed twice, once by
    // collider and once by sprite.
    if (!touch || dynamic_cast<const C_ItemsMuve*>(touch)) continue;  // pieces come below, as drawn
    if (std::optional<engine::RectF> box = BoxOf(*c)) out.items.push_back(ItemOf(go, *box, false));
  }
  for (const C_ItemsMuve* piece : _scene.FindObjectsOfType<C_ItemsMuve>()) {
    const auto* sr = piece->GetComponent<engine::SpriteRenderer>();
    if (!sr || !sr->isActiveAndEnabled() || !sr->sprite()) continue;
    S_LayoutItem item = ItemOf(piece->gameObject(), sr->bounds(), true);
    // A piece that is drawn stays in the list even when its collider is missing or off; it is just
    // marked as not touchable.
    item.touchable = piece->mc_collider && piece->mc_collider->isActiveAndEnabled();
    out.items.push_back(std::move(item));
  }
  return out;
}
