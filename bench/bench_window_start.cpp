// The windowed game from exec to its first presented frame, and its peak memory over a
// scripted 20 s of play. Each iteration starts the real binary with a fresh store; it
// needs a display, so run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_window_start
// The game prints its start-up line when SWITCHBACK_STARTUP_TRACE is set; the time is
// taken here, from before the exec to that line.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    int err = -1;  // read end of its stderr
};

// Starts the game with `args` after the binary, its stderr on a pipe, stdout dropped.
Child Spawn(const std::vector<std::string>& args, bool trace) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (trace) env.emplace_back("SWITCHBACK_STARTUP_TRACE=1");
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = SB_GAME_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> owned = args;
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    c.err = pipeFds[0];
    return c;
}

// Reads the child's stderr until a line holding `marker`; false at its end without one.
bool WaitForLine(int fd, const std::string& marker, std::string& seen) {
    char buffer[4096];
    for (;;) {
        if (seen.find(marker) != std::string::npos && seen.find('\n', seen.find(marker)) != std::string::npos)
            return true;
        ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n <= 0) return false;
        seen.append(buffer, size_t(n));
    }
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "switchback-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display; run under xvfb-run");
    return false;
}

void BM_WindowedExecToFirstFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    for (auto _ : state) {
        TempDir dir;
        const auto start = std::chrono::steady_clock::now();
        Child c = Spawn({"--store", (dir.path / "progress.db").string()}, true);
        if (c.pid < 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        std::string seen;
        const bool presented = WaitForLine(c.err, "first frame presented", seen);
        const auto end = std::chrono::steady_clock::now();
        kill(c.pid, SIGKILL);
        close(c.err);
        waitpid(c.pid, nullptr, 0);
        if (!presented) {
            state.SkipWithError(("the game ended without a first frame: " + seen).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_WindowedExecToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Peak resident memory of the whole process: the menu, then 20 s of a run drawn in the
// window, ending on a screenshot.
void BM_WindowedPlayPeakMemory(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    double peakMb = 0;
    for (auto _ : state) {
        TempDir dir;
        {
            std::ofstream script(dir.path / "play.txt");
            script << "wait 6\npress btnplay\nwait 1\n";
        }
        Child c = Spawn({"--store", (dir.path / "progress.db").string(), "--seed", "3", "--script",
                         (dir.path / "play.txt").string(), "--screenshot", (dir.path / "end.png").string(),
                         "--after", "27"},
                        false);
        if (c.pid < 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        std::string seen;
        WaitForLine(c.err, "\x01", seen);  // drain until it closes
        close(c.err);
        int status = 0;
        rusage usage{};
        wait4(c.pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("the game failed: " + seen).c_str());
            return;
        }
        peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
    state.counters["peak_rss_mb"] = peakMb;
}
BENCHMARK(BM_WindowedPlayPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
