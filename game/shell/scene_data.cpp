/*
 * Reads JSON from the data folder and hands the caller a tree of its own, which is an empty object
 * after a failed read.
 */
#include "game/shell/scene_data.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/resources.h"

nlohmann::json ReadSceneData(const char* file, const char* fallback) {
  const std::string path = std::string("data/") + file;
  std::optional<nlohmann::json> data = engine::Resources::ReadJson(path);
  if (data) return std::move(*data);
  engine::LogError(path, " is missing or unreadable; ", fallback);
  return nlohmann::json::object();
}
