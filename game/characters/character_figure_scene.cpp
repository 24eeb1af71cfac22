/*
 * Turns one client's JSON entry into a tree of scene objects with sorted, tinted sprites and the
 * components that recolour and animate them. Build first loads the folder, parts, colours and draw
 * order, since Place, Tint and Order look things up in those members. Place makes one or two
 * sprites from a named part, and BuildEyes regroups iris and pupil so that they move together.
 * Gaps in the data are logged through ClientReader::Missing, and the build goes on with a fallback
 * or without the part.
 */
#include "game/characters/character_figure_scene.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

namespace {

// The draw order of a client entry that gives none.
const std::vector<std::string> kDefaultOrder = {
    "hair_back", "strands:1", "body",  "head",      "eyeshadow", "cheeks",        "freckles",
    "eye_white", "iris",      "pupil", "eyelid",    "lashes",    "lashes_closed", "brow",
    "nose",      "mouth",     "lips",  "strands:0", "fringe",    "hair_tie"};

// Reads one client entry through the engine's reader. The figure needs most fields, so a field that is
// missing or unusable is logged too, once, with the client's name ("'client 3.eyes.left/right'").
class ClientReader {
 public:
  // Keeps a reference to the entry, so the JSON must outlive the reader. An entry that is no
  // object is replaced by the static empty one, and later lookups simply find nothing.
  explicit ClientReader(const json& client) : c_(client.is_object() ? client : kEmpty), in_("client figure") {
    if (!client.is_object()) engine::LogError("client figure: the client entry is not an object");
    in_.LogEachFieldOnce();
    id_ = Int("id", 0);
    label_ = "client " + std::to_string(id_);
  }

  int id() const { return id_; }
  const std::string& label() const { return label_; }

  int Int(const char* key, int fallback) const {
    if (!in_.Has(c_, key)) Missing(key);
    return in_.Int(c_, key, fallback);
  }
  // `field` is the full path for the log, such as "parts.nose.sprite". An absent text comes back
  // empty, which Place takes as nothing to draw.
  std::string Text(const json& obj, const char* key, const std::string& field) const {
    if (!in_.Has(obj, key)) Missing(field);
    return in_.Text(obj, key, "");
  }
  engine::Color Colour(const json& obj, const char* key, const std::string& field,
                       engine::Color fallback = engine::Color::White()) const {
    if (!in_.Has(obj, key)) Missing(field);
    return in_.Colour(obj, key, fallback);
  }
  // Optional: no warning when it is absent.
  std::optional<Vec2> Point(const json& obj, const char* key) const {
    if (!in_.Has(obj, key)) return std::nullopt;
    // Pair gets a value far outside a real position as its fallback, so an entry that is present
    // but unusable comes back as kNone and turns into nullopt, while (0, 0) stays a valid point.
    constexpr Vec2 kNone{1e30f, 1e30f};
    const Vec2 p = in_.Pair(obj, key, kNone);
    return p == kNone ? std::nullopt : std::optional<Vec2>(p);
  }
  // An absent key is not passed to Missing here: callers give a neutral default, such as scale 1,
  // or a value to test for, such as -1 for pupil_travel.
  float Number(const json& obj, const char* key, float fallback) const {
    return in_.Number(obj, key, fallback);
  }
  const json& Object(const json& obj, const char* key, const std::string& field) const {
    if (!in_.Has(obj, key)) Missing(field);
    return in_.Section(obj, key);
  }
  const json& entry() const { return c_; }

  void Missing(const std::string& field) const {
    engine::JsonReader::Scope client(in_, label_);
    in_.Fault(field, "a usable value", "drawn without it");
  }

 private:
  static inline const json kEmpty = json::object();
  const json& c_;
  // Reading leaves the entry as it is; only the reader's own note of what it logged changes.
  mutable engine::JsonReader in_;
  int id_ = 0;
  std::string label_;
};

class FigureBuilder {
 public:
  FigureBuilder(engine::Scene& scene, const json& client, const S_FigureOptions& o)
      : scene_(scene), r_(client), o_(o) {}

  S_FigureBuild Build();

 private:
  struct Placed {
    std::vector<engine::SpriteRenderer*> sprites;  // [0] the only or left one, [1] the right one
  };

  Transform* Child(const std::string& name, Transform* parent, Vec3 pos = {0, 0, 0}) {
    GameObject& go = scene_.CreateObject(name, parent);
    go.transform().SetLocalPosition(pos);
    return &go.transform();
  }
  engine::SpritePtr Sprite(const std::string& path) {
    engine::SpritePtr s = engine::Resources::FindSprite(path);
    if (!s) r_.Missing("sprite " + path);
    return s;
  }
  // Also records the sprite in all_, from which Build fills the salon figure's ms_maskActivSR.
  engine::SpriteRenderer* Draw(GameObject& go, engine::SpritePtr sprite, int order, engine::Color tint,
                               bool flip) {
    auto& sr = go.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    sr.SetSortingLayer(o_.sortingLayer);
    sr.SetSortingOrder(order);
    sr.SetColor(tint);
    sr.SetFlipX(flip);
    all_.push_back(&sr);
    return &sr;
  }
  // Places part `name` (once, or left and right) under `parent`; `parentAt` is where the parent sits in
  // the head's frame, so positions stay those of the data.
  Placed Place(const std::string& name, Transform* parent, Vec2 parentAt = {0, 0},
               const std::string& sprite = {});
  engine::Color Tint(const json& desc, const std::string& field);
  // A layer that the draw order doesn't list gets the base order, level with the back-most layer.
  int Order(const std::string& layer) const {
    auto it = order_.find(layer);
    return it == order_.end() ? o_.sortingOrder : it->second;
  }
  void BuildEyes(Transform* head, C_Character* character);

  engine::Scene& scene_;
  ClientReader r_;
  const S_FigureOptions& o_;
  std::string folder_;
  const json* parts_ = nullptr;
  std::map<std::string, int> order_;
  std::vector<engine::SpriteRenderer*> all_;
  engine::Color hair_ = engine::Color::White();
  std::map<std::string, engine::Color> start_;
};

// An absent or null tint means white, "hair" the client's hair colour, "start:lips" the entry
// "lips" of start_ (the text after the six characters of "start:"), and a "#rrggbb" string its own
// colour. Other values are logged and drawn white.
engine::Color FigureBuilder::Tint(const json& desc, const std::string& field) {
  auto it = desc.find("tint");
  if (it == desc.end() || it->is_null()) return engine::Color::White();
  if (!it->is_string()) {
    r_.Missing(field + ".tint");
    return engine::Color::White();
  }
  const std::string t = it->get<std::string>();
  if (t == "hair") return hair_;
  if (t.rfind("start:", 0) == 0) {
    auto s = start_.find(t.substr(6));
    if (s != start_.end()) return s->second;
    r_.Missing("start_colours." + t.substr(6));
    return engine::Color::White();
  }
  if (t.size() == 7 && t[0] == '#') return engine::Color::FromHex(t.c_str());
  r_.Missing(field + ".tint");
  return engine::Color::White();
}

// Part and sprite are checked before an object is created, so a part that can't be drawn leaves
// nothing in the tree. A sprite passed in is a full resource path that replaces the client's own
// picture; position, scale, angle and tint still come from her part.
FigureBuilder::Placed FigureBuilder::Place(const std::string& name, Transform* parent, Vec2 parentAt,
                                           const std::string& spriteName) {
  Placed out;
  const std::string field = "parts." + name;
  auto it = parts_->find(name);
  if (it == parts_->end() || !it->is_object()) {
    r_.Missing(field);
    return out;
  }
  const json& desc = *it;
  const std::string file = spriteName.empty() ? r_.Text(desc, "sprite", field + ".sprite") : spriteName;
  if (file.empty()) return out;
  engine::SpritePtr sprite = Sprite(spriteName.empty() ? folder_ + "/" + file : file);
  if (!sprite) return out;
  const float scale = r_.Number(desc, "scale", 1);
  const float angle = r_.Number(desc, "angle", 0);
  // Mirroring is on unless the data says exactly false. The contains test comes first because
  // operator[] on a const json needs the key to exist.
  const bool mirror = !desc.contains("mirror") || desc["mirror"] != false;
  const engine::Color tint = Tint(desc, field);
  const int order = Order(name);

  std::vector<std::pair<Vec2, int>> places;  // position, side (1 left or single, -1 right)
  const bool paired = !r_.Point(desc, "position");
  if (auto p = r_.Point(desc, "position")) {
    places.push_back({*p, 1});
  } else {
    // With one side absent the other is still drawn and the gap is logged; with both absent
    // nothing is drawn.
    auto l = r_.Point(desc, "left"), rr = r_.Point(desc, "right");
    if (l) places.push_back({*l, 1});
    if (rr) places.push_back({*rr, -1});
    if (!l || !rr) r_.Missing(field + ".position");
  }
  for (auto [pos, side] : places) {
    const std::string objName = !paired ? name : name + (side > 0 ? "_L" : "_R");
    Transform* t = Child(objName, parent, {pos.x - parentAt.x, pos.y - parentAt.y, 0});
    t->SetLocalScale({scale, scale, 1});
    // With mirroring, an angle of 10 turns the left part by 10 and the right part by -10 degrees
    // and flips the right picture; without it both get 10 and no flip.
    t->SetLocalEulerAngles({0, 0, angle * (mirror ? static_cast<float>(side) : 1.0f)});
    out.sprites.push_back(Draw(t->gameObject(), sprite, order, tint, mirror && side < 0));
  }
  return out;
}

// `character` is null for a standing figure, which gets the same eyes and lash styles but no pupil
// travel and no lens list.
void FigureBuilder::BuildEyes(Transform* head, C_Character* character) {
  const json& eyes = r_.Object(r_.entry(), "eyes", "eyes");
  Transform* eyesRoot = Child("Eyes", head);
  Transform* open = Child("Open", eyesRoot);
  Transform* closed = Child("Closed", eyesRoot);
  auto& hp = head->gameObject().AddComponent<C_CharacterHeadAndPupil>();
  hp.mg_eyesOpen = &open->gameObject();
  hp.mg_eyesClose = &closed->gameObject();

  const Vec2 centre[2] = {r_.Point(eyes, "left").value_or(Vec2(-0.116f, -0.04f)),
                          r_.Point(eyes, "right").value_or(Vec2(0.116f, -0.04f))};
  if (!r_.Point(eyes, "left") || !r_.Point(eyes, "right")) r_.Missing("eyes.left/right");
  if (character) {
    const float travel = r_.Number(eyes, "pupil_travel", -1);
    if (travel >= 0) {
      character->m_pupilTravel = travel;
    } else {
      r_.Missing("eyes.pupil_travel");
    }
  }

  Place("eye_white", open);
  const char* eyeName[2] = {"EyeL", "EyeR"};
  for (int i = 0; i < 2; ++i) {
    // The eye object sits on the eye centre; the pupil moves inside it, at (0, 0) when centred.
    Transform* eye = Child(eyeName[i], open, {centre[i].x, centre[i].y, 0});
    Transform* look = Child("Pupil", eye);
    auto& pupil = look->gameObject().AddComponent<C_Pupil>();
    pupil.mt_trans = &look->gameObject();
    hp.c_pupil[static_cast<size_t>(i)] = &pupil;
  }
  // Iris and pupil are placed on the eye objects, so moving an eye moves both.
  for (const char* part : {"iris", "pupil"}) {
    Placed p = Place(part, open);
    for (size_t i = 0; i < p.sprites.size() && i < 2; ++i) {
      Transform& t = p.sprites[i]->transform();
      // Eyes and Open sit at the head's origin, so this position is still in the head's frame and
      // the eye centre is subtracted: with the centre at (-0.116, -0.04), an iris at (-0.116,
      // -0.03) ends up at (0, 0.01). The offset stays on the sprite, leaving the pupil object
      // itself at (0, 0) when centred.
      const Vec3 at = t.localPosition();
      t.SetParent(&hp.c_pupil[i]->transform(), false);
      t.SetLocalPosition({at.x - centre[i].x, at.y - centre[i].y, 0});
      if (std::string(part) == "iris")
        hp.c_pupil[i]->ms_bg = p.sprites[i];
      else
        hp.c_pupil[i]->ms_pupil = p.sprites[i];
    }
  }

  // Eyelash styles: one object per style, the client's own drawn with her own lashes.
  auto& lashes = head->gameObject().AddComponent<C_Yelashes>();
  lashes.m_startId = std::max(0, r_.Int("lash_style", 0));
  Transform* styles = Child("Lashes", open);
  // The client's own style needs an object even when the given list is shorter: three styles and
  // an own style of 4 give a count of 5, so f_Init finds m_startId.
  const int count = std::max(static_cast<int>(o_.lashStyles.size()), lashes.m_startId + 1);
  for (int s = 0; s < count; ++s) {
    Transform* style = Child("Style_" + std::to_string(s), styles);
    // The range test must stand before the lookups that index the list; in the example above it
    // covers style 3.
    const bool own = s == lashes.m_startId || s >= static_cast<int>(o_.lashStyles.size()) ||
                     o_.lashStyles[static_cast<size_t>(s)].empty();
    Place("lashes", style, {0, 0}, own ? std::string{} : o_.lashStyles[static_cast<size_t>(s)]);
    // The two lists grow together, because f_ChangeYelashes uses the style id as the index into
    // both.
    lashes.mg_yelashes.emplace_back(&style->gameObject());
    lashes.mc_color.push_back(engine::Color::White());
  }
  Place("eyelid", closed);
  // The range refers to a member of the returned temporary, which keeps the whole Placed alive for
  // the loop.
  for (engine::SpriteRenderer* sr : Place("lashes_closed", closed).sprites)
    lashes.ms_yelashesClose.emplace_back(sr);
  lashes.f_Init();
  hp.f_OpenEyes(true);

  if (character) {
    character->c_headAndPupil = &hp;
    character->c_yelashes = &lashes;
    // Lens 0 is her own pupil.
    const auto& own = hp.c_pupil[0] && hp.c_pupil[0]->ms_pupil ? hp.c_pupil[0]->ms_pupil->sprite() : nullptr;
    // Pushed even when null, so that lens n stays at index n. Likewise, of three lens paths with
    // the second not found, indices 1 and 3 hold pictures and 2 is null.
    character->ms_pupilSprite.push_back(own);
    for (const std::string& path : o_.lensSprites) character->ms_pupilSprite.push_back(Sprite(path));
  }
}

// The order of steps matters: colours and sorting orders come before the first Place, the last
// Place before all_ is copied, and controllers, animator and placements before f_Init.
S_FigureBuild FigureBuilder::Build() {
  S_FigureBuild out;
  const int id = r_.id();
  folder_ = r_.Text(r_.entry(), "folder", "folder");
  parts_ = &r_.Object(r_.entry(), "parts", "parts");
  hair_ = r_.Colour(r_.entry(), "hair_colour", "hair_colour");
  const json& start = r_.Object(r_.entry(), "start_colours", "start_colours");
  // An absent colour is stored as white, so the start_ lookups for s_startFace further down find
  // an entry for each key.
  for (const char* key : {"lips", "cheeks", "brows", "eyelids", "iris"})
    start_[key] = r_.Colour(start, key, std::string("start_colours.") + key);

  // Sorting orders from the draw order, back to front.
  std::vector<std::string> order = kDefaultOrder;
  auto d = r_.entry().find("draw_order");
  if (d != r_.entry().end() && d->is_array() && !d->empty()) {
    order.clear();
    for (const json& v : *d)
      if (v.is_string()) order.push_back(v.get<std::string>());
  } else {
    r_.Missing("draw_order");
  }
  // The index in the list gives the order: with a base of 100, the third layer gets 100 + 2 * 10 =
  // 120. A name listed twice keeps its last position.
  for (size_t i = 0; i < order.size(); ++i)
    order_[order[i]] = o_.sortingOrder + static_cast<int>(i) * kFigureOrderStep;
  if (order_.count("body")) order_["body_stand"] = order_["body"];
  // With the default list and a base of 0 this gives 170 and 10: front strands over the lips at
  // 160, back strands behind the body at 20.
  out.m_strandOrder = {Order("strands:0"), Order("strands:1")};

  GameObject& root = scene_.CreateObject("Character_" + std::to_string(id));
  root.AddComponent<engine::Animator>();
  const bool salon = o_.pose == E_FigurePose::salon;
  C_Character* character = salon ? &root.AddComponent<C_Character>() : nullptr;
  // The root carries a single figure component, and `figure` points to it for both poses, so the
  // shared set-up at the end needs no branch.
  A_CharacterAnimation* figure = character ? character : &root.AddComponent<A_CharacterAnimation>();
  out.figure = figure;
  out.character = character;

  Transform* pose = Child("Pose", &root.transform());
  Place(salon ? "body" : "body_stand", pose);
  Transform* head = Child("Head", pose);
  out.head = head;
  Place("hair_back", head);
  Place("head", head);
  Placed shadow = Place("eyeshadow", head);
  Placed cheeks = Place("cheeks", head);
  // Optional parts are tested first, since Place logs a part that is absent.
  if (parts_->contains("freckles")) Place("freckles", head);
  BuildEyes(head, character);
  Placed brows = Place("brow", head);
  Place("nose", head);
  Place("mouth", head);
  Placed lips = Place("lips", head);
  Place("fringe", head);
  if (parts_->contains("hair_tie")) Place("hair_tie", head);
  out.strands = Child("Strands", head);

  if (character) {
    auto& cLips = head->gameObject().AddComponent<C_Lips>();
    for (auto* sr : lips.sprites) cLips.ms_lips.emplace_back(sr);
    auto& cCheek = head->gameObject().AddComponent<C_Cheek>();
    if (!cheeks.sprites.empty()) cCheek.ms_cheek = cheeks.sprites[0];
    auto& cBrow = head->gameObject().AddComponent<C_Brow>();
    if (brows.sprites.size() > 0) cBrow.ms_brow_0 = brows.sprites[0];
    if (brows.sprites.size() > 1) cBrow.ms_brow_1 = brows.sprites[1];
    auto& cLids = head->gameObject().AddComponent<C_Eylids>();
    if (shadow.sprites.size() > 0) cLids.ms_eylids_0 = shadow.sprites[0];
    if (shadow.sprites.size() > 1) cLids.ms_eylids_1 = shadow.sprites[1];
    character->c_lips = &cLips;
    character->c_cheek = &cCheek;
    character->c_brow = &cBrow;
    character->c_eylids = &cLids;
    character->m_idCharacter = id;
    // These are the colours that "start:" tints resolve to. The lash style is clamped as for
    // m_startId, so a negative one means 0 in both places.
    character->s_startFace = {start_["lips"],
                              start_["cheeks"],
                              start_["brows"],
                              start_["eyelids"],
                              start_["iris"],
                              std::max(0, r_.Int("lash_style", 0)),
                              0};
    // Copied after the last Place, so the sprites of hidden lash styles and of the closed eyes are
    // in it too.
    for (auto* sr : all_) character->ms_maskActivSR.emplace_back(sr);
    // Around the seated figure: the head with its hair down to the lap.
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    // Centred 0.4 below the root's origin, the box spans y from -1.15 to 0.35 and x from -0.5 to
    // 0.5.
    box.SetSize({1.0f, 1.5f});
    box.SetOffset({0, -0.4f});
    character->mc_collider = &box;
  }

  const auto& controllers = FigureControllers();
  figure->ma_controller = {o_.shown ? o_.shown : controllers[0], o_.hidden ? o_.hidden : controllers[1]};
  figure->ma_anim = root.GetComponent<engine::Animator>();
  figure->s_setParent.mt_trans = &root;
  for (const S_FigurePlacement& p : o_.placements) figure->s_setParent.Add(p.parent, p.pos, p.scale);
  if (figure->s_setParent.count() > 0) figure->f_SetParent(0);
  figure->f_Init(true);
  return out;
}

}  // namespace

S_FigureBuild BuildCharacterFigure(engine::Scene& scene, const json& client, const S_FigureOptions& options) {
  return FigureBuilder(scene, client, options).Build();
}

// The index is the style number, so gaps stay as empty strings: clients with styles 0 and 2 give
// three entries, the middle one empty. Styles outside 0 to 64 are skipped, which limits the list
// to 65 entries.
std::vector<std::string> LashStyleSprites(const json& clients) {
  std::vector<std::string> out;
  if (!clients.is_array()) return out;
  for (const json& c : clients) {
    if (!c.is_object() || !c.contains("lash_style") || !c["lash_style"].is_number_integer()) continue;
    const int style = c["lash_style"].get<int>();
    if (style < 0 || style > 64) continue;
    if (static_cast<int>(out.size()) <= style) out.resize(static_cast<size_t>(style) + 1);
    const json* sprite = nullptr;
    if (c.contains("parts") && c["parts"].is_object() && c["parts"].contains("lashes") &&
        c["parts"]["lashes"].is_object() && c["parts"]["lashes"].contains("sprite"))
      sprite = &c["parts"]["lashes"]["sprite"];
    // The first client with a usable sprite and folder wins; one without them leaves the style
    // open for a later client.
    if (out[static_cast<size_t>(style)].empty() && sprite && sprite->is_string() && c.contains("folder") &&
        c["folder"].is_string())
      out[static_cast<size_t>(style)] = c["folder"].get<std::string>() + "/" + sprite->get<std::string>();
  }
  return out;
}

// The lambda runs on the first call and its result is kept, so a failed read is not retried and
// figures without controllers of their own share these two.
const std::array<std::shared_ptr<const engine::AnimatorController>, 2>& FigureControllers() {
  static const std::array<std::shared_ptr<const engine::AnimatorController>, 2> controllers = [] {
    std::array<std::shared_ptr<const engine::AnimatorController>, 2> c;
    const std::optional<json> data = engine::Resources::ReadJson("data/figure_anim.json");
    const char* keys[2] = {"shown", "hidden"};
    for (size_t i = 0; i < 2; ++i) {
      std::shared_ptr<engine::AnimatorController> ctrl;
      if (data && data->is_object() && data->contains(keys[i]) && (*data)[keys[i]].is_object()) {
        ctrl = engine::AnimatorController::FromJson((*data)[keys[i]].dump(),
                                                    std::string("data/figure_anim.json:") + keys[i]);
      }
      // A controller that loads but has no states is replaced just like an absent one.
      if (!ctrl || ctrl->states().empty()) {
        engine::LogError("client figure: data/figure_anim.json has no '", keys[i],
                         "' controller; the figure stands still");
        ctrl = std::make_shared<engine::AnimatorController>();
        ctrl->AddState({i == 0 ? "Idle" : "Hidden", nullptr, true});
      }
      c[i] = ctrl;
    }
    return c;
  }();
  return controllers;
}
