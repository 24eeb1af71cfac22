/*
 * Loads, checks, changes and saves the marks of items not yet looked at. At start f_Init passes
 * the defaults in s_info through f_GetUsedInfo, which returns either the saved marks or those
 * defaults; from then on f_GetInfo reads s_info, and f_SetInfo changes it and writes the whole
 * record back. The saved file and the game's own defaults go through the same FromJson check. A
 * category is found by its position, so names, indices and data must keep one order.
 */
#include "game/items/click_items_buy_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/resources.h"
#include "game/shell/storage_access.h"

using nlohmann::json;

namespace {

// The positions must match f_Index: "hats" is entry 1 here and index 1 there. A new category needs
// a name here, a case there and an entry in the defaults file.
constexpr const char* kNames[] = {"glasses", "hats", "earrings", "jewelry", "dress", "pants", "photoBG"};

engine::DataFolder* Files() {
  engine::StorageSystem* storage = GameStorage();
  return storage ? &storage->files() : nullptr;
}

// The record of one parsed line, or nullopt with the reason.
std::optional<S_BuyInfo> FromJson(const json& j, std::string& problem) {
  // The key is tested before it is read, because indexing a const json object with an absent key
  // is undefined in this library.
  if (!j.is_object() || !j.contains("c_info") || !j["c_info"].is_array()) {
    problem = "no \"c_info\" array";
    return std::nullopt;
  }
  S_BuyInfo info;
  for (const json& c : j["c_info"]) {
    if (!c.is_object() || !c.contains("ms_name") || !c["ms_name"].is_string() || !c.contains("m_clik") ||
        !c["m_clik"].is_array()) {
      problem = "a category without \"ms_name\" text and an \"m_clik\" array";
      return std::nullopt;
    }
    S_BuyInfoClik entry{c["ms_name"].get<std::string>(), {}};
    for (const json& b : c["m_clik"]) {
      // Marks are strict: a 0 or 1 in place of false or true rejects the whole record.
      if (!b.is_boolean()) {
        problem = engine::Cat("category '", entry.ms_name, "' has a mark that is not true or false");
        return std::nullopt;
      }
      // The position in the list is the item's number, so order matters and no mark may be
      // skipped.
      entry.m_clik.push_back(b.get<bool>());
    }
    info.c_info.push_back(std::move(entry));
  }
  return info;
}

// Same categories, in the same order.
bool SameCategories(const S_BuyInfo& a, const S_BuyInfo& b) {
  // The sizes are compared first because the loop uses a's indices on b.
  if (a.c_info.size() != b.c_info.size()) return false;
  for (size_t i = 0; i < a.c_info.size(); ++i)
    if (a.c_info[i].ms_name != b.c_info[i].ms_name) return false;
  return true;
}

}  // namespace

std::string BuyInfoToLine(const S_BuyInfo& _info) {
  json arr = json::array();
  for (const S_BuyInfoClik& c : _info.c_info) {
    json marks = json::array();
    for (bool b : c.m_clik) marks.push_back(b);
    arr.push_back({{"ms_name", c.ms_name}, {"m_clik", std::move(marks)}});
  }
  // Without an indent dump() writes a single line and escapes line breaks inside names, which
  // suits the line-by-line reading in BuyInfoFromText.
  return json{{"c_info", std::move(arr)}}.dump();
}

std::optional<S_BuyInfo> BuyInfoFromText(std::string_view _text, std::string* _problem) {
  std::optional<S_BuyInfo> last;
  std::string problem;
  size_t lineNo = 0;
  // Each pass takes one line, and the last one sets start past the size, which ends the loop. For
  // "x\n" (size 2) the passes start at 0 and 2; the second sees an empty line and start becomes 3.
  for (size_t start = 0; start <= _text.size();) {
    size_t end = _text.find('\n', start);
    if (end == std::string_view::npos) end = _text.size();
    std::string_view line = _text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    // The carriage return counts as blank, so an empty line with Windows line ends is skipped too.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // next.
    const json j = json::parse(line, nullptr, false);
    std::optional<S_BuyInfo> info = j.is_discarded() ? std::nullopt : FromJson(j, problem);
    if (!info) {
      if (_problem) *_problem = engine::Cat("line ", lineNo, ": ", j.is_discarded() ? "not JSON" : problem);
      // One bad line fails the whole text, even when good records came before it.
      return std::nullopt;
    }
    last = std::move(info);
  }
  if (!last && _problem) *_problem = "empty";
  return last;
}

C_ClickItemsBuyController::~C_ClickItemsBuyController() {
  // Takes this object out of the service, so that mc_this does not go on pointing at a destroyed
  // store.
  mc_this.Unregister(this);
}

void C_ClickItemsBuyController::f_Init() {
  if (m_inited) return;
  m_inited = true;
  mc_this.Register(this);
  ms_path = kFileName;
  s_info = f_GetUsedInfo(s_info);
}

S_BuyInfo C_ClickItemsBuyController::f_GetUsedInfo(const S_BuyInfo& _defaults) {
  engine::DataFolder* files = Files();
  if (!files) {
    engine::LogWarning("C_ClickItemsBuyController: no data folder; the new-item marks are not kept");
    // Without a folder the marks live in memory only, and no write is tried.
    return _defaults;
  }
  const std::string name = ms_path.empty() ? kFileName : ms_path;
  if (files->Exists(name)) {
    std::string problem;
    std::optional<std::string> text = files->ReadFile(name, kMaxFileBytes);
    std::optional<S_BuyInfo> read = text ? BuyInfoFromText(*text, &problem) : std::nullopt;
    if (!text) problem = "could not be read";
    // This check has to come before the item counts are compared below, since that loop uses the
    // same index in both records.
    if (read && !SameCategories(*read, _defaults)) {
      read.reset();
      problem = "its categories are not the game's";
    }
    if (!read) {
      // The damaged file is moved away before the defaults are written under its name further
      // down. The log mentions the copy only if the move worked.
      const bool kept = files->SetAside(name);
      engine::LogWarning("C_ClickItemsBuyController: ", name, " is damaged (", problem,
                         "); the new-item marks start from the defaults",
                         kept ? engine::Cat(", the file is kept as ", name, ".bad") : "");
    } else {
      for (size_t i = 0; i < read->c_info.size(); ++i) {
        // One differing count resets all categories: with 10 hats saved and 12 in the defaults,
        // the glasses marks start again too. This file is well formed, so it is deleted and not
        // set aside.
        if (read->c_info[i].m_clik.size() == _defaults.c_info[i].m_clik.size()) continue;
        // A release with more (or fewer) items: every mark starts again.
        engine::LogInfo("C_ClickItemsBuyController: ", read->c_info[i].ms_name, " has ",
                        _defaults.c_info[i].m_clik.size(), " items now (", read->c_info[i].m_clik.size(),
                        " saved); the new-item marks start again");
        files->Delete(name);
        read.reset();
        // The loop must end here, because its condition reads the record that was just emptied.
        break;
      }
      if (read) return *read;
    }
  }
  // Reached when there was no file, it was damaged or its counts differed; writing now gives the
  // next start a matching file.
  f_SetUsedInfo(_defaults);
  return _defaults;
}

int C_ClickItemsBuyController::f_Index(E_ScrollChoiseCategory _enum) {
  switch (_enum) {
    case E_ScrollChoiseCategory::glasse:
      return 0;
    case E_ScrollChoiseCategory::hats:
      return 1;
    case E_ScrollChoiseCategory::earring:
      return 2;
    case E_ScrollChoiseCategory::jewelry:
      return 3;
    case E_ScrollChoiseCategory::dress:
      return 4;
    case E_ScrollChoiseCategory::pants:
      return 5;
    case E_ScrollChoiseCategory::photoBG:
      return 6;
    default:
      return -1;
  }
}

bool C_ClickItemsBuyController::f_GetInfo(E_ScrollChoiseCategory _enum, int _id) const {
  const int k = f_Index(_enum);
  if (k < 0) return true;
  if (static_cast<size_t>(k) >= s_info.c_info.size()) return false;
  const std::vector<bool>& marks = s_info.c_info[static_cast<size_t>(k)].m_clik;
  // The number is checked against both ends before it is used as an index.
  return _id >= 0 && static_cast<size_t>(_id) < marks.size() && marks[static_cast<size_t>(_id)];
}

void C_ClickItemsBuyController::f_SetInfo(E_ScrollChoiseCategory _enum, int _id) {
  // For a marked category a true result also proves that the category and the item number are in
  // range, so the line that clears the mark needs no further check. A second call for the same
  // item ends here without a write.
  if (!f_GetInfo(_enum, _id)) return;
  const int k = f_Index(_enum);
  // The test on k is needed because f_GetInfo also answers true for categories without marks,
  // where k is -1.
  if (k >= 0) s_info.c_info[static_cast<size_t>(k)].m_clik[static_cast<size_t>(_id)] = false;
  f_SetUsedInfo(s_info);
}

void C_ClickItemsBuyController::f_SetUsedInfo(const S_BuyInfo& _info) {
  engine::DataFolder* files = Files();
  const std::string name = ms_path.empty() ? kFileName : ms_path;
  // A failed write is only logged; the marks in memory keep their new state.
  if (!files || !files->WriteFile(name, BuyInfoToLine(_info)))
    engine::LogWarning("C_ClickItemsBuyController: ", name, " could not be written");
}

S_BuyInfo C_ClickItemsBuyController::f_LoadDefaults() {
  S_BuyInfo defaults;
  // These seven empty entries serve twice: as the order the data file must follow and as the
  // result when it cannot be used.
  for (const char* n : kNames) defaults.c_info.push_back({n, {}});
  std::optional<json> data = engine::Resources::ReadJson("data/new_items.json");
  std::string problem;
  std::optional<S_BuyInfo> read = data ? FromJson(*data, problem) : std::nullopt;
  if (!data) problem = "missing or not JSON";
  // Only names and order are compared here; the number of marks per category is taken as the file
  // gives it.
  if (read && !SameCategories(*read, defaults)) {
    read.reset();
    problem = "its categories are not the seven marked ones, in order";
  }
  if (!read) {
    engine::LogWarning("new_items.json: ", problem, "; no item starts as new");
    return defaults;
  }
  return *read;
}
