/*
 * Keeps one map from overlay name to builder, filled by Register and read by Find when an overlay
 * is to be made.
 */
#include "framework/ui/layout_registry.h"

#include <map>

#include "engine/core/log.h"
#include "framework/ui/layout_demo.h"

namespace Zelk::SDK::UI {
namespace {

// Being local to the function, the map is constructed on first use, so registering during static
// initialisation is fine too.
std::map<std::string, LayoutRegistry::Builder>& Builders() {
  static std::map<std::string, LayoutRegistry::Builder> builders = {
      {"LayoutDemo", [](engine::GameObject& obj) -> ALayout* { return &LayoutDemo::Build(obj); }},
  };
  return builders;
}

}  // namespace

bool LayoutRegistry::Register(const std::string& name, Builder builder) {
  if (name.empty() || !builder) {
    engine::LogError("LayoutRegistry: Register: needs a name and a builder (name '", name, "')");
    return false;
  }
  Builders()[name] = std::move(builder);
  return true;
}

// The pointer leads into the map; registering the same name again changes the builder behind it.
const LayoutRegistry::Builder* LayoutRegistry::Find(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace Zelk::SDK::UI
