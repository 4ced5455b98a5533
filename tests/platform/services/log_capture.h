#pragma once
// Collects log lines for the life of a test and puts the previous sink back afterwards.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace sb::test {

class LogCapture {
public:
    LogCapture() : previous_(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    LogSink previous_;
};

}  // namespace sb::test
