// A steady run of N frames and nothing else, for counting instructions under callgrind: two
// lengths differ by the frames alone, so their difference over the extra frames is the cost
// of one frame. The opening (six seconds of menu) and the run's start come first.
#include <cstdio>
#include <cstdlib>

#include "carried_run.h"

int main(int argc, char** argv) {
    char* end = nullptr;
    const long frames = argc == 2 ? std::strtol(argv[1], &end, 10) : -1;
    if (argc != 2 || *end || frames < 0) {
        std::fprintf(stderr, "usage: steady_run FRAMES\n");
        return 2;
    }
    sb::bench::CarriedRun run;
    run.Frames(6 * 60);
    run.StartRun();
    for (long i = 0; i < frames; ++i) run.CarryRunner();
    run.EndRun();
    return 0;
}
