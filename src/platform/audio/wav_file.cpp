#include "platform/audio/wav_file.h"

#include <cstring>

namespace sb {

namespace {

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

constexpr size_t kHeaderBytes = 44;

void Header(uint8_t* h, int rate, uint64_t samples) {
    const uint32_t data = uint32_t(samples * 2);
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, 36 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);  // PCM
    Put16(h + 22, 1);  // mono
    Put32(h + 24, uint32_t(rate));
    Put32(h + 28, uint32_t(rate) * 2);
    Put16(h + 32, 2);
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, data);
}

}  // namespace

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int sampleRate, std::string& error) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write the sound file '" + path + "'";
        return false;
    }
    uint8_t h[kHeaderBytes];
    Header(h, sampleRate, 0);
    failed_ = std::fwrite(h, 1, sizeof h, file_) != sizeof h;
    samples_ = 0;
    rate_ = sampleRate;
    return true;
}

void WavWriter::Write(const int16_t* samples, size_t count) {
    if (!file_ || failed_) return;
    uint8_t buf[2 * 512];
    while (count > 0) {
        const size_t n = count < 512 ? count : 512;
        for (size_t i = 0; i < n; ++i) Put16(buf + 2 * i, uint16_t(samples[i]));
        if (std::fwrite(buf, 2, n, file_) != n) failed_ = true;
        samples += n;
        count -= n;
        samples_ += n;
    }
}

bool WavWriter::Close() {
    if (!file_) return !failed_;
    uint8_t h[kHeaderBytes];
    Header(h, rate_, samples_);
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, file_) != sizeof h) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace sb
