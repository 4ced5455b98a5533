// Under a file-size limit (ulimit -f) saves fail instead of ending the process: the run goes
// on from memory, says once why it cannot save, and what was saved before stays on disk.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "store_snapshot.h"

namespace sb::store_test {
namespace {

constexpr int kSaves = 40;

// What a forked child wrote to its pipe, and how it ended.
struct ChildRun {
    std::string text;
    int status = 0;
};

template <class Work>
ChildRun RunInChild(Work work) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        work(fds[1]);  // ends the child
    }
    EXPECT_GE(child, 0) << "fork failed";
    close(fds[1]);
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.text.append(buffer, size_t(n));
    close(fds[0]);
    if (child > 0) waitpid(child, &run.status, 0);
    return run;
}

struct ChildReport {
    int lastSaved = -1;  // the last save that returned true
    int failed = 0;
    int logLines = 0;
    bool memoryKept = false;
    std::string firstError;
};

// Runs in the child: saves a growing replay under the limit and reports on `fd` as text.
[[noreturn]] void SaveUnderLimit(const std::string& path, rlim_t limit, int fd) {
    rlimit r{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(3);
    ChildReport report;
    {
        LogCapture log;
        auto store = Store::Open(path).store;
        for (int i = 0; i < kSaves; ++i) {
            store->SetInt("coins", 100 + i);
            store->SetString("replay/" + std::to_string(i), std::string(3000, char('a' + i % 26)));
            if (store->Save()) {
                report.lastSaved = i;
            } else {
                ++report.failed;
                if (report.firstError.empty()) report.firstError = store->LastError();
            }
        }
        report.memoryKept = store->GetInt("coins") == 100 + kSaves - 1 &&
                            store->GetString("replay/" + std::to_string(kSaves - 1)).size() == 3000;
        report.logLines = int(log.lines.size());
    }
    std::ostringstream out;
    out << report.lastSaved << ' ' << report.failed << ' ' << report.logLines << ' ' << report.memoryKept << '\n'
        << report.firstError;
    const std::string text = out.str();
    _exit(write(fd, text.data(), text.size()) == ssize_t(text.size()) ? 0 : 2);
}

TEST(StoreSizeLimit, SavesFailAndTheRunGoesOnKeepingEarlierProgress) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    {
        auto store = Store::Open(path).store;
        store->SetInt("coins", 50);
        store->SetString("name", "Ada");
        ASSERT_TRUE(store->Save());
    }
    // Room for the file, its index and a few saves' worth of log.
    const rlim_t limit = rlim_t(fs::file_size(path)) + 32 * 1024 + 16 * 1024;

    const ChildRun run = RunInChild([&](int fd) { SaveUnderLimit(path, limit, fd); });
    const std::string& text = run.text;
    const int status = run.status;
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);

    ChildReport report;
    std::istringstream in(text);
    in >> report.lastSaved >> report.failed >> report.logLines >> report.memoryKept >> std::ws;
    std::getline(in, report.firstError);
    EXPECT_GE(report.lastSaved, 0) << "no save fitted under the limit";
    EXPECT_GT(report.failed, 0) << "every save fitted: the limit is too high to test anything";
    EXPECT_TRUE(report.memoryKept);
    EXPECT_NE(report.firstError.find("file size limit"), std::string::npos) << "[" << report.firstError << "] " << text;
    EXPECT_EQ(report.logLines, 1);

    EXPECT_EQ(PragmaText(path, "PRAGMA integrity_check"), "ok");
    LogCapture log;
    StoreOpenResult reopened = Store::Open(path);
    EXPECT_EQ(reopened.status, StoreOpenStatus::Opened);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    const Store& store = *reopened.store;
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_EQ(store.GetInt("coins"), 100 + report.lastSaved);
    for (int i = 0; i <= report.lastSaved; ++i)
        EXPECT_EQ(store.GetString("replay/" + std::to_string(i)).size(), 3000u) << "save " << i;
}

// Runs in the child: a player's progress saved 400 times in a row under the limit, as the
// game saves after every purchase and run; writes the number of saves that returned true.
[[noreturn]] void ManySmallSavesUnderLimit(const std::string& path, rlim_t limit, int fd) {
    rlimit r{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(3);
    std::string text;
    {
        auto store = Store::Open(path).store;
        int landed = 0;
        std::string firstError;
        for (int i = 1; i <= 400; ++i) {
            store->SetInt("coin", 1000 + 25 * i);
            store->SetInt("coinmuving", 40 * i);
            store->SetString("nowcharacter", i % 2 ? "nvgirl" : "nvgau");
            if (store->Save()) ++landed;
            else if (firstError.empty()) firstError = store->LastError();
        }
        text = std::to_string(landed) + " " + firstError;
    }
    _exit(write(fd, text.data(), text.size()) == ssize_t(text.size()) ? 0 : 2);
}

TEST(StoreSizeLimit, FourHundredSmallSavesAllLandUnder256KiB) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    {
        auto store = Store::Open(path).store;
        for (const char* key : {"key", "van", "fly", "itemfly", "giay", "magnet", "x2", "vantron", "vancamap"})
            store->SetInt(key, 0);
        store->SetString("selectedvan", "vanchinh");
        ASSERT_TRUE(store->Save());
    }
    const ChildRun run = RunInChild([&](int fd) { ManySmallSavesUnderLimit(path, 256 * 1024, fd); });
    const std::string& text = run.text;
    const int status = run.status;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not finish: " << status;
    EXPECT_EQ(text.substr(0, text.find(' ')), "400") << "saves that landed, and the first failure: " << text;

    LogCapture log;
    StoreOpenResult reopened = Store::Open(path);
    EXPECT_EQ(reopened.status, StoreOpenStatus::Opened);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    const Store& store = *reopened.store;
    EXPECT_EQ(store.GetInt("coin"), 11000);
    EXPECT_EQ(store.GetInt("coinmuving"), 16000);
    EXPECT_EQ(store.GetString("nowcharacter"), "nvgau");
    EXPECT_EQ(store.GetString("selectedvan"), "vanchinh");
    EXPECT_EQ(store.Keys().size(), 13u);
}

}  // namespace
}  // namespace sb::store_test
