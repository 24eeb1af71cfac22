/*
 * Keeps a process-wide map from layer names to the numbers renderers sort by, and remembers which
 * unknown names were already reported.
 */
#include "engine/render/sorting_layers.h"

#include <map>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, int, std::less<>> values{{"Default", 0}};
  std::set<std::string, std::less<>> reportedUnknown;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

bool SortingLayers::Register(std::string_view name, int value) {
  // Registering "Default" again as 0 is accepted.
  if (name.empty() || (name == "Default" && value != 0)) {
    LogWarning("SortingLayers: refused to register '", name, "' as ", value, " (\"Default\" stays 0)");
    return false;
  }
  registry().values[std::string(name)] = value;
  return true;
}

int SortingLayers::ValueOf(std::string_view name) {
  Registry& r = registry();
  auto it = r.values.find(name);
  if (it != r.values.end()) return it->second;
  if (r.reportedUnknown.emplace(name).second) {
    LogWarning("SortingLayers: unknown sorting layer '", name, "', using \"Default\"");
  }
  return 0;
}

bool SortingLayers::Has(std::string_view name) {
  return registry().values.count(name) != 0;
}

std::string SortingLayers::NameOf(int value) {
  // The map is walked in name order, so when names share a value the alphabetically first wins:
  // with "Back" also at 0, NameOf(0) gives "Back", not "Default".
  for (auto& [name, v] : registry().values) {
    if (v == value) return name;
  }
  return std::to_string(value);
}

void SortingLayers::Reset() {
  // A fresh registry brings "Default" back and lets unknown names be logged again.
  registry() = Registry();
}

}  // namespace engine
