#pragma once
// A 16-bit PCM mono WAV file written as the samples come; its sizes are filled in on Close.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sb {

class WavWriter {
public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    // False with a reason when the file cannot be made.
    bool Open(const std::string& path, int sampleRate, std::string& error);
    void Write(const int16_t* samples, size_t count);
    // Finishes the header; false when any write failed.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    uint64_t samples_ = 0;
    int rate_ = 0;
    bool failed_ = false;
};

// A WAV file's samples, for tools and tests: 16-bit PCM, mono or the first channel.
struct WavData {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};
// False with a reason when the file is not 16-bit PCM WAV.
bool ReadWav(const std::string& path, WavData& out, std::string& error);

}  // namespace sb
