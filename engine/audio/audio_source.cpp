/*
 * Keeps a source's sounds as voices, one for Play and a list for one-shots, and moves them along
 * in simulated time. Play and PlayOneShot look up the AudioSystem and hand it a new voice; from
 * then on the system calls Advance each frame, which wraps or ends voices by clip length, whatever
 * the mixer does. Volume, pause and seek are kept here and passed on to the mixer side. The system
 * pointer is set by a play and cleared by DetachSystem, so it can be null in between.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frame deltas are sums of doubles: a clip of 0.5 s ends after five 0.1 s frames, not six.
constexpr double kEndEpsilon = 1e-9;

float Clamp01(float v) {
  return v >= 0 ? std::min(v, 1.0f) : 0.0f;
}  // NaN reads as 0

}  // namespace

AudioSource::~AudioSource() {
  // Normally OnDestroy has stopped everything; a scene torn down without it must still free channels.
  if (system_) Stop();
}

// Does not store what it finds; the play methods do. After a failure each play looks again, but
// the warning is logged once per source.
AudioSystem* AudioSource::System() {
  if (system_) return system_;
  Engine* engine = scene().engine();
  if (!engine) engine = Engine::Current();
  AudioSystem* found = engine ? engine->GetSystem<AudioSystem>() : nullptr;
  if (!found && !warnedNoSystem_) {
    warnedNoSystem_ = true;
    LogWarning("AudioSource on '", gameObject().name(), "': the engine has no AudioSystem; nothing plays");
  }
  return found;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (main_.active) EndVoice(main_, 0);
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

float AudioSource::VoiceVolume(const AudioVoice& voice) const {
  // Volume 0.5 with scale 1.5 gives 0.75; with scale 3 the product is capped at 1.
  return mute_ ? 0.0f : Clamp01(volume_ * voice.volumeScale);
}

void AudioSource::ApplyVolume() {
  if (!system_) return;
  if (main_.active) system_->SetVolume(main_, VoiceVolume(main_));
  for (const AudioVoice& v : oneShots_) system_->SetVolume(v, VoiceVolume(v));
}

// Fills in the voice before Begin, which reads its clip, position and one-shot flag. Needs system_
// to be set.
void AudioSource::StartVoice(AudioVoice& voice, std::shared_ptr<AudioClip> clip, float volumeScale,
                             bool oneShot) {
  voice.active = true;
  voice.clip = std::move(clip);
  voice.position = 0;
  voice.volumeScale = volumeScale;
  voice.oneShot = oneShot;
  system_->Begin(*this, voice, loop_ && !oneShot, VoiceVolume(voice));
}

// `overshoot` is how far the clock ran past the clip's end: a 0.25 s clip in 0.1 s frames ends at
// 0.3, so its stop is recorded 0.05 s before now.
void AudioSource::EndVoice(AudioVoice& voice, double overshoot) {
  if (system_) {
    system_->End(voice, system_->now() - overshoot);
  } else {
    voice = AudioVoice{};
  }
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    LogWarning("AudioSource on '", gameObject().name(), "': Play on a disabled source is ignored");
    return;
  }
  // This also resumes paused one-shots, as paused_ covers the whole source.
  if (paused_) UnPause();
  if (main_.active) EndVoice(main_, 0);
  if (!clip_) {
    LogWarning("AudioSource on '", gameObject().name(), "': Play with no clip");
    return;
  }
  if (clip_->silent()) return;  // the clip reported why when it loaded
  system_ = System();
  if (!system_) return;
  StartVoice(main_, clip_, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    LogWarning("AudioSource on '", gameObject().name(), "': PlayOneShot on a disabled source is ignored");
    return;
  }
  if (!clip) {
    LogWarning("AudioSource on '", gameObject().name(), "': PlayOneShot with no clip");
    return;
  }
  if (clip->silent()) return;
  system_ = System();
  if (!system_) return;
  oneShots_.emplace_back();
  StartVoice(oneShots_.back(), std::move(clip), volumeScale >= 0 ? volumeScale : 0.0f, true);
  if (paused_) system_->SetPaused(oneShots_.back(), true);
}

void AudioSource::Stop() {
  if (main_.active) EndVoice(main_, 0);
  for (AudioVoice& v : oneShots_) EndVoice(v, 0);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_ || !isPlaying()) return;
  paused_ = true;
  if (!system_) return;
  if (main_.active) system_->SetPaused(main_, true);
  for (const AudioVoice& v : oneShots_) system_->SetPaused(v, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (!system_) return;
  if (main_.active) system_->SetPaused(main_, false);
  for (const AudioVoice& v : oneShots_) system_->SetPaused(v, false);
}

bool AudioSource::isPlaying() const {
  // Advance erases finished one-shots, so a non-empty list means one is still running.
  return !paused_ && (main_.active || !oneShots_.empty());
}

void AudioSource::SetTime(double seconds) {
  if (!main_.active || !system_) return;
  const double length = main_.clip->length();
  // Stays just short of the end, so the clip ends or wraps in Advance and not here: seeking a 0.5
  // s clip to 9 gives 0.499999. NaN and infinity go to 0.
  main_.position = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(0.0, length - 1e-6)) : 0.0;
  system_->Restart(main_, loop_);
  system_->SetVolume(main_, VoiceVolume(main_));
  // A restarted channel plays at once, so the pause has to be put back.
  if (paused_) system_->SetPaused(main_, true);
}

void AudioSource::Advance(double dt) {
  if (paused_) return;
  if (main_.active) {
    main_.position += dt;
    const double length = main_.clip->length();
    if (main_.position + kEndEpsilon >= length) {
      if (loop_) {
        main_.position = std::fmod(main_.position, length);
        // A position just under the length passes the test above but is left unchanged by fmod, so
        // it is taken as the start of the next round.
        if (main_.position + kEndEpsilon >= length) main_.position = 0;
        // The mixer repeats by itself unless it was playing a one-time tail or the loop was switched on late.
        if (!main_.mixerLooping) {
          system_->Restart(main_, true);
          system_->SetVolume(main_, VoiceVolume(main_));
        }
      } else {
        EndVoice(main_, main_.position - length);
      }
    }
  }
  for (AudioVoice& v : oneShots_) {
    v.position += dt;
    if (v.position + kEndEpsilon >= v.clip->length()) EndVoice(v, v.position - v.clip->length());
  }
  // EndVoice only resets a voice; erasing waits until here so that the loop above does not change
  // the list it walks.
  std::erase_if(oneShots_, [](const AudioVoice& v) { return !v.active; });
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
