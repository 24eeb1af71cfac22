// One sounding clip of an AudioSource: where it is on the simulated clock and which mixer channel
// follows it. Owned by the source; the AudioSystem starts, moves and ends the mixer side.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace engine {

struct AudioVoice {
  bool active = false;
  std::shared_ptr<AudioClip> clip;
  double position = 0;    // seconds into the clip
  float volumeScale = 1;  // one-shot scale on top of the source volume
  bool oneShot = false;
  int channel = -1;           // mixer channel, -1 when not heard
  Mix_Chunk* tail = nullptr;  // after a seek: the rest of the clip, played once
  bool mixerLooping = false;  // the mixer repeats the whole clip by itself
  int64_t record = -1;        // its entry in AudioSystem::history()
};

}  // namespace engine
