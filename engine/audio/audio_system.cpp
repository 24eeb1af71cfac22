/*
 * Drives the sources' voices from the engine's unscaled time and mirrors them on mixer channels. A
 * source enters through Begin, which registers it, logs the play and starts the mixer; BeginFrame
 * then advances it until it has nothing playing or paused. Voices belong to the sources, while the
 * channel, tail chunk and record id inside them are managed here. A voice without a channel still
 * runs on the clock, it is just not heard.
 */
#include "engine/audio/audio_system.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

AudioSystem::AudioSystem() : device_(AudioDevice::Acquire()) {}

AudioSystem::~AudioSystem() {
  // Sources that outlive the system (a scene not owned by the engine) must not call back into it.
  for (Ref<AudioSource>& ref : sources_) {
    if (AudioSource* s = ref.get()) {
      // Stop ends the voices through this system, so it has to come before the detach.
      s->Stop();
      s->DetachSystem();
    }
  }
}

void AudioSystem::Attach(Engine& engine) {
  engine_ = &engine;
  now_ = engine.time().unscaledTime;
}

bool AudioSystem::deviceOpen() const {
  return device_->open();
}

void AudioSystem::BeginFrame() {
  if (!engine_) return;
  const TimeState& t = engine_->time();
  // Set before the sources advance, because voices that end there compute their stop time from
  // now().
  now_ = t.unscaledTime;
  // Sources that start playing while others advance are added at the back and advanced next frame.
  for (size_t i = 0; i < sources_.size(); ++i) {
    if (AudioSource* s = sources_[i].get()) s->Advance(t.unscaledDeltaTime);
  }
  std::erase_if(sources_, [](const Ref<AudioSource>& ref) {
    AudioSource* s = ref.get();
    if (s && (s->isPlaying() || s->isPaused())) return false;
    // A dropped source looks the system up again at its next play.
    if (s) s->DetachSystem();
    return true;
  });
}

// A source listed twice would be advanced twice per frame.
void AudioSystem::Register(AudioSource& source) {
  for (const Ref<AudioSource>& ref : sources_) {
    if (ref.get() == &source) return;
  }
  sources_.emplace_back(&source);
}

void AudioSystem::ClearHistory() {
  // Ids keep counting, so a voice that outlives the clearing gets a negative index in End and
  // writes to no newer entry.
  firstRecord_ += static_cast<int64_t>(history_.size());
  history_.clear();
}

void AudioSystem::Begin(AudioSource& source, AudioVoice& voice, bool loop, float volume) {
  Register(source);
  PlayRecord record;
  record.clip = voice.clip->path();
  record.source = source.gameObject().name();
  record.start = now_;
  record.volume = volume;
  record.oneShot = voice.oneShot;
  record.loop = loop && !voice.oneShot;
  history_.push_back(std::move(record));
  // The id is the entry's index plus the number of entries dropped before it: with 10 dropped and
  // 3 held, the newest is 12.
  voice.record = firstRecord_ + static_cast<int64_t>(history_.size()) - 1;
  while (history_.size() > std::max<size_t>(historyLimit, 1)) {
    history_.pop_front();
    ++firstRecord_;
  }
  StartMixer(voice, loop);
  SetVolume(voice, volume);
}

void AudioSystem::Restart(AudioVoice& voice, bool loop) {
  if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
  StartMixer(voice, loop);
}

void AudioSystem::End(AudioVoice& voice, double stopTime) {
  int64_t index = voice.record - firstRecord_;
  if (voice.record >= 0 && index >= 0 && index < static_cast<int64_t>(history_.size())) {
    history_[static_cast<size_t>(index)].stop = stopTime;
  }
  // Halting comes first, and the voice is cleared last, since FreeTail needs its channel and the
  // tail points into its clip's samples.
  device_->ReleaseChannel(voice.channel);
  FreeTail(voice);
  voice = AudioVoice{};
}

void AudioSystem::SetVolume(const AudioVoice& voice, float volume) {
  if (voice.channel < 0) return;
  // Scales 0..1 to the mixer's 0..128 and rounds: 0.8 becomes 102.
  Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioSystem::SetPaused(const AudioVoice& voice, bool paused) {
  if (voice.channel < 0) return;
  if (paused) {
    Mix_Pause(voice.channel);
  } else {
    Mix_Resume(voice.channel);
  }
}

void AudioSystem::StartMixer(AudioVoice& voice, bool loop) {
  FreeTail(voice);
  voice.mixerLooping = false;
  if (!device_->open() || !voice.clip || voice.clip->silent()) return;
  // A restart keeps the channel it has; a voice that found none tries again here.
  if (voice.channel < 0) voice.channel = device_->AcquireChannel();
  if (voice.channel < 0) return;
  Mix_Chunk* chunk = voice.clip->chunk();
  const int64_t bytesPerFrame = device_->bytesPerFrame();
  // Truncating to a whole frame keeps the channels aligned: 0.25 s at 44100 Hz is frame 11025, or
  // byte 44100 with 4-byte frames.
  const int64_t frame = static_cast<int64_t>(voice.position * device_->frequency());
  int loops = loop ? -1 : 0;
  if (frame > 0 && frame < voice.clip->samples()) {
    // A chunk cannot start mid-way: play the rest of the buffer as its own chunk (no copy), once; the
    // loop restarts the whole clip when the simulated clock wraps.
    const int64_t offset = frame * bytesPerFrame;
    voice.tail = Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset));
    chunk = voice.tail;
    loops = 0;
  }
  voice.mixerLooping = loops != 0;
  if (!chunk || Mix_PlayChannel(voice.channel, chunk, loops) < 0) {
    LogWarning("audio: mixer refused clip '", voice.clip->path(), "': ", Mix_GetError());
  }
}

void AudioSystem::FreeTail(AudioVoice& voice) {
  if (!voice.tail) return;
  if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
  Mix_FreeChunk(voice.tail);  // frees the chunk header only: the samples belong to the clip
  voice.tail = nullptr;
}

}  // namespace engine
