/*
 * Turns the catalogue JSON into S_ItemsCatalogue records. LoadItemsCatalogue reads the file and
 * passes it to ItemsCatalogueFrom, which walks the categories and overlays through a Reader that
 * checks the type of each value before using it. The `where` text grows along the way, as in
 * categories[1].holders[0].salon[4], so that a warning points at the exact entry.
 */
#include "game/items/items_catalogue.h"

#include "engine/core/log.h"
#include "engine/render/resources.h"

using nlohmann::json;

namespace {

// Keeps only a view of the source name, so the text behind it must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Gives null both for a missing key and for a value that is not an object, so callers can look
  // into an entry without checking it first. The pointer leads into the parsed document and is
  // valid only while that stays unchanged.
  const json* Find(const json& obj, const char* key) const {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }
  void Wrong(const std::string& where, const char* what) const {
    engine::LogWarning(source_, ": '", where, "' ", what, "; using the default");
  }
  int Int(const json& obj, const char* key, int fallback, const std::string& where) const {
    const json* v = Find(obj, key);
    if (!v) return fallback;
    // A number written as 3.0 is stored as floating point, so it fails this test and takes the
    // fallback.
    if (v->is_number_integer()) return v->get<int>();
    Wrong(where + "." + key, "is not a whole number");
    return fallback;
  }
  bool Bool(const json& obj, const char* key, bool fallback, const std::string& where) const {
    const json* v = Find(obj, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Wrong(where + "." + key, "is not true or false");
    return fallback;
  }
  std::string Text(const json& obj, const char* key, const std::string& fallback, const std::string& where) const {
    const json* v = Find(obj, key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Wrong(where + "." + key, "is not text");
    return fallback;
  }
  // Whole numbers and fractions both pass, but the length must be exactly two: [0, 0.31] is a
  // pair, [0, 0.31, 0] is not.
  static bool IsPair(const json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
  }
  engine::Vec2 Pair(const json& v, engine::Vec2 fallback, const std::string& where) const {
    if (IsPair(v)) return {v[0].get<float>(), v[1].get<float>()};
    Wrong(where, "is not a pair of numbers");
    return fallback;
  }

  // Builds one record; `id` is the item's place in its list. Turn and scale are set before the
  // sprites are checked, so an item rejected there still comes back with its id, turn 0 and scale
  // 1.
  S_ClothingAndDress Item(const json& item, int id, const std::string& where) const {
    S_ClothingAndDress r;
    r.m_usedId = id;
    r.m_rotate = 0;
    r.m_scale = 1;
    const json* sprites = Find(item, "sprites");
    if (!item.is_object() || !sprites || !sprites->is_array()) {
      Wrong(where, "has no list of sprites");
      return r;
    }
    for (size_t k = 0; k < sprites->size(); ++k) {
      const json& s = (*sprites)[k];
      const std::string at = where + ".sprites[" + std::to_string(k) + "]";
      // A path and a position are added on every pass, even for a bad entry, so l_path[k] and
      // l_usedPos[k] always belong together. A sprite without a path becomes "Empty", one without
      // a position sits at (0, 0).
      r.l_path.push_back(Text(s, "path", "Empty", at));
      const json* pos = Find(s, "pos");
      const engine::Vec2 p = pos ? Pair(*pos, {0, 0}, at + ".pos") : engine::Vec2{0, 0};
      r.l_usedPos.push_back({p.x, p.y, 0});
    }
    return r;
  }
  std::vector<S_ClothingAndDress> Items(const json& holder, const char* key, const std::string& where) const {
    std::vector<S_ClothingAndDress> out;
    const json* list = Find(holder, key);
    if (!list) return out;
    if (!list->is_array()) {
      Wrong(where + "." + key, "is not a list");
      return out;
    }
    for (size_t i = 0; i < list->size(); ++i)
      out.push_back(Item((*list)[i], static_cast<int>(i), where + "." + key + "[" + std::to_string(i) + "]"));
    return out;
  }
  // Overwrites the two places in their variables. The current value serves as the fallback, so a
  // missing or wrong "salon" leaves that place as it was and does not affect "stand".
  void At(const json& obj, engine::Vec2& salon, engine::Vec2& stand, const std::string& where) const {
    const json* at = Find(obj, "at");
    if (!at) return;
    if (const json* s = Find(*at, "salon")) salon = Pair(*s, salon, where + ".at.salon");
    if (const json* s = Find(*at, "stand")) stand = Pair(*s, stand, where + ".at.stand");
  }

 private:
  std::string_view source_;
};

}  // namespace

S_ItemsCatalogue ItemsCatalogueFrom(const json& data, std::string_view source) {
  S_ItemsCatalogue out;
  Reader r(source);
  const json* categories = r.Find(data, "categories");
  // The one required key. Returning here also skips the overlays, so the caller gets a wholly
  // empty catalogue.
  if (!categories || !categories->is_array()) {
    engine::LogError(source, ": no list of 'categories'; no items can be worn");
    return out;
  }
  for (size_t c = 0; c < categories->size(); ++c) {
    const json& cj = (*categories)[c];
    const std::string where = "categories[" + std::to_string(c) + "]";
    S_ItemsCategoryData cat;
    cat.name = r.Text(cj, "name", "category_" + std::to_string(c), where);
    // The fallback is the value the fresh record already holds, so the defaults live in one place,
    // the struct. The same goes for the order, the start limit and the flags below.
    cat.parent = r.Text(cj, "parent", cat.parent, where);
    r.At(cj, cat.atSalon, cat.atStand, where);
    if (const json* offsets = r.Find(cj, "offsets")) {
      if (offsets->is_array()) {
        // A bad pair is still added, as (0, 0), because the position in this list is the client id
        // and skipping one would shift all later clients.
        for (size_t i = 0; i < offsets->size(); ++i)
          cat.offsets.push_back(r.Pair((*offsets)[i], {0, 0}, where + ".offsets[" + std::to_string(i) + "]"));
      } else {
        r.Wrong(where + ".offsets", "is not a list");
      }
    }
    cat.order = r.Int(cj, "order", cat.order, where);
    cat.maxStart = r.Int(cj, "max_start", cat.maxStart, where);
    cat.mask = r.Bool(cj, "mask", cat.mask, where);
    cat.earring = r.Bool(cj, "earring", cat.earring, where);
    cat.glasses = r.Bool(cj, "glasses", cat.glasses, where);
    const json* holders = r.Find(cj, "holders");
    if (holders && holders->is_array()) {
      for (size_t h = 0; h < holders->size(); ++h) {
        const std::string hw = where + ".holders[" + std::to_string(h) + "]";
        S_ItemsHolderData holder;
        holder.salon = r.Items((*holders)[h], "salon", hw);
        // The test is for the key, not for its content: without "stand" the standing figure copies
        // the salon list, while "stand": [] gives it an empty list of its own.
        holder.stand = r.Find((*holders)[h], "stand") ? r.Items((*holders)[h], "stand", hw) : holder.salon;
        cat.holders.push_back(std::move(holder));
      }
    } else if (holders) {
      r.Wrong(where + ".holders", "is not a list");
    }
    if (cat.holders.empty()) cat.holders.emplace_back();  // a category without a catalogue still has a holder
    out.categories.push_back(std::move(cat));
  }
  // Overlays are optional; without the key the list stays empty and nothing is logged.
  if (const json* overlays = r.Find(data, "overlays"); overlays && overlays->is_array()) {
    for (size_t o = 0; o < overlays->size(); ++o) {
      const json& oj = (*overlays)[o];
      const std::string where = "overlays[" + std::to_string(o) + "]";
      S_ItemsOverlayData overlay;
      overlay.parent = r.Text(oj, "parent", overlay.parent, where);
      r.At(oj, overlay.atSalon, overlay.atStand, where);
      overlay.order = r.Int(oj, "order", overlay.order, where);
      overlay.salon = r.Text(oj, "salon", "", where);
      overlay.stand = r.Text(oj, "stand", "", where);
      out.overlays.push_back(std::move(overlay));
    }
  }
  return out;
}

S_ItemsCatalogue LoadItemsCatalogue(std::string_view path) {
  std::optional<json> data = engine::Resources::ReadJson(path);
  if (!data) {
    engine::LogError("item catalogue: ", path, " is missing or not JSON; no items can be worn");
    return {};
  }
  return ItemsCatalogueFrom(*data, path);
}

std::string ItemsPathFor(const std::string& pattern, int client) {
  std::string out = pattern;
  const std::string id = std::to_string(client);
  // Each search resumes just behind the digits put in. For client 12, "a_{id}/b_{id}" has its
  // first match at 2, becomes "a_12/b_{id}", and the search goes on from 4 to find the second at
  // 7.
  for (size_t at = out.find("{id}"); at != std::string::npos; at = out.find("{id}", at + id.size()))
    out.replace(at, 4, id);
  return out;
}
