/*
 * Assembles the washing instruments as object trees from one JSON document, with a built-in
 * default beside each value read. Each builder creates its objects, adds the components, wires the
 * pointers between them and only then calls f_Init or f_Activ, which work on those pointers. The
 * bubble pool ties two builders together: BuildBubbles fills it and BuildShampoo gives it its foam
 * effect. BuildWashing runs all the builders in that order and collects the results.
 */
#include "game/instruments/washing_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/particle_data.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

constexpr const char* kFile = "data/instruments_wash.json";

// The data file's reader: a mistyped field is logged with its key and the default kept.
engine::JsonReader kIn(kFile);

// A vector picture with its pivot at `pivot` (0..1 from the bottom-left); the placeholder when missing.
engine::SpritePtr Picture(const std::string& path, Vec2 pivot) {
  // A missing file and a text that FromSvg cannot turn into a sprite both end at the logged
  // placeholder, so callers need no check of their own.
  if (std::optional<std::string> svg = engine::Resources::ReadText(path + ".svg"))
    if (engine::SpritePtr s = engine::Sprite::FromSvg(*svg, path, pivot)) return s;
  engine::LogWarning(kFile, ": no picture '", path, "'");
  return engine::Resources::Placeholder();
}

// The sorting layer every washing picture and effect draws on.
std::string LayerOf(const json& data) {
  return kIn.Text(data, "layer", "Default");
}

GameObject& Child(engine::Scene& scene, const char* name, engine::Transform* parent, Vec3 local = {0, 0, 0}) {
  GameObject& go = scene.CreateObject(name, parent);
  // The position is relative to the parent, so a child left at the default sits exactly on its
  // parent's point.
  go.transform().SetLocalPosition(local);
  return go;
}

engine::SpriteRenderer& Draw(GameObject& go, engine::SpritePtr sprite, const std::string& layer, int order) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>(std::move(sprite));
  sr.SetSortingLayer(layer);
  sr.SetSortingOrder(order);
  return sr;
}

}  // namespace

json LoadWashingData() {
  std::optional<json> data = engine::Resources::ReadJson(kFile);
  // Valid JSON of another kind, such as a top-level array, is refused too, because the builders
  // look up named sections. The empty object has none of them, which leaves every builder on its
  // defaults.
  if (!data || !data->is_object()) {
    engine::LogWarning(kFile, ": missing or not a JSON object; the washing instruments use their defaults");
    return json::object();
  }
  return *data;
}

C_BubleController& BuildBubbles(engine::Scene& scene, const json& data, engine::Transform* parent) {
  const engine::JsonPart d = kIn.Part(data, "bubbles");
  const std::string layer = LayerOf(data);
  // The cast drops the fraction and the maximum keeps at least one bubble: 12.9 gives 12, and 0 or
  // -5 gives 1.
  const int count = std::max(1, static_cast<int>(d.Number("pool", 40)));
  const float radius = d.Number("radius", 0.06f);
  const int order = static_cast<int>(d.Number("order", 45));
  // The depth is set once on the root; the bubbles are created at local z 0 and take it from
  // there.
  GameObject& root = Child(scene, "Bubbles", parent, {0, 0, d.Number("depth", -2)});
  auto& pool = root.AddComponent<C_BubleController>();
  // Every bubble starts with the first picture of this list, so the list has to be filled before
  // the loop below.
  for (const std::string& path : d.Texts("sprites", {"Sprite/Instrument/Wash/bubble_0"}))
    pool.ms_bubleSprite.push_back(Picture(path, {0.5f, 0.5f}));
  for (int i = 0; i < count; ++i) {
    GameObject& b = Child(scene, ("Bubble_" + std::to_string(i)).c_str(), &root.transform());
    // The instruments test this tag before they ask for the C_Buble component; without it a touch
    // would pass the bubble by.
    b.SetTag("Bubble");
    // The renderer and the C_Buble are each appended once per pass, so index i means the same
    // bubble in both lists. Keep the two in step when changing this loop.
    pool.ms_bubleSpriteRenderer.push_back(&Draw(b, pool.ms_bubleSprite.front(), layer, order));
    b.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    pool.c_buble.push_back(&b.AddComponent<C_Buble>());
  }
  // Runs after the loop, when the lists are complete.
  pool.f_Init();
  return pool;
}

C_Shampoo& BuildShampoo(engine::Scene& scene, const json& data, C_BubleController& pool,
                        engine::Transform* parent) {
  const engine::JsonPart d = kIn.Part(data, "shampoo");
  const std::string layer = LayerOf(data);
  const Vec2 start = d.Pair("start", {0.6f, -0.4f});
  GameObject& bottle = Child(scene, "Shampoo", parent, {start.x, start.y, d.Number("depth", -3)});
  // The pivot is a fraction of the picture from its bottom-left corner: (0.88, 0.08) puts the
  // object's point near the lower right, where the nozzle is. A new picture with the nozzle
  // elsewhere needs another pivot, or the foam leaves from the wrong place.
  Draw(bottle, Picture(d.Text("sprite", "Sprite/Instrument/Wash/shampoo"), d.Pair("pivot", {0.88f, 0.08f})),
       layer, static_cast<int>(d.Number("order", 320)));
  auto& shampoo = bottle.AddComponent<C_Shampoo>();
  shampoo.c_bubleController = &pool;
  // The foam pours from the nozzle, which is the bottle's own point: it stays where it fell.
  GameObject& foam = Child(scene, "Foam", &bottle.transform());
  pool.mp_particle = &AddParticleEffect(foam, d.Section("foam"), layer.c_str());
  pool.f_Init();
  shampoo.f_Activ(false);
  return shampoo;
}

// The rig holds the head, the hose end, the outlet and two target points as siblings, so moving
// one does not drag the others along.
C_Shower& BuildShower(engine::Scene& scene, const json& data, C_ShowerMuve** mover,
                      engine::Transform* parent) {
  const engine::JsonPart d = kIn.Part(data, "shower");
  const std::string layer = LayerOf(data);
  const float depth = d.Number("depth", -3);
  const int order = static_cast<int>(d.Number("order", 320));
  const Vec2 start = d.Pair("start", {0.35f, 0.5f});
  const Vec2 off = d.Pair("off", {0.35f, 2.6f});

  GameObject& rig = Child(scene, "Shower", parent);
  // The head is created at the off point, the same coordinates TargetOff gets below, so it begins
  // where the shower rests when away.
  GameObject& head = Child(scene, "ShowerHead", &rig.transform(), {off.x, off.y, depth});
  // The picture sits a little below the head's point, so the hose's end hides behind the bell and the
  // water leaves from the bell's face.
  const Vec2 pictureAt = d.Pair("head_offset", {0, -0.09f});
  GameObject& picture = Child(scene, "Picture", &head.transform(), {pictureAt.x, pictureAt.y, 0});
  Draw(picture,
       Picture(d.Text("head", "Sprite/Instrument/Wash/shower_head"), d.Pair("head_pivot", {0.5f, 0.5f})),
       layer, order);
  GameObject& hoseEnd = Child(scene, "HoseEnd", &rig.transform());
  // The pivot (0.5, 1) holds the hose by its top middle. It draws one step below the head, 319
  // against 320 by default, so the head covers its end.
  auto& hose = Draw(hoseEnd, Picture(d.Text("hose", "Sprite/Instrument/Wash/shower_hose"), {0.5f, 1.0f}),
                    layer, order - 1);
  hose.SetDrawMode(engine::SpriteDrawMode::Sliced);
  // Water, steam and the trigger box are all children of the outlet, so moving this one transform
  // carries the whole jet.
  GameObject& outlet = Child(scene, "Outlet", &rig.transform());
  GameObject& waterFx = Child(scene, "Water", &outlet.transform());
  GameObject& steamFx = Child(scene, "Steam", &outlet.transform());
  GameObject& water = Child(scene, "WaterTrigger", &outlet.transform());
  auto& box = water.AddComponent<engine::BoxCollider2D>();
  const Vec2 size = d.Pair("water_box", {0.24f, 0.7f});
  box.SetSize(size);
  // Half the height downward puts the box's top edge at the outlet: with the default height 0.7
  // the offset is -0.35 and the box reaches from 0 to -0.7.
  box.SetOffset({0, -size.y / 2});
  water.AddComponent<C_ShowerDetect>();
  GameObject& targetStart = Child(scene, "TargetStart", &rig.transform(), {start.x, start.y, depth});
  GameObject& targetOff = Child(scene, "TargetOff", &rig.transform(), {off.x, off.y, depth});

  auto& shower = head.AddComponent<C_Shower>();
  // This is the outlet, not the head: the C_Shower component itself sits on the head.
  shower.mt_shower = &outlet.transform();
  shower.mt_showerHose = &hoseEnd.transform();
  shower.mt_targetStart = &targetStart.transform();
  shower.mt_targetOff = &targetOff.transform();
  // Scaling goes to the picture child, which leaves the head's own transform unscaled.
  shower.mt_showerScale = &picture.transform();
  shower.mc_collider2D = &box;
  shower.ms_spriteRenderer = &hose;
  shower.mp_particle = &AddParticleEffect(waterFx, d.Section("water"), layer.c_str());
  shower.mp_particleSteam = &AddParticleEffect(steamFx, d.Section("steam"), layer.c_str());
  // Called only once every pointer above is set.
  shower.f_Init();

  // The mover hangs under the parent, outside the rig, so switching it is separate from the rig's
  // own objects.
  GameObject& moverObject = Child(scene, "ShowerMuve", parent);
  auto& showerMover = moverObject.AddComponent<C_ShowerMuve>();
  showerMover.c_shower = &shower;
  showerMover.f_Activ(false);
  if (mover) *mover = &showerMover;
  return shower;
}

C_Towel& BuildTowel(engine::Scene& scene, const json& data, engine::Transform* parent) {
  const engine::JsonPart d = kIn.Part(data, "towel");
  const std::string layer = LayerOf(data);
  const Vec2 start = d.Pair("start", {0.6f, -0.4f});
  // The root stays in place while f_Muve moves only the cloth, so the stroke edge on the root is
  // not carried along with the picture.
  GameObject& root = Child(scene, "Towel", parent);
  auto& edge = root.AddComponent<engine::EdgeCollider2D>();
  edge.SetEdgeRadius(d.Number("edge_radius", 0.03f));
  GameObject& cloth = Child(scene, "Cloth", &root.transform(), {start.x, start.y, d.Number("depth", -3)});
  Draw(cloth, Picture(d.Text("sprite", "Sprite/Instrument/Wash/towel"), d.Pair("pivot", {0.5f, 0.5f})), layer,
       static_cast<int>(d.Number("order", 320)));
  auto& towel = root.AddComponent<C_Towel>();
  // The edge and the trail must be set before f_Activ below, which passes the edge to the stroke
  // and switches the trail off.
  towel.e_dge = &edge;
  towel.mt_trans = &cloth.transform();
  // The fluff falls from the towel's hem.
  GameObject& trail = Child(scene, "Trail", &cloth.transform(), {0, -0.12f, 0});
  towel.mp_trail = &AddParticleEffect(trail, d.Section("trail"), layer.c_str());
  towel.mp_trail->settings().emission = false;
  towel.f_Activ(false);
  return towel;
}

// The pool comes first because BuildShampoo stores its address and adds the foam to it. The
// returned pointers refer to components on scene objects and do not own them.
S_WashingBuild BuildWashing(engine::Scene& scene, const json& data, engine::Transform* parent) {
  S_WashingBuild b;
  b.bubbles = &BuildBubbles(scene, data, parent);
  b.shampoo = &BuildShampoo(scene, data, *b.bubbles, parent);
  b.shower = &BuildShower(scene, data, &b.showerMover, parent);
  b.towel = &BuildTowel(scene, data, parent);
  return b;
}
