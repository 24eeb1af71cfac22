#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/render/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

// Paths already reported as missing, so a sound asked for every click logs once.
bool FirstReport(const std::string& path) {
  static std::set<std::string> reported;
  return reported.insert(path).second;
}

// The file to read under the assets root (paths that would leave it are refused, logged by Resources);
// with no extension .ogg, then .wav.
std::optional<fs::path> Resolve(std::string_view path) {
  std::optional<fs::path> p = Resources::Resolve(path);
  if (!p || p->has_extension()) return p;
  std::error_code ec;
  for (const char* ext : {".ogg", ".wav"}) {
    fs::path candidate = *p;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return p;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  std::optional<fs::path> file = Resolve(path);
  std::shared_ptr<AudioClip> clip(new AudioClip(std::string(path), AudioDevice::Acquire()));
  if (!file) return clip;  // refused: silent
  // Cached by the file it reads, so a changed assets root never hands out another root's sound.
  clip->file_ = file->string();
  auto& cache = Cache();
  auto it = cache.find(clip->file_);
  if (it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  std::error_code ec;
  if (!fs::is_regular_file(*file, ec)) {
    clip->decoded_ = true;  // nothing to decode: silent from the start
    if (FirstReport(clip->path_))
      LogWarning("audio: clip '", clip->path_, "' not found (", clip->file_, "); it stays silent");
  }
  cache[clip->file_] = clip;
  return clip;
}

AudioClip::AudioClip(std::string path, std::shared_ptr<AudioDevice> device)
    : path_(std::move(path)), name_(fs::path(path_).stem().string()), device_(std::move(device)) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (file_.empty()) return;
  auto& cache = Cache();
  auto it = cache.find(file_);
  if (it != cache.end() && it->second.expired()) cache.erase(it);
}

void AudioClip::Decode() const {
  if (decoded_) return;
  decoded_ = true;
  if (file_.empty()) return;  // refused path
  const fs::path file(file_);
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
