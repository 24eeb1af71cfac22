// Art and data found by path under the assets root, without extension for sprites:
//
//   SpritePtr bg = Resources::LoadSprite("Sprite/BGPhoto/BG_3");   // BG_3.svg, else BG_3.png
//   SpritePtr maybe = Resources::FindSprite("Sprite/BGPhoto/BG_9"); // null when there is none, no log line
//   std::optional<nlohmann::json> scene = Resources::ReadJson("data/scene.json");
//
// SVG sprites are vector sprites (rasterised at their on-screen size when drawn; 100 SVG units = 1 scene
// unit); PNG sprites load as they are at 100 pixels per unit. Loaded sprites are cached by path.
// A missing or unreadable sprite logs one line naming the path and gives the placeholder: a
// magenta-and-white checker half a scene unit square, never null.
//
// Paths are relative to the root and use '/'. Absolute paths and ".." parts are refused (logged), so data
// cannot reach files outside the assets.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class Resources {
 public:
  // The assets root: SALON_DEFAULT_ASSETS_DIR unless set at run time. Setting it empties the cache.
  static const std::filesystem::path& root();
  static void SetRoot(std::filesystem::path root);

  // Never null: the placeholder stands in for a missing or broken file (logged once per path).
  static SpritePtr LoadSprite(std::string_view path);
  // Null, quietly, when neither file exists; a file that exists but cannot be read is still logged.
  static SpritePtr FindSprite(std::string_view path);
  static SpritePtr Placeholder();

  // A whole text file by its path with extension ("data/scene.json"); nullopt (logged) when missing.
  static std::optional<std::string> ReadText(std::string_view path);
  // nullopt (logged with the path) when missing or not valid JSON.
  static std::optional<nlohmann::json> ReadJson(std::string_view path);

  // The file a path names under the root, or nullopt (logged) for a path that would leave it.
  static std::optional<std::filesystem::path> Resolve(std::string_view path);
  static void ClearCache();
};

}  // namespace engine
