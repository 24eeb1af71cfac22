// A sound source on a scene object: one clip played with Play (optionally looping) plus any number of
// fire-and-forget PlayOneShot sounds, all under the source's volume and mute.
//
//   auto& music = go.AddComponent<AudioSource>();
//   music.SetClip(AudioClip::Load("Sound/Music/music_0"));
//   music.SetLoop(true);
//   music.Play();
//   if (!click.isPlaying()) click.PlayOneShot(clickClip, 0.8f);
//
// Playback runs on the AudioSystem's simulated clock (frame time, unscaled), so isPlaying() turns false
// exactly when a clip's length has passed in frames, headless or not. Needs an AudioSystem in the engine;
// without one, playing is refused with a log line. Disabling or destroying the source stops its sounds.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops what Play started (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to 0..1; applies at once to everything the source plays.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  // A muted source keeps playing (time runs on) but is not heard.
  void SetMute(bool mute);

  // Plays the clip from the start, cutting off what Play started before. A missing or silent clip plays
  // nothing.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Holds the clip and one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Plays `clip` once at volume() × volumeScale alongside whatever plays. Does not change clip().
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // True while the clip or any one-shot is sounding (a paused source is not playing).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Playback position of the clip in seconds; 0 when it is stopped.
  double time() const { return main_.active ? main_.position : 0; }
  // Moves the playhead of a playing or paused clip (clamped into the clip); ignored when stopped.
  void SetTime(double seconds);

  // Advances this source's sounds by `dt` seconds of the audio clock. Called by the AudioSystem.
  void Advance(double dt);
  // The system is going away: forget it (sounds end without being heard).
  void DetachSystem() { system_ = nullptr; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem* System();
  void StartVoice(AudioVoice& voice, std::shared_ptr<AudioClip> clip, float volumeScale, bool oneShot);
  void EndVoice(AudioVoice& voice, double overshoot);
  float VoiceVolume(const AudioVoice& voice) const;
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  bool paused_ = false;
  bool warnedNoSystem_ = false;
  AudioVoice main_;
  std::vector<AudioVoice> oneShots_;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
