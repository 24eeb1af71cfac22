// Short digests of what a run leaves behind, for the golden run: one per save file and one of the last
// picture, coarse enough to be the same on every build of the same code and fine enough that a change in
// what is saved or shown changes them.
//
//   nlohmann::json digest = DigestDataFolder(dataDir);   // {"prefs.json": "9f3c...", "Image_0": "png 432x540
//   ..."} std::string shot = CoarseImageDigest(*engine::LoadPng(lastShot));
//
// JSON files are read and written back with sorted keys, numbers rounded to 1/1000, and client ids (a
// fresh install makes a new one) and times of day masked; PNG files, photos included, are compared as a 16x16
// grid of average colours at 16 levels a channel; any other file by its bytes. The client id file is only
// listed.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/image.h"

namespace testing_support {

std::string CoarseImageDigest(const engine::Image& image);
nlohmann::json DigestDataFolder(const std::filesystem::path& dir);

}  // namespace testing_support
