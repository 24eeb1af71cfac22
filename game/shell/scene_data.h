// Reading scene data files: the whole file, then its fields through engine::JsonReader, which logs a
// value of the wrong type or shape with the file and key and gives the caller's default, so a scene
// still opens from a damaged file.
//
//   const nlohmann::json data = ReadSceneData("photo_scene.json", "the photo parts take defaults");
//   engine::JsonReader in("photo_scene.json");
//   const nlohmann::json& photo = in.Section(data, "photo");
//   engine::Vec2 at = in.Pair(photo, "area_at", {-1.17f, 0.2f});
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"

// The scene file data/`file`, or an empty object (logged with `fallback`, what the scene does without it)
// when it is missing or unreadable, so every builder runs on its built-in defaults.
nlohmann::json ReadSceneData(const char* file, const char* fallback);
