// Tiny 16-bit PCM WAV files of an exact length, for tests that need real clips.
#pragma once
#include <filesystem>

namespace testing_support {

// Writes `frames` sample frames of a quiet square wave at `rate` Hz with `channels` channels.
void WriteWav(const std::filesystem::path& path, int rate, int channels, int frames);
// A mono clip of `seconds` at the mixer's default rate, so its decoded length is exact.
void WriteWavSeconds(const std::filesystem::path& path, double seconds);

}  // namespace testing_support
