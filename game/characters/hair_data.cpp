/*
 * Turns the parsed client and gradient data into the tables the hair is built from. The gradients
 * and the strand block, with its folder, forms and stages, are read first; StrandLooks then loads
 * the files' text and makes a plain and a gradient version of each picture. After that each
 * client's strand records are matched with her roots. Bad input is replaced by standard stages,
 * white gradients, placeholders or an empty layout, so gradient numbers and client ids still work
 * as indexes.
 */
#include "game/characters/hair_data.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "game/characters/client_start_looks.h"

using engine::Vec2;

namespace {

// number goes into the file name (_L2), and from is the displayed length where the stage begins.
struct Stage {
  int number = 0;
  float from = 0;
};

// The stage table the strand files are drawn for; used when the data's own is unusable.
const std::vector<Stage> kDefaultStages = {{1, 0}, {2, 0.6f}, {3, 1.05f}, {4, 1.55f}};

std::vector<Stage> ReadStages(const RecordJson& strand, std::string_view source) {
  std::vector<Stage> stages;
  auto list = strand.find("stages");
  bool sound = list != strand.end() && list->is_array() && !list->empty();
  for (size_t i = 0; sound && i < list->size(); ++i) {
    const RecordJson& s = (*list)[i];
    // The starts have to rise strictly: 0, 0.6, 0.6 fails at the third entry. One bad entry drops
    // the whole list, so stages from the data and standard ones are never mixed.
    sound = s.is_object() && s.contains("stage") && s["stage"].is_number_integer() && s.contains("from") &&
            s["from"].is_number() && (stages.empty() || s["from"].get<float>() > stages.back().from);
    if (sound) stages.push_back({s["stage"].get<int>(), s["from"].get<float>()});
  }
  if (!sound) {
    engine::LogWarning(source, ": strand.stages is missing or not ascending; the standard stages are used");
    return kDefaultStages;
  }
  return stages;
}

engine::SpritePtr StrandSprite(const std::optional<std::string>& text, const std::string& name) {
  if (!text) return engine::Resources::Placeholder();
  // The pivot at the top centre keeps the root in place while the vertical scale lengthens the
  // strand downwards.
  engine::SpritePtr sprite = engine::Sprite::FromSvg(*text, name, {0.5f, 1.0f});
  return sprite ? sprite : engine::Resources::Placeholder();
}

}  // namespace

std::vector<S_HairGradient> ReadGradients(const RecordJson& gradients) {
  std::vector<S_HairGradient> out;
  // Null means there are no gradients and passes without a warning; other content of the wrong
  // shape gets one.
  if (gradients.is_null()) return out;
  auto list = gradients.find("gradients");
  if (!gradients.is_object() || list == gradients.end() || !list->is_array()) {
    engine::LogWarning("hair gradients: expected {\"gradients\": [...]}; no gradients");
    return out;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const RecordJson& g = (*list)[i];
    auto colour = [&](const char* key) -> std::optional<engine::Color> {
      if (!g.is_object() || !g.contains(key) || !g[key].is_string()) return std::nullopt;
      std::string hex = g[key].get<std::string>();
      // Only the seven-character form passes: "#e0457b" does, "#fff" does not.
      if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
      return engine::Color::FromHex(hex.c_str());
    };
    auto root = colour("root");
    auto tip = colour("tip");
    if (!root || !tip) {
      // Later gradients keep their numbers only if this one holds its place.
      engine::LogWarning("hair gradients: gradients[", i,
                         "] needs \"root\" and \"tip\" as #rrggbb; drawn plain");
      out.push_back({engine::Color::White(), engine::Color::White()});
      continue;
    }
    out.push_back({*root, *tip});
  }
  return out;
}

namespace {

// Every form's looks: plain first, then one per gradient.
std::array<S_HairFormInfo, kHairIronCount> StrandLooks(const std::string& folder,
                                                       const std::vector<std::string>& forms,
                                                       const std::vector<Stage>& stages,
                                                       const std::vector<S_HairGradient>& gradients) {
  std::array<S_HairFormInfo, kHairIronCount> out;
  for (int f = 0; f < kHairIronCount; ++f) {
    const std::string form = f < static_cast<int>(forms.size()) ? forms[static_cast<size_t>(f)] : "";
    if (form.empty())
      engine::LogWarning("hair strands: no form for hair_iron_", f, "; drawn as the placeholder");
    // Texts are read once per stage and reused for every gradient; with the four standard stages
    // that is eight reads for a named form.
    std::vector<std::optional<std::string>> dry, wet;
    for (const Stage& s : stages) {
      std::string base = engine::Cat(folder, "/strand_", form, "_L", s.number);
      dry.push_back(form.empty() ? std::nullopt : engine::Resources::ReadText(base + ".svg"));
      wet.push_back(form.empty() ? std::nullopt : engine::Resources::ReadText(base + "_wet.svg"));
    }
    // The position in ms_hair equals the gradient number: 0 is the plain look, and number g uses
    // gradients[g - 1]. Two gradients therefore give three looks a form.
    for (size_t g = 0; g <= gradients.size(); ++g) {
      S_HairLook look;
      for (size_t i = 0; i < stages.size(); ++i) {
        // The first stage starts at 0 whatever the data says, so the shortest lengths have a stage
        // too.
        look.ml_stageFrom.push_back(i == 0 ? 0.0f : stages[i].from);
        auto text = [&](const std::optional<std::string>& plain) -> std::optional<std::string> {
          if (!plain || g == 0) return plain;
          return GradientStrandSvg(*plain, gradients[g - 1]);
        };
        std::string name = engine::Cat(folder, "/strand_", form, "_L", stages[i].number);
        if (g > 0) name += engine::Cat("#gradient", g);
        look.ms_dry.push_back(StrandSprite(text(dry[i]), name));
        look.ms_wet.push_back(StrandSprite(text(wet[i]), name + "_wet"));
      }
      out[static_cast<size_t>(f)].ms_hair.push_back(std::move(look));
    }
  }
  return out;
}

// The roots of client `index`'s strands, or nullopt (logged) when one is not a pair of numbers.
std::optional<std::vector<Vec2>> ReadRoots(const RecordJson& client, size_t index, std::string_view source) {
  std::vector<Vec2> roots;
  auto strands = client.is_object() ? client.find("strands") : client.end();
  // A client without a strand list gets empty roots, not nullopt; only a malformed root rejects
  // the list.
  if (!client.is_object() || strands == client.end() || !strands->is_array()) return roots;
  for (size_t i = 0; i < strands->size(); ++i) {
    const RecordJson& s = (*strands)[i];
    const RecordJson* root = s.is_object() && s.contains("root") ? &s["root"] : nullptr;
    if (!root || !root->is_array() || root->size() != 2 || !(*root)[0].is_number() ||
        !(*root)[1].is_number()) {
      engine::LogError(source, ": clients[", index, "].strands[", i, "].root: expected [x, y]; client ",
                       index, " has no strands");
      return std::nullopt;
    }
    Vec2 p{(*root)[0].get<float>(), (*root)[1].get<float>()};
    // 1e39 is a valid JSON number but too large for a float, so finiteness is tested after the
    // conversion.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      engine::LogError(source, ": clients[", index, "].strands[", i, "].root is not finite; client ", index,
                       " has no strands");
      return std::nullopt;
    }
    roots.push_back(p);
  }
  return roots;
}

}  // namespace

S_HairData HairDataFrom(const RecordJson& clients, std::string_view source, const RecordJson& gradients) {
  S_HairData data;
  std::vector<S_HairGradient> gradientList = ReadGradients(gradients);
  data.m_gradientCount = static_cast<int>(gradientList.size());

  std::string folder = "Sprite/Character/Strand";
  std::vector<std::string> forms;
  // These defaults stay when the strand block is missing; with no forms, all five irons then get
  // placeholders.
  std::vector<Stage> stages = kDefaultStages;
  if (clients.is_object() && clients.contains("strand") && clients["strand"].is_object()) {
    const RecordJson& strand = clients["strand"];
    if (strand.contains("folder") && strand["folder"].is_string())
      folder = strand["folder"].get<std::string>();
    RecordReader r;
    r.Read(strand, "forms", forms);
    stages = ReadStages(strand, source);
  }
  data.s_hairFormInfo = StrandLooks(folder, forms, stages, gradientList);

  std::vector<S_UsedCharacterInfo> looks = ClientStartLooks(clients, source);
  for (size_t id = 0; id < looks.size(); ++id) {
    // Relies on ClientStartLooks returning one entry per client in file order, because id indexes
    // both lists.
    std::optional<std::vector<Vec2>> roots = ReadRoots(clients["clients"][id], id, source);
    S_AllHairInfo layout;
    // Record i belongs to root i, so the counts must agree; 12 records with 11 roots leave the
    // client without strands, but she still gets an entry in all three lists.
    if (roots && roots->size() == looks[id].l_allHair.size()) {
      layout.f_SetHair(looks[id].l_allHair);
    } else {
      roots = std::vector<Vec2>();
    }
    // The colour is taken before the layout is moved from.
    data.mc_colorStart.push_back(layout.l_allHair.empty() ? engine::Color::White()
                                                          : layout.l_allHair[0].mc_color);
    data.s_hairStartPosInfos.push_back(std::move(layout));
    data.ml_roots.push_back(std::move(*roots));
  }
  return data;
}

namespace {

// The file's JSON, or null (logged) when it is missing or not JSON.
RecordJson ReadData(std::string_view path) {
  std::optional<std::string> text = engine::Resources::ReadText(path);
  if (!text) return RecordJson();
  // With exceptions turned off, a parse error comes back as a discarded value.
  RecordJson data = RecordJson::parse(*text, nullptr, false);
  if (data.is_discarded()) {
    engine::LogError(path, ": not valid JSON");
    return RecordJson();
  }
  return data;
}

}  // namespace

S_HairData LoadHairData(std::string_view clientsPath, std::string_view gradientsPath) {
  return HairDataFrom(ReadData(clientsPath), clientsPath, ReadData(gradientsPath));
}
