// The sound service: opens the mixer, keeps the simulated audio clock and records what played.
//
//   engine.EmplaceSystem<AudioSystem>();
//   ... sources play ...
//   for (auto& r : engine.GetSystem<AudioSystem>()->history()) r.clip, r.source, r.start, r.stop
//
// The audio clock is the engine's unscaled frame time: every BeginFrame each playing source advances by
// the frame's unscaled delta, and a clip ends in the frame where its length has elapsed. The real mixer
// only follows (start, stop, pause, volume, seek), so game logic and tests see the same timing with a
// sound card, with the dummy driver, or with no device at all.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_voice.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace engine {

class AudioDevice;
class AudioSource;
class Engine;

class AudioSystem : public System {
 public:
  struct PlayRecord {
    std::string clip;            // the clip's path
    std::string source;          // name of the source's object
    double start = 0;            // audio clock (unscaled seconds)
    std::optional<double> stop;  // empty while it is still playing
    float volume = 0;            // effective volume when it started (0 when muted)
    bool oneShot = false;
    bool loop = false;
  };

  AudioSystem();
  ~AudioSystem() override;

  int Order() const override { return 300; }
  void Attach(Engine& engine) override;
  void BeginFrame() override;

  bool deviceOpen() const;
  // Seconds on the audio clock.
  double now() const { return now_; }
  // The most recent plays, oldest first (at most historyLimit).
  const std::deque<PlayRecord>& history() const { return history_; }
  void ClearHistory();
  size_t historyLimit = 4096;

  // --- for AudioSource ---
  // Starts the mixer for a voice at its position and writes its history entry.
  void Begin(AudioSource& source, AudioVoice& voice, bool loop, float volume);
  // Restarts the mixer at the voice's position (after a seek or a loop wrap).
  void Restart(AudioVoice& voice, bool loop);
  // Closes the history entry at `stopTime`, frees the channel and clears the voice.
  void End(AudioVoice& voice, double stopTime);
  void SetVolume(const AudioVoice& voice, float volume);
  void SetPaused(const AudioVoice& voice, bool paused);

 private:
  void StartMixer(AudioVoice& voice, bool loop);
  void FreeTail(AudioVoice& voice);
  void Register(AudioSource& source);

  Engine* engine_ = nullptr;
  std::shared_ptr<AudioDevice> device_;
  double now_ = 0;
  std::vector<Ref<AudioSource>> sources_;  // sources with voices, in the order they first played
  std::deque<PlayRecord> history_;
  int64_t firstRecord_ = 0;  // id of history_.front()
};

}  // namespace engine
