#pragma once
// A recording of a windowed run: the seed, the screen size (again whenever the window is
// resized) and every frame's time, pointer input and the app's pause, enough to replay the
// run exactly headless.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_input.h"

namespace sb {

struct RecordedFrame {
    float seconds = 0;
    PointerFrame pointer;
    ScreenSize screen;  // the drawable size during this frame
    bool pauseChanged = false, paused = false;  // the app went away (or came back) this frame
};

struct Recording {
    uint64_t seed = 0;
    ScreenSize screen;  // at the start
    std::string date;   // the day a daily run would lay (YYYY-MM-DD); empty in older recordings
    std::vector<RecordedFrame> frames;
};

std::string FormatRecordingHeader(const Recording& r);
std::string FormatRecordedFrame(const RecordedFrame& f);
// A "size" line: the frames after it ran at this drawable size.
std::string FormatRecordedScreen(ScreenSize screen);
// Returns "" on success, else what is wrong and on which line.
std::string ParseRecording(const std::string& text, Recording& out);

}  // namespace sb
