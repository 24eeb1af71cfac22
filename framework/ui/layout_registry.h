// The overlays that CreateLayout can build, by name: the stand-in for stored overlay objects. A builder
// fills the object it is given (already placed under the overlay anchor) and returns the layout on it.
//
//   LayoutRegistry::Register("LayoutRateApp", [](engine::GameObject& obj) -> ALayout* {
//     return &obj.AddComponent<LayoutRateApp>();
//   });
//
// The framework's own overlays are known from the start (see BuiltIn in the .cpp). Main thread only.
#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Zelk::SDK::UI {

class ALayout;

class LayoutRegistry {
 public:
  using Builder = std::function<ALayout*(engine::GameObject& obj)>;

  // Adds or replaces the builder of `name`; an empty name or builder is refused (logged).
  static bool Register(const std::string& name, Builder builder);
  // Null when no builder has that name.
  static const Builder* Find(const std::string& name);
};

}  // namespace Zelk::SDK::UI
