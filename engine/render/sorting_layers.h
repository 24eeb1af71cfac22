// Named sorting layers. Renderers sort by an int layer value; names map to values through this registry.
// "Default" is 0. Register the game's layers once at start-up:
//   SortingLayers::Register("Background", -10);  SortingLayers::Register("UI", 100);
#pragma once
#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
 public:
  // Adds or moves a name. Refused (logged) for an empty name or for renaming "Default".
  static bool Register(std::string_view name, int value);
  // The value of a name; an unknown name is logged once and reads as 0 ("Default").
  static int ValueOf(std::string_view name);
  static bool Has(std::string_view name);
  // The first name registered for a value, or the number as text when none.
  static std::string NameOf(int value);
  // Back to only "Default" (tests).
  static void Reset();
};

}  // namespace engine
