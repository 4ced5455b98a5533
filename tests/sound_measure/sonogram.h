#pragma once
// A picture of a mix over time: time runs left to right, frequency bottom to top on a
// logarithmic scale, colour from dark (quiet) to white (loud).
#include <cstdint>
#include <string>
#include <vector>

namespace sb::measure {

struct SonogramImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows top to bottom
};

// `width` columns over the whole sound, `height` rows from 30 Hz to 16 kHz; each pixel the
// loudest of the short-time spectra it covers, −90 dB (black) to −10 dB (white).
SonogramImage Sonogram(const std::vector<float>& samples, int rate, int width, int height);

}  // namespace sb::measure
