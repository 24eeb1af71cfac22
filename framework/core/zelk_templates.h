// Built-in object templates of the framework, found by resource path, as a scene resource would be:
// "Zelk/ZelkCenter" makes the facade object. A template builds its object into a scene and returns it.
//
//   if (auto build = ZelkTemplates::Find("Zelk/ZelkCenter")) engine::GameObject* go = build(scene);
//
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene.h"

namespace Zelk {

struct ZelkTemplates {
  using Builder = std::function<engine::GameObject*(engine::Scene&)>;

  // The template at `path`, or an empty builder.
  static Builder Find(std::string_view path);
  // Replaces (or, with an empty builder, removes) a template.
  static void Set(const std::string& path, Builder builder);
  // Puts the built-in templates back.
  static void Restore();
};

}  // namespace Zelk
