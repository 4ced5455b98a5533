#include "sound_measure/wav_read.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sb {

namespace {

uint32_t Get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

bool ReadWav(const std::string& path, WavData& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "'" + path + "' is not a WAV file";
        return false;
    }
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Get32(b.data() + at + 4);
        const uint8_t* body = b.data() + at + 8;
        const size_t avail = std::min<size_t>(size, b.size() - at - 8);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && avail >= 16) {
            if (Get16(body) != 1) break;
            channels = Get16(body + 2);
            out.sampleRate = int(Get32(body + 4));
            bits = Get16(body + 14);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0 && channels > 0 && bits == 16) {
            const size_t frames = avail / (2 * size_t(channels));
            out.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) out.samples[i] = int16_t(Get16(body + 2 * channels * i));
            return true;
        }
        at += 8 + size + (size & 1);
    }
    error = "'" + path + "' is not 16-bit PCM WAV";
    return false;
}

}  // namespace sb
