#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& Root() {
  static std::string root = SALON_DEFAULT_ASSETS_DIR;
  return root;
}

std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

// Paths already reported as missing, so a sound asked for every click logs once.
bool FirstReport(const std::string& path) {
  static std::set<std::string> reported;
  return reported.insert(path).second;
}

// The file to read: relative paths live under the assets root; with no extension .ogg then .wav.
fs::path Resolve(const std::string& path) {
  fs::path p(path);
  if (p.is_relative()) p = fs::path(Root()) / p;
  if (p.has_extension()) return p;
  std::error_code ec;
  for (const char* ext : {".ogg", ".wav"}) {
    fs::path candidate = p;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return p;
}

}  // namespace

void AudioClip::SetAssetsRoot(std::string root) {
  Root() = std::move(root);
}
const std::string& AudioClip::assetsRoot() {
  return Root();
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip(std::string(path), AudioDevice::Acquire()));
  clip->Decode();
  cache[clip->path_] = clip;
  return clip;
}

AudioClip::AudioClip(std::string path, std::shared_ptr<AudioDevice> device)
    : path_(std::move(path)), name_(fs::path(path_).stem().string()), device_(std::move(device)) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  auto& cache = Cache();
  auto it = cache.find(path_);
  if (it != cache.end() && it->second.expired()) cache.erase(it);
}

void AudioClip::Decode() {
  fs::path file = Resolve(path_);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    if (FirstReport(path_))
      LogWarning("audio: clip '", path_, "' not found (", file.string(), "); it stays silent");
    return;
  }
  if (!device_->open()) {
    if (FirstReport(path_)) LogWarning("audio: clip '", path_, "' not decoded: no audio device");
    return;
  }
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    if (FirstReport(path_)) {
      LogWarning("audio: clip '", path_, "' cannot be decoded (", file.string(), "): ", Mix_GetError());
    }
    return;
  }
  samples_ = static_cast<int64_t>(chunk_->alen) / device_->bytesPerFrame();
  length_ = static_cast<double>(samples_) / device_->frequency();
}

}  // namespace engine
