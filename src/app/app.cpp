/*
 * Turns the command line into one run of the game and an exit code: 2 for a bad option, 0 for help
 * or version, otherwise whatever the chosen mode returns.
 */
#include "app/app.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "app/run.h"
#include "platform/log.h"
#include "version.h"

namespace sb {

int RunApp(int argc, char** argv) {
    ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "switchback: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("switchback %s\n", SWITCHBACK_VERSION);
        return 0;
    }
    // Set before either mode starts, so its start-up already logs at the chosen level.
    SetVerboseLog(o.verbose);
    return o.headless ? RunHeadless(o) : RunWindowed(o);
}

}  // namespace sb
