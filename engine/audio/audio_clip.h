// A sound decoded whole into memory (an SDL2_mixer chunk), with its exact length. Decoding waits until the
// clip is first used (its length, samples or chunk), so a scene that lists every voice line of every
// language starts quickly and decodes only what it plays.
//
//   auto click = AudioClip::Load("Sound/Click/click_03");      // tries .ogg, then .wav
//   auto loop  = AudioClip::Load("Sound/Instrument/instrument_0.ogg");
//   click->length();   // seconds, from the decoded sample count
//
// Paths are relative to the assets root (Resources::root()); absolute paths and ".." parts are refused.
// Loading never fails: a refused, missing or unreadable file gives a silent clip (length 0) and one log
// line per path. Clips are cached by file while anybody holds them, so loading a file twice shares one.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioDevice;

class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The path it was loaded by, as given.
  const std::string& path() const { return path_; }
  // The file name without folder or extension ("click_03").
  const std::string& name() const { return name_; }
  double length() const {
    Decode();
    return length_;
  }
  // Sample frames at the device rate.
  int64_t samples() const {
    Decode();
    return samples_;
  }
  // True when there is nothing to play (missing file, decode failure, no audio device).
  bool silent() const {
    Decode();
    return chunk_ == nullptr || samples_ == 0;
  }

  // The decoded chunk, null when silent. For the audio system.
  Mix_Chunk* chunk() const {
    Decode();
    return chunk_;
  }
  const std::shared_ptr<AudioDevice>& device() const { return device_; }

 private:
  AudioClip(std::string path, std::shared_ptr<AudioDevice> device);
  // Decodes on the first call; later calls do nothing.
  void Decode() const;

  std::string path_;
  std::string name_;
  std::string file_;  // the file read, empty when the path was refused
  std::shared_ptr<AudioDevice> device_;
  mutable bool decoded_ = false;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable int64_t samples_ = 0;
  mutable double length_ = 0;
};

}  // namespace engine
