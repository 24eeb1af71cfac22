// The SDL2_mixer output device, shared by the AudioSystem and every loaded AudioClip (a decoded chunk is
// in the device's format, so the device stays open while any clip or system holds it).
//
//   std::shared_ptr<AudioDevice> device = AudioDevice::Acquire();   // opens on first use
//   if (device->open()) { ... Mix_* calls ... }
//
// Opening never fails hard: with no display and no SDL_AUDIODRIVER set, the dummy driver is chosen; if the
// chosen driver cannot open, the dummy driver is tried next (silent, but clips still decode); if that fails
// too the device stays closed, clips load silent and playback is simulated only. Each case logs one line.
#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioDevice {
 public:
  // The live device, opened if nobody holds it yet.
  static std::shared_ptr<AudioDevice> Acquire();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return open_; }
  int frequency() const { return frequency_; }
  // Bytes of one sample frame (all channels) in the device format; 0 when closed.
  int bytesPerFrame() const { return bytesPerFrame_; }

  // A mixer channel nobody else uses, or -1 when all are taken or the device is closed.
  int AcquireChannel();
  // Halts the channel and makes it free again. Ignores -1.
  void ReleaseChannel(int channel);

 private:
  AudioDevice();
  void Open();

  bool open_ = false;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  std::unique_ptr<bool[]> busy_;
  int channelCount_ = 0;
};

}  // namespace engine
