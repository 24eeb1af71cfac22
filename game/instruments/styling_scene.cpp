/*
 * Assembles the hair tools out of one JSON object. Each builder reads its named part through
 * InstrumentData, lets AddInstrument create the object with its moving child, hangs picture and
 * particles on that child and stores the pointers in the component. The closing calls come after
 * those pointers are set: f_Init, which the dryer's builder leaves out, and then f_Activ(false).
 * BuildStylingInstruments runs all the builders, and f_Get finds a tool by its kind.
 */
#include "game/instruments/styling_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/json_reader.h"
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

// Serves both as the path to read and as the name that the reader puts in its messages.
constexpr const char* kDataPath = "data/instruments_style.json";

// The data file's reader: a mistyped field is logged with its key and the default kept.
engine::JsonReader kIn(kDataPath);

// One instrument's part of the data, with the sorting layer, base order and edge radius that every
// instrument shares.
struct InstrumentData : engine::JsonPart {
  // The layer, order and edge radius come from the top level of the data, everything else from the
  // part called `name`. A missing part is logged once here, and its fields then fall back to their
  // defaults.
  InstrumentData(const json& all, const char* name)
      : engine::JsonPart(kIn.Part(all, name)),
        layer(kIn.Text(all, "sorting_layer", "Default")),
        order(kIn.Int(all, "order", 500)),
        edgeRadius(kIn.Number(all, "edge_radius", 0.02f)) {
    if (!kIn.Has(all, name)) kIn.Fault(name, "an object", "the defaults");
  }

  // A picture's resource path, which the instrument cannot do without.
  std::string Sprite(const char* key) const {
    if (!Has(key)) Fault(key, "a resource path", "no picture");
    return Text(key, "");
  }

  std::string layer;
  int order;
  float edgeRadius;
};

// `order` is relative to the shared base: with the default base of 500, a picture given 1 is drawn
// at 501.
engine::SpriteRenderer& AddPicture(GameObject& host, const InstrumentData& s, const std::string& sprite,
                                   Vec2 at, float scale, int order) {
  GameObject& go = host.scene().CreateObject("Sprite", &host.transform());
  go.transform().SetLocalPosition({at.x, at.y, 0});
  go.transform().SetLocalScale({scale, scale, 1});
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(sprite));
  sr.SetSortingLayer(s.layer);
  sr.SetSortingOrder(s.order + order);
  return sr;
}

// A particle system on its own child at the origin of `host`, playing with its emission off.
engine::ParticleSystem& AddParticles(GameObject& host, const InstrumentData& s, const char* key,
                                     const char* name) {
  GameObject& go = host.scene().CreateObject(name, &host.transform());
  if (!s.Has(key)) s.Fault(key, "a particle effect", "the default effect");
  engine::ParticleSystem& ps = AddParticleEffect(go, s.Section(key), s.layer.c_str());
  // The effect arrives with its own sorting order, which is treated as an offset here: an effect
  // at 2 ends up at 502 over a base of 500.
  ps.SetSortingOrder(s.order + ps.sortingOrder());
  // Emission goes off before Play, so the system runs without releasing a particle until the tool
  // switches emission on.
  ps.settings().emission = false;
  ps.Play();
  return ps;
}

// The instrument's object with its stroke edge, and the moving part under it.
template <class T>
T& AddInstrument(engine::Scene& scene, const InstrumentData& s, const char* name, Transform* parent,
                 const char* movingName, Transform*& moving) {
  GameObject& go = scene.CreateObject(name, parent);
  T& tool = go.template AddComponent<T>();
  // Only component types with an e_dge member get a stroke edge. The test is made at compile time,
  // so a tool without that member still builds and simply has no edge collider.
  if constexpr (requires { tool.e_dge; }) {
    auto& edge = go.template AddComponent<engine::EdgeCollider2D>();
    edge.SetEdgeRadius(s.edgeRadius);
    tool.e_dge = &edge;
  }
  // The moving part is a child, so moving it leaves the instrument's own object and its edge in
  // place. The caller receives it through `moving`.
  moving = &scene.CreateObject(movingName, &go.transform()).transform();
  return tool;
}

// The part that follows the finger and its picture.
GameObject& Moving(Transform* t) {
  return t->gameObject();
}

}  // namespace

json LoadStylingData() {
  // A missing file and a top level that is not an object are treated alike: the error is logged
  // and the builders get an empty object, so they run on defaults.
  std::optional<json> d = engine::Resources::ReadJson(kDataPath);
  if (!d || !d->is_object()) {
    engine::LogError(kDataPath, " is missing or not a JSON object; the instruments use their defaults");
    return json::object();
  }
  return *d;
}

C_Hairbray& BuildHairDryer(engine::Scene& scene, const json& data, Transform* parent) {
  InstrumentData s(data, "hair_dryer");
  Transform* dryer = nullptr;
  C_Hairbray& tool = AddInstrument<C_Hairbray>(scene, s, "HairDryer", parent, "Dryer", dryer);
  dryer->SetLocalPosition({0, 0, s.Number("depth", -0.5f)});
  tool.mt_trans = dryer;
  // The fallback is the value the component was created with, so the default is kept in one place,
  // in the class.
  tool.m_headPoint = s.Pair("head_point", tool.m_headPoint);
  AddPicture(Moving(dryer), s, s.Sprite("sprite"), s.Pair("picture", {0.06f, 0.3f}), 1, 1);
  // The air picture has order 0 and the dryer 1, so the stream is drawn behind the nozzle.
  tool.ms_air = &AddPicture(Moving(dryer), s, s.Sprite("air_sprite"), s.Pair("air", {0, -0.34f}), 1, 0);
  tool.mp_particleHairbray = &AddParticles(Moving(dryer), s, "hot_air", "HotAir");
  tool.f_Activ(false);
  return tool;
}

C_Combo& BuildComb(engine::Scene& scene, const json& data, Transform* parent) {
  InstrumentData s(data, "comb");
  Transform* picture = nullptr;
  C_Combo& tool = AddInstrument<C_Combo>(scene, s, "Comb", parent, "Picture", picture);
  tool.mt_picture = picture;
  AddPicture(Moving(picture), s, s.Sprite("sprite"), s.Pair("picture", {0, 0.06f}), s.Number("scale", 1), 1);
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

// Builds one iron out of a part that all irons share. The lists "forms" and "sprites" are read at
// `index`, while the picture's place and the steam are the same for every iron.
C_HairIron& BuildHairIron(engine::Scene& scene, const json& data, int index, Transform* parent) {
  InstrumentData s(data, "irons");
  Transform* picture = nullptr;
  C_HairIron& tool = AddInstrument<C_HairIron>(scene, s, ("HairIron_" + std::to_string(index)).c_str(),
                                               parent, "Picture", picture);
  tool.mt_trans = picture;
  // This iron's entry of a list that has one for every iron.
  auto at = [&](const char* key) -> json {
    // An index outside the list is logged and gives a JSON null, which the callers below test for.
    const json list = s.List(key);
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[index];
    s.Fault(key, "a list with an entry for every iron", "the iron's own");
    return nullptr;
  };
  const int first = static_cast<int>(E_Instrument::hair_iron_0);
  int form = first + index;
  const json f = at("forms");
  // The form from the data counts only when it is an integer within the iron kinds, from `first`
  // up to but not including first + kHairIronCount. Otherwise index 2 keeps first + 2. A null is
  // not logged again, since the lookup has already done so.
  if (f.is_number_integer() && f.get<int>() >= first && f.get<int>() < first + kHairIronCount) {
    form = f.get<int>();
  } else if (!f.is_null()) {
    s.Fault("forms", engine::Cat("hair iron forms ", first, " .. ", first + kHairIronCount - 1),
            std::to_string(form));
  }
  tool.e_enum = static_cast<E_Instrument>(form);
  const json sprite = at("sprites");
  AddPicture(Moving(picture), s, sprite.is_string() ? sprite.get<std::string>() : "",
             s.Pair("picture", {0, 0.15f}), 1, 1);
  tool.mp_particle = &AddParticles(Moving(picture), s, "steam", "Steam");
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

C_Scissor& BuildScissors(engine::Scene& scene, const json& data, Transform* parent) {
  InstrumentData s(data, "scissors");
  Transform* blades = nullptr;
  C_Scissor& tool = AddInstrument<C_Scissor>(scene, s, "Scissors", parent, "Blades", blades);
  tool.mt_transParticle = blades;
  AddPicture(Moving(blades), s, s.Sprite("sprite"), s.Pair("picture", {0, -0.13f}), 1, 1);

  // The trail sits on the blades, so it draws the path they take.
  auto& trail = Moving(blades).AddComponent<engine::TrailRenderer>();
  const engine::JsonPart ts = s.Part("trail");
  trail.time = ts.Number("time", 0.3f);
  trail.minVertexDistance = ts.Number("min_distance", 0.01f);
  trail.style.startWidth = ts.Number("width", 0.025f);
  trail.style.startColor = ts.Colour("colour", engine::Color::FromHex("#fffaf5"));
  // The tail has the start colour with zero alpha, so the line fades out without changing its hue.
  trail.style.endColor = {trail.style.startColor.r, trail.style.startColor.g, trail.style.startColor.b, 0};
  trail.SetSortingLayer(s.layer);
  // At the base order the trail lies one below the blades' picture.
  trail.SetSortingOrder(s.order);
  tool.mt_trail = &trail;
  tool.mp_particle = &AddParticles(Moving(blades), s, "snippets", "Snippets");
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

C_ShampooGrow& BuildShampooGrow(engine::Scene& scene, const json& data, Transform* parent) {
  InstrumentData s(data, "shampoo_grow");
  Transform* bottle = nullptr;
  C_ShampooGrow& tool = AddInstrument<C_ShampooGrow>(scene, s, "ShampooGrow", parent, "Bottle", bottle);
  tool.mt_transParticle = bottle;
  tool.m_emitterDepth = s.Number("depth", -1);
  AddPicture(Moving(bottle), s, s.Sprite("sprite"), s.Pair("picture", {0, 0.28f}), 1, 1);
  tool.mp_particle = &AddParticles(Moving(bottle), s, "sparkles", "Sparkles");
  tool.f_Init();
  tool.f_Activ(false);
  return tool;
}

S_StylingInstruments BuildStylingInstruments(engine::Scene& scene, const json& data, Transform* parent) {
  S_StylingInstruments all;
  all.dryer = &BuildHairDryer(scene, data, parent);
  all.comb = &BuildComb(scene, data, parent);
  // Iron i goes into place i, the order that f_Get relies on.
  for (int i = 0; i < kHairIronCount; ++i) all.irons[i] = &BuildHairIron(scene, data, i, parent);
  all.scissors = &BuildScissors(scene, data, parent);
  all.shampooGrow = &BuildShampooGrow(scene, data, parent);
  return all;
}

A_Instrument* S_StylingInstruments::f_Get(E_Instrument _kind) const {
  const int first = static_cast<int>(E_Instrument::hair_iron_0);
  const int k = static_cast<int>(_kind);
  // The iron kinds must be consecutive in the enum for this to work: hair_iron_3 gives k - first =
  // 3 and so irons[3]. Tools not built yet come back as null.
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
