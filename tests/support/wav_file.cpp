/*
 * Writes a WAV header and then generated samples, with Put laying out the numbers.
 */
#include "support/wav_file.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>

namespace testing_support {
namespace {

// Low byte first, as WAV wants: 0x1234 in 2 bytes goes out as 34 12.
void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, int rate, int channels, int frames) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  out.write("RIFF", 4);
  // The RIFF size omits the first 8 bytes: WAVE (4), the fmt chunk (24) and the data header (8)
  // make 36.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate * channels * 2), 4);
  Put(out, static_cast<uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  // The sign flips after 50 samples, counted across channels; -2000 is stored as its low 16 bits,
  // 0xf830.
  for (int i = 0; i < frames * channels; ++i)
    Put(out, (i / 50) % 2 ? 2000u : static_cast<uint32_t>(-2000), 2);
}

void WriteWavSeconds(const std::filesystem::path& path, double seconds) {
  WriteWav(path, MIX_DEFAULT_FREQUENCY, 1, static_cast<int>(seconds * MIX_DEFAULT_FREQUENCY));
}

}  // namespace testing_support
