#pragma once
// A WAV file's samples, for the tools and tests that judge a mix: 16-bit PCM, mono or the
// first channel.
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

struct WavData {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};
// False with a reason when the file is not 16-bit PCM WAV.
bool ReadWav(const std::string& path, WavData& out, std::string& error);

}  // namespace sb
