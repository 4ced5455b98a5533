#include "platform/log.h"

#include <cstdio>

namespace sb {

namespace {
LogSink& Sink() {
    static LogSink sink = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    };
    return sink;
}
}  // namespace

void LogLine(std::string_view line) {
    if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

}  // namespace sb
