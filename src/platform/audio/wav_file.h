#pragma once
// A 16-bit PCM mono WAV file written as the samples come; its sizes are filled in on Close.
#include <cstdint>
#include <cstdio>
#include <string>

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

}  // namespace sb
