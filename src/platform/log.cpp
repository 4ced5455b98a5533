/*
 * Hands each line to one replaceable sink; the default one prints to standard error.
 */
#include "platform/log.h"

#include <cstdio>

namespace sb {

namespace {
bool verbose = false;
bool writingDetail = false;  // read by the terminal sink, whichever sink is current

LogSink& Sink() {
    // Built on first use, so static initialisers elsewhere can log already.
    static LogSink sink = [](std::string_view line) {
        if (writingDetail && !verbose) return;
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    };
    return sink;
}
}  // namespace

void LogLine(std::string_view line) {
    // An empty sink drops the line.
    if (Sink()) Sink()(line);
}

void LogDetail(std::string_view line) {
    // The destructor clears the mark even if the sink throws.
    struct Marked {
        Marked() { writingDetail = true; }
        ~Marked() { writingDetail = false; }
    } marked;
    LogLine(line);
}

void SetVerboseLog(bool on) { verbose = on; }
bool VerboseLog() { return verbose; }

LogSink SetLogSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

}  // namespace sb
