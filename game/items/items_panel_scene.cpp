/*
 * Builds the adjusting panel and the bin under the salon stage from JSON and connects them to the
 * rest of the game through callbacks. Track and Knob create the objects and at the same time fill
 * the panel's reference slots, while each knob gets a pointer back to the panel. Values absent
 * from the data come from the defaults written beside each read. Order matters: the references are
 * filled first, then the hooks are wired, and the f_Init calls come last because the panel's works
 * through those references.
 */
#include "game/items/items_panel_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/instruments/salon_links.h"
#include "game/items/delete_zone.h"
#include "game/items/items_controller.h"
#include "game/items/items_scaler.h"
#include "game/items/items_scaler_button.h"
#include "game/shell/game_manager.h"
#include "game/shell/scene_data.h"
#include "game/shell/stage_game.h"
#include "game/shell/touch_controller.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

engine::JsonReader kIn("items_panel.json");

// Sorting shared by the sprites of one assembly. Draw adds its own `above` to the order, so with a
// base of 60 a track draws at 60 and its knob at 62.
struct Look {
  std::string layer;
  int order = 0;
};

// `at` is in the parent's local space, so a child of a turned track is turned and shifted along
// with it.
GameObject& Child(engine::Scene& scene, const std::string& name, Transform& parent, Vec3 at) {
  GameObject& go = scene.CreateObject(name, &parent);
  go.transform().SetLocalPosition(at);
  return go;
}

// A sprite from `path` drawn `height` tall (its width follows the picture).
engine::SpriteRenderer& Draw(GameObject& go, const std::string& path, float height, const Look& look,
                             int above) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(path));
  sr.SetSortingLayer(look.layer);
  sr.SetSortingOrder(look.order + above);
  // The aspect ratio comes from the size before the resize: a picture drawn 0.5 by 1 and asked for
  // height 0.22 becomes 0.11 wide. A sprite without height keeps its own size, which also avoids
  // dividing by zero.
  if (const Vec2 drawn = sr.drawnSize(); drawn.y > 0 && height > 0) {
    sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr.SetSize({height * drawn.x / drawn.y, height});
  }
  return sr;
}

// Keys [[t, v], ...] of a straight-segment curve; `fallback` when the list is missing or malformed.
engine::AnimationCurve Curve(const json& obj, const char* key, const engine::AnimationCurve& fallback) {
  const json keys = kIn.List(obj, key);
  std::vector<engine::Keyframe> out;
  for (const json& k : keys) {
    if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) {
      engine::LogWarning("items_panel.json: '", key,
                         "' has a key that is not [time, value]; built-in curve used");
      // One bad key rejects the whole list, since a curve missing a point would silently map the
      // slider to other values.
      return fallback;
    }
    out.push_back({k[0].get<float>(), k[1].get<float>(), engine::Interpolation::Linear});
  }
  // A segment needs two ends, so an empty list or a single key also gives the fallback.
  return out.size() >= 2 ? engine::AnimationCurve(out) : fallback;
}

// Makes one knob of button type T on its track. `turn` is the knob's own local angle, added to the
// track's, and `y` its starting height along the track.
template <class T>
T& Knob(engine::Scene& scene, const std::string& name, Transform& track, const json& data, const Look& look,
        C_ItemsScaler& panel, float turn) {
  GameObject& go = Child(scene, name, track, {0, kIn.Number(data, "y", 0), C_ItemsScalerButton::kDepth});
  // PressOnTouchable looks for this tag; without it a press on a knob would count as a press on
  // the client and close the panel.
  go.SetTag("Input");
  go.transform().SetLocalEulerAngles({0, 0, turn});
  const float size = kIn.Number(data, "size", 0.22f);
  Draw(go, kIn.Text(data, "sprite", ""), size, look, 2);
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  box.SetSize({size, size, 0.1f});
  T& knob = go.AddComponent<T>();
  knob.mt_trans = &go.transform();
  knob.mc_collider = &box;
  knob.c_scaller = &panel;
  return knob;
}

// A slider track: the picture the knob slides along, and the panel's collider over it.
Transform& Track(engine::Scene& scene, const std::string& name, Transform& parent, const json& data,
                 const Look& look, C_ItemsScaler& panel, size_t index, Vec2 at, float turn) {
  // `index` selects the panel's slot, 0 for scale and 1 for turn, and must be the same for picture
  // and collider: PlaceForScreen moves the track through ms_line, and PressedOnLine compares hits
  // with mc_lines.
  GameObject& track = Child(scene, name, parent, {at.x, at.y, 0});
  track.transform().SetLocalEulerAngles({0, 0, turn});
  const Vec2 size = kIn.Pair(data, "size", {0.14f, 0.86f});
  panel.ms_line[index] = &Draw(track, kIn.Text(data, "sprite", ""), size.y, look, 0);
  // The box carries no "Input" tag, so the panel recognises it by identity instead. Its width
  // comes from the data, while the picture's width follows its own proportions.
  auto& box = track.AddComponent<engine::BoxCollider3D>();
  box.SetSize({size.x, size.y, 0.1f});
  panel.mc_lines[index] = &box;
  return track.transform();
}

C_DeleteZone& BuildZone(engine::Scene& scene, Transform& parent, const json& data) {
  const Look look{kIn.Text(data, "sorting_layer", "UI"), static_cast<int>(kIn.Number(data, "order", 250))};
  GameObject& go = Child(scene, "DeleteZone", parent, {0, 0, kIn.Number(data, "depth", -2)});
  // A dragged piece finds the bin by casting a ray for this tag, see C_ItemsMuve::f_Ray.
  go.SetTag(C_DeleteZone::kTag);
  auto& zone = go.AddComponent<C_DeleteZone>();
  // The pictures hang left of the zone's origin, which sits on the screen's right edge.
  const Vec2 size = kIn.Pair(data, "size", {0.34f, 0.44f});
  // Half the width to the left puts the right edge on the origin: with width 0.34 the centre is at
  // -0.17. The collider below uses the same offset, so it must change together with this one.
  GameObject& bg = Child(scene, "Bg", go.transform(), {-size.x / 2, 0, 0});
  zone.ms_bg = &Draw(bg, kIn.Text(data, "bg", "Sprite/ItemsPanel/bin_bg"), size.y, look, 0);
  const Vec2 iconAt = kIn.Pair(data, "icon_at", {-0.15f, 0});
  const float iconSize = kIn.Number(data, "icon_size", 0.3f);
  GameObject& icon = Child(scene, "Icon", go.transform(), {iconAt.x, iconAt.y, 0});
  zone.ms_icon = &Draw(icon, kIn.Text(data, "icon", "Sprite/ItemsPanel/bin_body"), iconSize, look, 1);
  // The lid turns about its hinge at the left end of the rim (on the 32-unit canvas: 6.6 across, 12
  // down), so its picture hangs from that point.
  const Vec2 hinge = kIn.Pair(data, "lid_hinge", {-0.2f, 0.125f}) * iconSize;
  // The hinge offset is a fraction of the icon size: -0.2 and 0.125 at size 0.3 give (-0.06,
  // 0.0375). The lid is moved back by the same amount, so unturned it lies exactly over the body,
  // and turning the hinge object swings it about that point.
  GameObject& lidHinge = Child(scene, "LidHinge", icon.transform(), {hinge.x, hinge.y, -0.001f});
  GameObject& lid = Child(scene, "Lid", lidHinge.transform(), {-hinge.x, -hinge.y, 0});
  zone.ms_lid = &Draw(lid, kIn.Text(data, "lid", "Sprite/ItemsPanel/bin_lid"), iconSize, look, 2);
  auto& box = go.AddComponent<engine::BoxCollider3D>();
  box.SetCenter({-size.x / 2, 0, 0});
  box.SetSize({size.x, size.y, 0.1f});
  return zone;
}

// Each field of a fresh S_Layout serves as its own default, so a shape may list only the values it
// changes.
C_ItemsScaler::S_Layout PanelLayout(const json& layouts, const char* shape) {
  const json& l = kIn.Section(layouts, shape);
  C_ItemsScaler::S_Layout out;
  out.edgeInset = kIn.Number(l, "edge_inset", out.edgeInset);
  out.rotateY = kIn.Number(l, "rotate_y", out.rotateY);
  out.layerAt = kIn.Pair(l, "layer_at", out.layerAt);
  return out;
}

// A press that lands on a touchable piece or knob belongs to it, not to the client under it.
bool PressOnTouchable() {
  // A piece or knob already held settles the question; otherwise the ray is cast here, so a press
  // the touch controller has not taken yet is recognised too.
  if (C_TouchController* touch = C_TouchController::mc_this.get(); touch && touch->c_touch) return true;
  const Vec3 w = C_TouchController::ScreenToWorld(engine::Input::pointerPosition());
  const auto hit = engine::Physics3D::Raycast(w, {0, 0, 1}, C_TouchController::kRayLength);
  return hit && hit->collider && hit->collider->CompareTag("Input");
}

// The callbacks hold engine::Ref and test it before use, so one that fires after the panel or bin
// is gone does nothing. Without an item controller its two hooks are skipped, but the salon and
// client hooks are still set.
void Wire(C_ItemsScaler& panel, C_DeleteZone& zone, C_ItemsController* items) {
  engine::Ref<C_ItemsScaler> p = &panel;
  engine::Ref<C_DeleteZone> z = &zone;
  if (items) {
    items->mDL_initScaller = [p] {
      if (p) p->f_Init();
    };
    items->mDL_activScaller = [p](bool on, C_ItemsMuve* piece) {
      if (p) p->f_Activ(on, piece);
    };
  }
  S_SalonLinks& links = SalonLinks();
  // On a running salon the panel fades out; a salon being set up or put away has no frames to fade in.
  links.f_hideItemsScaler = [p] {
    C_ItemsScaler* panel = p.get();
    if (!panel) return;
    const Transform* parent = panel->transform().parent();
    // f_Activ returns early under an inactive parent and would leave the panel switched on, so in
    // that case f_Init hides it at once.
    if (parent && parent->gameObject().activeInHierarchy()) {
      panel->f_Activ(false, nullptr);
    } else {
      panel->f_Init();
    }
  };
  links.f_initDeleteZone = [z] {
    if (z) z->f_Init();
  };
  C_Character::ms_links.f_closeItemsScaler = [p] {
    if (p && !PressOnTouchable()) p->f_Activ(false, nullptr);
  };
}

}  // namespace

C_ItemsScaler* BuildItemsPanelScene(engine::Scene& scene, C_GameMananger& manager) {
  return BuildItemsPanelScene(scene, manager,
                              ReadSceneData("items_panel.json", "the built-in layout is used"));
}

C_ItemsScaler* BuildItemsPanelScene(engine::Scene& scene, C_GameMananger& manager, const json& data) {
  // The salon is expected at index 2 of the levels. A shorter list or another stage type gives
  // null, and the function then returns before creating anything.
  auto* salon = manager.a_levels.size() > 2 ? dynamic_cast<C_MG_Game*>(manager.a_levels[2]) : nullptr;
  if (!salon) {
    engine::LogError("items panel: no salon stage; worn pieces cannot be adjusted or thrown away");
    return nullptr;
  }
  const json& pd = kIn.Section(data, "panel");
  const Look look{kIn.Text(pd, "sorting_layer", "UI"), static_cast<int>(kIn.Number(pd, "order", 60))};
  GameObject& root = Child(scene, "ItemsPanel", salon->transform(), {0, 0, kIn.Number(pd, "depth", -3)});
  auto& panel = root.AddComponent<C_ItemsScaler>();

  const json& layouts = kIn.Section(data, "layouts");
  panel.m_landscape = PanelLayout(layouts, "landscape");
  panel.m_portrait = PanelLayout(layouts, "portrait");
  const json& sd = kIn.Section(data, "scale");
  // The x of 1.6 is only a start: PlaceForScreen replaces it from the right screen edge. The y
  // from the data stays.
  Transform& scaleTrack = Track(scene, "ScaleTrack", root.transform(), kIn.Section(sd, "track"), look, panel,
                                0, {1.6f, kIn.Number(sd, "y", 0.15f)}, 0);
  auto& scale =
      Knob<C_ItemsScallerButtonScale>(scene, "Scale", scaleTrack, kIn.Section(sd, "button"), look, panel, 0);
  // ac_value and ac_pos are inverses and must be changed together: knob position -0.35 pairs with
  // scale 0.6, 0 with 1.1 and 0.35 with 1.6.
  scale.ac_value = Curve(sd, "value", engine::AnimationCurve::Line(-0.35f, 0.6f, 0.35f, 1.6f));
  scale.ac_pos = Curve(sd, "pos", engine::AnimationCurve::Line(0.6f, -0.35f, 1.6f, 0.35f));
  // The front/back knob sits on its own spot beside the scale track; it keeps its place when shown.
  Transform& layerSpot = Child(scene, "LayerSpot", scaleTrack, {0, 0, 0}).transform();
  // PlaceForScreen moves this spot rather than the knob, so the knob's own local position is left
  // alone.
  panel.mg_layerSpot = &layerSpot.gameObject();
  auto& layer =
      Knob<C_ItemsScallerButtonLayer>(scene, "Layer", layerSpot, kIn.Section(data, "layer"), look, panel, 0);

  // The turn track lies across the screen: turned a quarter clockwise, its local y runs along scene x.
  const json& rd = kIn.Section(data, "rotate");
  const float turn = kIn.Number(rd, "turn", -90);
  Transform& rotateTrack = Track(scene, "RotateTrack", root.transform(), kIn.Section(rd, "track"), look,
                                 panel, 1, {0, 0.84f}, turn);
  // `-turn` cancels the track's angle, -90 + 90 = 0, so the knob's picture stands upright while it
  // slides along the turned track.
  auto& rotate = Knob<C_ItemsScallerButtonRotate>(scene, "Rotate", rotateTrack, kIn.Section(rd, "button"),
                                                  look, panel, -turn);
  // With the built-in turn local +y points right, so the right end, 0.35, gives -45 degrees, a
  // clockwise turn.
  rotate.ac_value = Curve(rd, "value", engine::AnimationCurve::Line(-0.35f, 45, 0.35f, -45));
  rotate.ac_pos = Curve(rd, "pos", engine::AnimationCurve::Line(-45, 0.35f, 45, -0.35f));

  // The order must match C_ItemsScaler::Work, because PlaceButtons hands out scale and turn by
  // index.
  panel.c_button = {&scale, &rotate, &layer};
  // The bin hangs on the salon rather than on the panel, so switching the panel's object off does
  // not take the bin with it.
  C_DeleteZone& zone = BuildZone(scene, salon->transform(), kIn.Section(data, "delete_zone"));
  if (GameObject* tabs = scene.Find(salon->gameObject().name() + "/Salon/Tabs"))
    zone.mg_hideWhileShown = tabs;
  zone.m_yLandscape = kIn.Number(kIn.Section(layouts, "landscape"), "zone_y", zone.m_yLandscape);
  zone.m_yPortrait = kIn.Number(kIn.Section(layouts, "portrait"), "zone_y", zone.m_yPortrait);
  Wire(panel, zone, manager.c_itemsController);
  // Needs the tracks, buttons and layouts set above; it places them for the current screen and
  // leaves the panel inactive.
  panel.f_Init();
  zone.f_Init();
  return &panel;
}
