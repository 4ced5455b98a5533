#pragma once
// The engine's debug log: diagnostic lines, not part of the game's behaviour.
#include <functional>
#include <string>
#include <string_view>

namespace sb {

// Writes one line to the current sink (standard error unless replaced): a notice the
// player should see, such as a save that failed or a missing sound device.
void LogLine(std::string_view line);

// A developer's trace (an ad call, a spawn pick): it reaches a replaced sink like any line,
// but the terminal shows it only when verbose logging is on.
void LogDetail(std::string_view line);

// Verbose logging (the --verbose flag): off unless turned on.
void SetVerboseLog(bool on);
bool VerboseLog();

// Replaces the sink; returns the previous one. Tests use it to capture lines.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace sb
