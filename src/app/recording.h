#pragma once
// A recording of a windowed run: the seed, the screen size and every frame's time and
// pointer input, enough to replay the run exactly headless.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input.h"

namespace sb {

struct RecordedFrame {
    float seconds = 0;
    PointerFrame pointer;
};

struct Recording {
    uint64_t seed = 0;
    ScreenSize screen;
    std::vector<RecordedFrame> frames;
};

std::string FormatRecordingHeader(const Recording& r);
std::string FormatRecordedFrame(const RecordedFrame& f);
// Returns "" on success, else what is wrong and on which line.
std::string ParseRecording(const std::string& text, Recording& out);

}  // namespace sb
