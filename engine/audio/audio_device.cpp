/*
 * Opens one SDL_mixer output and hands out its channels. Acquire shares a single device through a
 * weak pointer, so the device closes when its last holder lets go and a later Acquire opens a new
 * one. Open tries the configured driver, then the dummy one, and only after a success fills in the
 * format and the channel table that AcquireChannel and ReleaseChannel work on.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 64;

std::weak_ptr<AudioDevice>& LiveDevice() {
  static std::weak_ptr<AudioDevice> device;
  return device;
}

bool HasDisplay() {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  if (video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0)) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // An empty variable counts as unset, so DISPLAY="" alone means no display.
  return (x11 && *x11) || (wayland && *wayland);
}

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("audio: SDL audio init failed: ", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWarning("audio: cannot open the mixer on driver '",
               SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none", "': ", Mix_GetError());
    // Undoes the init above, so that a second attempt starts the subsystem afresh and can pick
    // another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Acquire() {
  std::shared_ptr<AudioDevice> device = LiveDevice().lock();
  if (!device) {
    // The constructor is private, so make_shared cannot reach it.
    device.reset(new AudioDevice());
    LiveDevice() = device;
  }
  return device;
}

AudioDevice::AudioDevice() {
  Open();
}

void AudioDevice::Open() {
  // Headless, SDL would pick ALSA, fail to open and not fall back on its own.
  if (!HasDisplay()) setenv("SDL_AUDIODRIVER", "dummy", 0);
  bool ok = TryOpen();
  if (!ok) {
    LogWarning("audio: retrying on the silent dummy driver");
    // Override priority is needed: an SDL_AUDIODRIVER environment variable wins over a hint of
    // lower priority.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ok = TryOpen();
  }
  if (!ok) {
    LogError("audio: no mixer; sound is off and playback is simulated only");
    return;
  }
  // Ogg Vorbis support is loaded on demand by some builds; chunks of WAV files need nothing.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    LogWarning("audio: no Ogg Vorbis decoder: ", Mix_GetError());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  frequency_ = frequency;
  // 16-bit stereo gives 2 * (16 / 8) = 4 bytes.
  bytesPerFrame_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  channelCount_ = Mix_AllocateChannels(kChannels);
  busy_ = std::make_unique<bool[]>(static_cast<size_t>(channelCount_));
  open_ = frequency_ > 0 && bytesPerFrame_ > 0;
  LogInfo("audio: mixer open on '", SDL_GetCurrentAudioDriver(), "' at ", frequency_, " Hz, ", channels,
          " channels, ", channelCount_, " voices");
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Takes the lowest free index. When no mixer could be opened channelCount_ is 0, so the loop is
// skipped and -1 comes back without a warning.
int AudioDevice::AcquireChannel() {
  for (int i = 0; i < channelCount_; ++i) {
    if (!busy_[i]) {
      busy_[i] = true;
      return i;
    }
  }
  if (open_) LogWarning("audio: all ", channelCount_, " mixer channels are busy; this sound is not heard");
  return -1;
}

void AudioDevice::ReleaseChannel(int channel) {
  if (channel < 0 || channel >= channelCount_) return;
  Mix_HaltChannel(channel);
  busy_[channel] = false;
}

}  // namespace engine
