#pragma once
// The engine's debug log: diagnostic lines, not part of the game's behaviour.
#include <functional>
#include <string>
#include <string_view>

namespace sb {

// Writes one line to the current sink (standard error unless replaced).
void LogLine(std::string_view line);

// Replaces the sink; returns the previous one. Tests use it to capture lines.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace sb
