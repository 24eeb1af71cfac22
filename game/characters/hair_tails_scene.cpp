/*
 * Reads the extension list into plain data, then builds the game objects from it.
 * LoadHairTailsData parses both files and HairTailsDataFrom checks the values, falling back to
 * defaults with the help of Triple, ReadPiece and TailPictures. BuildHairTails consumes that data:
 * it creates one group per extension with its pieces below, wires each piece to its S_Tail for
 * pictures, and finally connects the part to the hair controller and the salon's links.
 */
#include "game/characters/hair_tails_scene.h"

#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/hair_data.h"
#include "game/characters/hair_tail.h"
#include "game/instruments/salon_links.h"
#include "game/shell/scene_data.h"

using engine::Vec2;
using engine::Vec3;
using json = RecordJson;

namespace {

// The order is that of hair_iron_0 to hair_iron_4, because TailPictures uses the position as the
// form's index.
const std::vector<std::string> kForms = {"straight", "wavy", "curly", "zigzag", "spiral"};

// All or nothing: [1, 2] or an array holding a string gives nullopt, so the caller can keep its
// default instead of a half-read point.
std::optional<Vec3> Triple(const json& v) {
  if (!v.is_array() || v.size() != 3) return std::nullopt;
  for (const json& n : v)
    if (!n.is_number() || !std::isfinite(n.get<float>())) return std::nullopt;
  return Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// The picture files of every form; a missing one is logged and drawn as the placeholder.
std::array<S_TailPictures, kHairIronCount> TailPictures(const std::string& base,
                                                        const std::vector<std::string>& forms) {
  std::array<S_TailPictures, kHairIronCount> out;
  for (size_t f = 0; f < out.size(); ++f) {
    S_TailPictures& p = out[f];
    // A folder and art of "Tail/bun" with the form "wavy" read Tail/bun_wavy.svg and
    // Tail/bun_wavy_wet.svg.
    p.m_name = engine::Cat(base, "_", f < forms.size() ? forms[f] : kForms[f]);
    p.m_dry = engine::Resources::ReadText(p.m_name + ".svg");
    p.m_wet = engine::Resources::ReadText(p.m_name + "_wet.svg");
    if (!p.m_dry || !p.m_wet)
      engine::LogWarning("hair extensions: ", p.m_name, " has no picture; drawn as the placeholder");
  }
  return out;
}

// Each field falls back on its own, so one bad value does not cost the piece its other settings.
S_HairTailPieceData ReadPiece(const json& p, engine::JsonReader& in, const std::string& where) {
  S_HairTailPieceData piece;
  if (!p.is_object()) {
    engine::LogWarning(where, ": not an object; a default piece");
    return piece;
  }
  if (p.contains("at")) {
    if (auto at = Triple(p["at"]))
      piece.m_at = *at;
    else
      engine::LogWarning(where, ".at: expected [x, y, z]");
  }
  if (p.contains("at_client") && p["at_client"].is_object()) {
    for (auto it = p["at_client"].begin(); it != p["at_client"].end(); ++it) {
      char* end = nullptr;
      // JSON keys are text, so the client id is parsed here. The end pointer must reach the end of
      // the key: "12" is client 12, while "12a" and "-1" are skipped and the remaining clients are
      // still read.
      const long id = std::strtol(it.key().c_str(), &end, 10);
      std::optional<Vec3> at = Triple(it.value());
      if (!end || *end != '\0' || id < 0 || !at) {
        engine::LogWarning(where, ".at_client.", it.key(), ": expected a client id and [x, y, z]");
        continue;
      }
      piece.md_atClient[static_cast<int>(id)] = *at;
    }
  }
  piece.m_size = in.Pair(p, "size", piece.m_size);
  // The sign is dropped because f_TiltFrom clamps between -m_maxRotate and m_maxRotate, and
  // std::clamp needs the lower bound first.
  piece.m_maxRotate = std::abs(in.Number(p, "max_rotate", piece.m_maxRotate));
  Vec2 range = in.Pair(p, "min_max_scale", piece.m_minMaxScale);
  // The pair is taken whole or not at all, which keeps the bounds in order for the clamp in
  // f_Sane. [1.4, 0.6] is refused and the default range stays.
  if (range.x > 0 && range.y >= range.x)
    piece.m_minMaxScale = range;
  else
    engine::LogWarning(where, ".min_max_scale: expected 0 < min <= max");
  if (p.contains("back") && p["back"].is_boolean()) piece.m_back = p["back"].get<bool>();
  if (p.contains("mirror") && p["mirror"].is_boolean()) piece.m_mirror = p["mirror"].get<bool>();
  return piece;
}

}  // namespace

S_HairTailsData HairTailsDataFrom(const json& tails, std::string_view source, const json& gradients) {
  S_HairTailsData data;
  const std::string file(source);
  engine::JsonReader in(file.c_str());
  data.ml_gradients = ReadGradients(gradients);
  const std::string folder = in.Text(tails, "folder", "Sprite/Character/Tail");
  std::vector<std::string> forms = kForms;
  json formList = in.List(tails, "forms");
  // The count must match before any name is used; after that, an entry that is not a string keeps
  // the standard name of its position.
  if (formList.size() == kForms.size()) {
    for (size_t i = 0; i < forms.size(); ++i)
      if (formList[i].is_string()) forms[i] = formList[i].get<std::string>();
  } else if (!formList.empty()) {
    engine::LogWarning(source, ": 'forms' needs one name per iron; the standard names are used");
  }
  json list = in.List(tails, "tails");
  // An extension's index is its place among those kept, not in the file: if tails[1] has no
  // pieces, tails[2] gets index 1.
  for (size_t i = 0; i < list.size(); ++i) {
    const json& t = list[i];
    const std::string where = engine::Cat(source, ": tails[", i, "]");
    json pieces = in.List(t, "pieces");
    if (pieces.empty()) {
      engine::LogWarning(where, " has no pieces; left out");
      continue;
    }
    S_HairTailData tail;
    tail.m_name = in.Text(t, "name", engine::Cat("tail_", i));
    const std::string art = in.Text(t, "art", tail.m_name);
    tail.ml_pictures = TailPictures(engine::Cat(folder, "/", art), forms);
    for (size_t k = 0; k < pieces.size(); ++k)
      tail.l_pieces.push_back(ReadPiece(pieces[k], in, engine::Cat(where, ".pieces[", k, "]")));
    data.l_tails.push_back(std::move(tail));
  }
  return data;
}

namespace {

json ReadFile(std::string_view path) {
  std::optional<std::string> text = engine::Resources::ReadText(path);
  // With exceptions turned off, malformed text yields a discarded value. It is turned into null,
  // so callers treat a broken file like an absent one.
  json data = text ? json::parse(*text, nullptr, false) : json();
  if (data.is_discarded()) data = json();
  return data;
}

}  // namespace

S_HairTailsData LoadHairTailsData(std::string_view tailsPath, std::string_view gradientsPath) {
  json tails = ReadFile(tailsPath);
  if (!tails.is_object()) engine::LogError(tailsPath, " is missing or not a JSON object; no hair extensions");
  return HairTailsDataFrom(tails, tailsPath, ReadFile(gradientsPath));
}

// Takes the data by value because the pictures are moved out of it; the gradients are passed on
// unmoved, as each extension needs them.
C_HairTails& BuildHairTails(engine::Scene& scene, C_HairsController& hair, S_HairTailsData data) {
  engine::GameObject& host = scene.CreateObject("Tails", &hair.transform());
  C_HairTails& part = host.AddComponent<C_HairTails>();
  part.m_gradientCount = static_cast<int>(data.ml_gradients.size());
  for (size_t i = 0; i < data.l_tails.size(); ++i) {
    S_HairTailData& source = data.l_tails[i];
    // The pieces keep the address of this element in a_looks. Adding to the end of a deque leaves
    // references to its elements valid, so later extensions do not disturb it.
    S_Tail& tail = part.c_tail.emplace_back();
    tail.f_SetPictures(std::move(source.ml_pictures), data.ml_gradients);
    engine::GameObject& group = scene.CreateObject(engine::Cat("Tail_", i), &host.transform());
    for (size_t k = 0; k < source.l_pieces.size(); ++k) {
      const S_HairTailPieceData& p = source.l_pieces[k];
      engine::GameObject& go = scene.CreateObject(engine::Cat("Piece_", k), &group.transform());
      auto& sprite = go.AddComponent<engine::SpriteRenderer>();
      sprite.SetSortingLayer(hair.m_sortingLayer);
      // A piece behind the head hangs behind her back strands too; one in front lies over her front hair.
      sprite.SetSortingOrder(p.m_back ? hair.m_orderBack - 1 : hair.m_orderFront + 1);
      // The fields are filled before f_Init, which reads the draw size, the horizontal scale and
      // a_looks to fit and choose the picture. The sprite renderer is already on the object by
      // then.
      C_HairTail& piece = go.AddComponent<C_HairTail>();
      piece.m_idTail = static_cast<int>(i);
      piece.m_maxRotate = p.m_maxRotate;
      piece.m_minMaxScale = p.m_minMaxScale;
      piece.m_drawSize = p.m_size;
      piece.m_anchor = p.m_at;
      piece.md_anchorClient = p.md_atClient;
      piece.m_xScale = p.m_mirror ? -1.0f : 1.0f;
      piece.a_looks = &tail;
      piece.f_Init();
      // Starts at client 0's anchor, or at m_at when that client has none of its own.
      piece.f_Place(0);
      tail.c_tail.push_back(&piece);
    }
  }
  hair.a_tails = &part;
  // The link captures nothing and looks up the controller through mc_this when it is called, so it
  // holds no reference to this hair object.
  SalonLinks().f_ChoiseTail = [](int _id) {
    C_HairsController::mc_this.Call(&C_HairsController::f_ChoiseTail, _id);
  };
  return part;
}
