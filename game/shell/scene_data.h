// Reading scene data files: a value of the wrong type or shape is logged with the file and key and the
// caller's default is used, so a scene still opens from a damaged file.
//
//   SceneData in("photo_scene.json");
//   const nlohmann::json& photo = in.Section(data, "photo");
//   engine::Vec2 at = in.Pair(photo, "area_at", {-1.17f, 0.2f});
//
// ReadSceneData("photo_scene.json", "the photo parts take defaults") reads the whole file from data/.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"

// The scene file data/`file`, or an empty object (logged with `fallback`, what the scene does without it)
// when it is missing or unreadable, so every builder runs on its built-in defaults.
nlohmann::json ReadSceneData(const char* file, const char* fallback);

class SceneData {
 public:
  explicit SceneData(const char* file) : file_(file) {}

  // The object under `key`; an empty object when it is missing or not an object.
  const nlohmann::json& Section(const nlohmann::json& obj, const char* key) const {
    static const nlohmann::json empty = nlohmann::json::object();
    if (obj.is_object() && obj.contains(key) && obj[key].is_object()) return obj[key];
    if (obj.is_object() && obj.contains(key)) engine::LogWarning(file_, ": '", key, "' is not an object");
    return empty;
  }
  // The array under `key`; an empty array when it is missing or not an array.
  nlohmann::json List(const nlohmann::json& obj, const char* key) const {
    if (obj.is_object() && obj.contains(key) && obj[key].is_array()) return obj[key];
    if (obj.is_object() && obj.contains(key)) engine::LogWarning(file_, ": '", key, "' is not a list");
    return nlohmann::json::array();
  }
  float Number(const nlohmann::json& obj, const char* key, float fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    if (obj[key].is_number()) return obj[key].get<float>();
    engine::LogWarning(file_, ": '", key, "' is not a number; using ", fallback);
    return fallback;
  }
  std::string Text(const nlohmann::json& obj, const char* key, const std::string& fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    if (obj[key].is_string()) return obj[key].get<std::string>();
    engine::LogWarning(file_, ": '", key, "' is not text; using '", fallback, "'");
    return fallback;
  }
  engine::Vec2 Pair(const nlohmann::json& obj, const char* key, engine::Vec2 fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    const nlohmann::json& v = obj[key];
    if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
      return {v[0].get<float>(), v[1].get<float>()};
    engine::LogWarning(file_, ": '", key, "' is not a pair of numbers");
    return fallback;
  }

 private:
  const char* file_;
};
