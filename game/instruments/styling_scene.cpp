/*
 * Turns the styling data into ready instruments, each a fixed object with a moving child that
 * carries picture and particles. Every builder opens a Section on its part of the json, lets
 * AddInstrument create the object pair, wires the tool's pointers, and ends by deactivating it.
 * Section supplies typed values with defaults, so bad data changes looks and not control flow.
 * BuildStylingInstruments runs all builders under one parent, and f_Get then finds a tool by its
 * kind.
 */
#include "game/instruments/styling_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/particle_data.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr const char* kDataPath = "data/instruments_style.json";

// Reads one instrument's section of the data; every fault names the field and keeps the default.
class Section {
 public:
  // When the section is absent, d_ stays an empty object, so every getter takes its fallback path
  // and no caller needs a check.
  Section(const json& all, const char* name) : all_(all), name_(name) {
    if (all.is_object() && all.contains(name) && all[name].is_object()) {
      d_ = all[name];
    } else {
      engine::LogWarning(kDataPath, ": '", name, "' is missing or not an object; defaults are used");
    }
  }

  // The pointer refers into d_, so it is valid only as long as this Section lives.
  const json* Get(const char* key) const { return d_.contains(key) ? &d_[key] : nullptr; }

  // An absent key quietly gives the fallback; a warning appears only when the key is there with
  // the wrong type.
  float Number(const char* key, float fallback) const {
    const json* v = Get(key);
    if (v && v->is_number()) return v->get<float>();
    if (v) Bad(key, "a number");
    return fallback;
  }
  Vec2 Point(const char* key, Vec2 fallback) const {
    const json* v = Get(key);
    if (v && v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
      return {(*v)[0].get<float>(), (*v)[1].get<float>()};
    if (v) Bad(key, "[x, y]");
    return fallback;
  }
  // Unlike Number and Point, this warns about an absent key too, since there is no fallback path
  // to offer; the caller receives an empty string.
  std::string Text(const char* key) const {
    const json* v = Get(key);
    if (v && v->is_string()) return v->get<std::string>();
    Bad(key, "a resource path");
    return {};
  }
  void Bad(const char* key, const char* what) const {
    engine::LogWarning(kDataPath, ": ", name_, ".", key, " should be ", what, "; the default is used");
  }

  // The sorting layer and base order shared by every instrument.
  std::string Layer() const {
    // Layer, order and edge radius are looked up at the top level of the data, not in the
    // instrument's section, and wrong types fall back without a warning.
    return all_.is_object() && all_.contains("sorting_layer") && all_["sorting_layer"].is_string()
               ? all_["sorting_layer"].get<std::string>()
               : "Default";
  }
  int Order() const {
    return all_.is_object() && all_.contains("order") && all_["order"].is_number_integer()
               ? all_["order"].get<int>()
               : 500;
  }
  float EdgeRadius() const {
    return all_.is_object() && all_.contains("edge_radius") && all_["edge_radius"].is_number()
               ? all_["edge_radius"].get<float>()
               : 0.02f;
  }

 private:
  // A reference, whereas d_ is a copy: the json given to the constructor must outlive the Section.
  const json& all_;
  json d_ = json::object();
  const char* name_;
};

engine::SpriteRenderer& AddPicture(GameObject& host, const Section& s, const std::string& sprite, Vec2 at,
                                   float scale, int order) {
  GameObject& go = host.scene().CreateObject("Sprite", &host.transform());
  go.transform().SetLocalPosition({at.x, at.y, 0});
  go.transform().SetLocalScale({scale, scale, 1});
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(sprite));
  sr.SetSortingLayer(s.Layer());
  // The order is relative to the shared base: with the default 500, an order of 1 gives 501.
  sr.SetSortingOrder(s.Order() + order);
  return sr;
}

// A particle system on its own child at the origin of `host`, playing with its emission off.
engine::ParticleSystem& AddParticles(GameObject& host, const Section& s, const char* key, const char* name) {
  GameObject& go = host.scene().CreateObject(name, &host.transform());
  const json* d = s.Get(key);
  // A missing effect is logged, and the system is then built from an empty object, so the tool's
  // particle pointer is still set.
  if (!d) s.Bad(key, "a particle effect");
  engine::ParticleSystem& ps = AddParticleEffect(go, d ? *d : json::object(), s.Layer().c_str());
  // Shifts the order the effect already has by the shared base: an effect at 3 ends at 503 with
  // the default 500. Repeating the line would add the base twice.
  ps.SetSortingOrder(s.Order() + ps.sortingOrder());
  ps.settings().emission = false;
  ps.Play();
  return ps;
}

// The instrument's object with its stroke edge, and the moving part under it.
template <class T>
T& AddInstrument(engine::Scene& scene, const Section& s, const char* name, Transform* parent,
                 const char* movingName, Transform*& moving) {
  GameObject& go = scene.CreateObject(name, parent);
  T& tool = go.template AddComponent<T>();
  // Decided at compile time: only tool types with an e_dge member get an edge collider, so a type
  // without a stroke edge needs no separate builder.
  if constexpr (requires { tool.e_dge; }) {
    auto& edge = go.template AddComponent<engine::EdgeCollider2D>();
    edge.SetEdgeRadius(s.EdgeRadius());
    tool.e_dge = &edge;
  }
  // Fills the caller's pointer through the reference parameter. The tool's own object holds the
  // edge and stays apart from this child, which carries what is seen.
  moving = &scene.CreateObject(movingName, &go.transform()).transform();
  return tool;
}

// The part that follows the finger and its picture.
GameObject& Moving(Transform* t) {
  return t->gameObject();
}

}  // namespace

json LoadStylingData() {
  // Any failure ends in an empty object, so the builders can still run; each Section then reports
  // its own name as missing.
  std::optional<json> d = engine::Resources::ReadJson(kDataPath);
  if (!d || !d->is_object()) {
    engine::LogError(kDataPath, " is missing or not a JSON object; the instruments use their defaults");
    return json::object();
  }
  return *d;
}

C_Hairbray& BuildHairDryer(engine::Scene& scene, const json& data, Transform* parent) {
  Section s(data, "hair_dryer");
  Transform* dryer = nullptr;
  C_Hairbray& tool = AddInstrument<C_Hairbray>(scene, s, "HairDryer", parent, "Dryer", dryer);
  // The depth is set on the moving part, leaving the tool's own object at its place under the
  // parent.
  dryer->SetLocalPosition({0, 0, s.Number("depth", -0.5f)});
  tool.mt_trans = dryer;
  // The tool's current value is the fallback, so the class default survives when the data has no
  // point.
  tool.m_headPoint = s.Point("head_point", tool.m_headPoint);
  AddPicture(Moving(dryer), s, s.Text("sprite"), s.Point("picture", {0.06f, 0.3f}), 1, 1);
  // Order 0 puts the air stream behind the dryer's picture, which is drawn at 1.
  tool.ms_air = &AddPicture(Moving(dryer), s, s.Text("air_sprite"), s.Point("air", {0, -0.34f}), 1, 0);
  tool.mp_particleHairbray = &AddParticles(Moving(dryer), s, "hot_air", "HotAir");
  tool.f_Activ(false);
  return tool;
}

C_Combo& BuildComb(engine::Scene& scene, const json& data, Transform* parent) {
  Section s(data, "comb");
  Transform* picture = nullptr;
  C_Combo& tool = AddInstrument<C_Combo>(scene, s, "Comb", parent, "Picture", picture);
  tool.mt_picture = picture;
  AddPicture(Moving(picture), s, s.Text("sprite"), s.Point("picture", {0, 0.06f}), s.Number("scale", 1), 1);
  // Runs once the picture is attached and before the tool is deactivated; the irons, scissors and
  // shampoo keep the same order.
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

C_HairIron& BuildHairIron(engine::Scene& scene, const json& data, int index, Transform* parent) {
  Section s(data, "irons");
  Transform* picture = nullptr;
  C_HairIron& tool = AddInstrument<C_HairIron>(scene, s, ("HairIron_" + std::to_string(index)).c_str(),
                                               parent, "Picture", picture);
  tool.mt_trans = picture;
  // Picks this iron's entry from a per-iron list. A list that is missing or too short is logged
  // and gives null, and the caller then uses its default.
  auto at = [&](const char* key) -> const json* {
    const json* list = s.Get(key);
    if (list && list->is_array() && index >= 0 && static_cast<size_t>(index) < list->size())
      return &(*list)[index];
    s.Bad(key, "a list with an entry for every iron");
    return nullptr;
  };
  const int first = static_cast<int>(E_Instrument::hair_iron_0);
  // Starts from the iron's own index, and a listed form replaces it only inside the iron range.
  // With forms 8 to 12, iron 2 begins as 10; a listed 9 makes it 9, while 13 is logged and leaves
  // 10.
  int form = first + index;
  if (const json* f = at("forms")) {
    if (f->is_number_integer() && f->get<int>() >= first && f->get<int>() < first + kHairIronCount) {
      form = f->get<int>();
    } else {
      s.Bad("forms", "hair iron forms 8 .. 12");
    }
  }
  tool.e_enum = static_cast<E_Instrument>(form);
  const json* sprite = at("sprites");
  AddPicture(Moving(picture), s, sprite && sprite->is_string() ? sprite->get<std::string>() : "",
             s.Point("picture", {0, 0.15f}), 1, 1);
  tool.mp_particle = &AddParticles(Moving(picture), s, "steam", "Steam");
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

C_Scissor& BuildScissors(engine::Scene& scene, const json& data, Transform* parent) {
  Section s(data, "scissors");
  Transform* blades = nullptr;
  C_Scissor& tool = AddInstrument<C_Scissor>(scene, s, "Scissors", parent, "Blades", blades);
  tool.mt_transParticle = blades;
  AddPicture(Moving(blades), s, s.Text("sprite"), s.Point("picture", {0, -0.13f}), 1, 1);

  auto& trail = Moving(blades).AddComponent<engine::TrailRenderer>();
  const json* t = s.Get("trail");
  // Wraps the trail object under its own name so that a second Section can read it with the same
  // checks. Without a trail the wrapper is empty, which logs a warning and leaves the defaults
  // below.
  const json trailData = t && t->is_object() ? json{{"trail", *t}} : json::object();
  Section ts(trailData, "trail");
  trail.time = ts.Number("time", 0.3f);
  trail.minVertexDistance = ts.Number("min_distance", 0.01f);
  trail.style.startWidth = ts.Number("width", 0.025f);
  const json* colour = ts.Get("colour");
  trail.style.startColor =
      engine::Color::FromHex(colour && colour->is_string() ? colour->get<std::string>().c_str() : "#fffaf5");
  // The end keeps the start colour with alpha 0, so the trail fades out instead of changing hue.
  trail.style.endColor = {trail.style.startColor.r, trail.style.startColor.g, trail.style.startColor.b, 0};
  // Taken from s and not ts: ts sees only the wrapper, which has no top-level settings, so it
  // would answer "Default" and 500 whatever the data says.
  trail.SetSortingLayer(s.Layer());
  trail.SetSortingOrder(s.Order());
  tool.mt_trail = &trail;
  tool.mp_particle = &AddParticles(Moving(blades), s, "snippets", "Snippets");
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

C_ShampooGrow& BuildShampooGrow(engine::Scene& scene, const json& data, Transform* parent) {
  Section s(data, "shampoo_grow");
  Transform* bottle = nullptr;
  C_ShampooGrow& tool = AddInstrument<C_ShampooGrow>(scene, s, "ShampooGrow", parent, "Bottle", bottle);
  tool.mt_transParticle = bottle;
  // Handed to the tool as a value; the bottle's transform is not moved here.
  tool.m_emitterDepth = s.Number("depth", -1);
  AddPicture(Moving(bottle), s, s.Text("sprite"), s.Point("picture", {0, 0.28f}), 1, 1);
  tool.mp_particle = &AddParticles(Moving(bottle), s, "sparkles", "Sparkles");
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

S_StylingInstruments BuildStylingInstruments(engine::Scene& scene, const json& data, Transform* parent) {
  S_StylingInstruments all;
  all.dryer = &BuildHairDryer(scene, data, parent);
  all.comb = &BuildComb(scene, data, parent);
  // The position in the array is the index given to the builder, which f_Get relies on.
  for (int i = 0; i < kHairIronCount; ++i) all.irons[i] = &BuildHairIron(scene, data, i, parent);
  all.scissors = &BuildScissors(scene, data, parent);
  all.shampooGrow = &BuildShampooGrow(scene, data, parent);
  return all;
}

A_Instrument* S_StylingInstruments::f_Get(E_Instrument _kind) const {
  const int first = static_cast<int>(E_Instrument::hair_iron_0);
  const int k = static_cast<int>(_kind);
  // Iron kinds are consecutive, so the distance from hair_iron_0 is the array index: hair_iron_3
  // gives irons[3]. The range test keeps other kinds away from the array.
  if (k >= first && k < first + kHairIronCount) return irons[k - first];
  switch (_kind) {
    case E_Instrument::hairdryer:
      return dryer;
    case E_Instrument::combo:
      return comb;
    case E_Instrument::scissors:
      return scissors;
    case E_Instrument::shampoo_grow:
      return shampooGrow;
    default:
      return nullptr;
  }
}
