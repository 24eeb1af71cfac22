/*
 * Turns the catalogue JSON into plain records. LoadItemsCatalogue reads the file and passes the
 * parsed document to ItemsCatalogueFrom, which walks categories, their holders, items and sprites,
 * and then the overlays. One JsonReader accompanies the whole walk, and the nested Scope objects
 * tell it which key and index is being read. Positions in the lists serve as category, client and
 * item ids, so the loops add one entry for each element they meet. ItemsPathFor stands apart and
 * fills a client id into a path pattern.
 */
#include "game/items/items_catalogue.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/render/resources.h"

using nlohmann::json;

namespace {

using engine::JsonReader;

// The "at" places of a category or overlay: {"salon": [x, y], "stand": [x, y]}.
void ReadPlaces(JsonReader& r, const json& obj, engine::Vec2& salon, engine::Vec2& stand) {
  const json& at = r.Section(obj, "at");
  JsonReader::Scope in(r, "at");
  r.Read(at, "salon", salon);
  r.Read(at, "stand", stand);
}

// One item: its sprites, each with a path and a place.
S_ClothingAndDress ReadItem(JsonReader& r, const json& item, int id) {
  S_ClothingAndDress out;
  // The id is the item's position in its own list, so reordering the file renumbers the items.
  out.m_usedId = id;
  out.m_rotate = 0;
  out.m_scale = 1;
  // Null marks an item of the wrong shape. An empty list is not null: it passes the test below and
  // gives an item without sprites and without a fault.
  const json sprites = item.is_object() && item.contains("sprites") && item["sprites"].is_array()
                           ? item["sprites"]
                           : json(nullptr);
  if (sprites.is_null()) {
    r.Fault("an item with a list of sprites", "an item without pictures");
    return out;
  }
  for (size_t k = 0; k < sprites.size(); ++k) {
    JsonReader::Scope at(r, "sprites");
    JsonReader::Scope index(r, k);
    // The path and the place are added in the same pass, so l_path[k] and l_usedPos[k] describe
    // the same sprite.
    out.l_path.push_back(r.Text(sprites[k], "path", "Empty"));
    const engine::Vec2 pos = r.Pair(sprites[k], "pos", {0, 0});
    out.l_usedPos.push_back({pos.x, pos.y, 0});
  }
  return out;
}

std::vector<S_ClothingAndDress> ReadItems(JsonReader& r, const json& holder, const char* key) {
  std::vector<S_ClothingAndDress> out;
  const json list = r.List(holder, key);
  JsonReader::Scope at(r, key);
  for (size_t i = 0; i < list.size(); ++i) {
    JsonReader::Scope index(r, i);
    out.push_back(ReadItem(r, list[i], static_cast<int>(i)));
  }
  return out;
}

S_ItemsCategoryData ReadCategory(JsonReader& r, const json& cj, size_t c) {
  S_ItemsCategoryData cat;
  // The fallback name uses the position: an unnamed third category becomes "category_2".
  cat.name = r.Text(cj, "name", "category_" + std::to_string(c));
  // Passing the field's current value as the fallback keeps the defaults in the struct alone; the
  // reads of order, max_start and the flags below do the same.
  cat.parent = r.Text(cj, "parent", cat.parent);
  ReadPlaces(r, cj, cat.atSalon, cat.atStand);
  const json offsets = r.List(cj, "offsets");
  for (size_t i = 0; i < offsets.size(); ++i) {
    JsonReader::Scope at(r, "offsets");
    engine::Vec2 offset{0, 0};
    JsonReader::Scope index(r, i);
    r.ReadValue(offsets[i], offset);
    // Added whatever ReadValue made of the element, since the index is the client id and a skipped
    // entry would shift the offsets of later clients.
    cat.offsets.push_back(offset);
  }
  cat.order = r.Int(cj, "order", cat.order);
  cat.maxStart = r.Int(cj, "max_start", cat.maxStart);
  cat.mask = r.Bool(cj, "mask", cat.mask);
  cat.earring = r.Bool(cj, "earring", cat.earring);
  cat.glasses = r.Bool(cj, "glasses", cat.glasses);
  const json holders = r.List(cj, "holders");
  for (size_t h = 0; h < holders.size(); ++h) {
    JsonReader::Scope at(r, "holders");
    JsonReader::Scope index(r, h);
    S_ItemsHolderData holder;
    holder.salon = ReadItems(r, holders[h], "salon");
    // Without a "stand" list the holder gets a copy of the salon records, so an item id names the
    // same item in both lists.
    holder.stand = r.Has(holders[h], "stand") ? ReadItems(r, holders[h], "stand") : holder.salon;
    cat.holders.push_back(std::move(holder));
  }
  if (cat.holders.empty()) cat.holders.emplace_back();  // a category without a catalogue still has a holder
  return cat;
}

}  // namespace

S_ItemsCatalogue ItemsCatalogueFrom(const json& data, std::string_view source) {
  S_ItemsCatalogue out;
  JsonReader r{std::string(source)};
  // "categories" is the one required key. When it is absent or not a list, the function returns
  // before the overlays are read, so the result is wholly empty.
  if (!data.is_object() || !data.contains("categories") || !data["categories"].is_array()) {
    engine::LogError(source, ": no list of 'categories'; no items can be worn");
    return out;
  }
  const json& categories = data["categories"];
  for (size_t c = 0; c < categories.size(); ++c) {
    JsonReader::Scope at(r, "categories");
    JsonReader::Scope index(r, c);
    out.categories.push_back(ReadCategory(r, categories[c], c));
  }
  const json overlays = r.List(data, "overlays");
  for (size_t o = 0; o < overlays.size(); ++o) {
    JsonReader::Scope at(r, "overlays");
    JsonReader::Scope index(r, o);
    const json& oj = overlays[o];
    S_ItemsOverlayData overlay;
    overlay.parent = r.Text(oj, "parent", overlay.parent);
    ReadPlaces(r, oj, overlay.atSalon, overlay.atStand);
    overlay.order = r.Int(oj, "order", overlay.order);
    overlay.salon = r.Text(oj, "salon", "");
    overlay.stand = r.Text(oj, "stand", "");
    out.overlays.push_back(std::move(overlay));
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
  // The search resumes after the inserted digits. For "arms_{id}" and client 12 the match is at 5,
  // the text becomes "arms_12" and the next search starts at 7. The 4 in the replacement is the
  // length of "{id}".
  for (size_t at = out.find("{id}"); at != std::string::npos; at = out.find("{id}", at + id.size()))
    out.replace(at, 4, id);
  return out;
}
