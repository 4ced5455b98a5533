// A save that has returned survives the process being killed right after, wherever the kill lands.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/random.h"
#include "store_test_support.h"
#include "support/killed_child.h"

namespace sb::store_test {
namespace {


// Varied lengths so saves grow the file by different amounts and span pages.
std::string Payload(int i) {
    Random r(uint64_t(i) * 7919 + 1);
    std::string s(size_t(r.Range(1, 3000)), ' ');
    for (char& c : s) c = char('a' + r.Range(0, 26));
    return s;
}

// Each save writes a batch that must land whole: the counter and that step's two values.
// The child opens the store, then waits for the go on `goFd`, so the kill's delay is spent
// saving; it saves until it is killed, so no disk is fast enough to finish first.
[[noreturn]] void SaveUntilKilled(const std::string& path, int goFd, int reportFd) {
    auto store = Store::Open(path).store;
    char go = 0;
    if (read(goFd, &go, 1) != 1) _exit(3);
    const int32_t first = int32_t(store->GetInt("count", -1)) + 1;  // carry on after an earlier run
    for (int32_t i = first;; ++i) {
        store->SetInt("count", i);
        store->SetInt("n/" + std::to_string(i), int64_t(i) * 7);
        store->SetString("s/" + std::to_string(i), Payload(i));
        int32_t report = store->Save() ? i : -1;
        if (write(reportFd, &report, sizeof report) != sizeof report || report < 0) _exit(2);
    }
}

struct KillCase {
    const char* name;
    int killAfterReports;  // > 0: kill as soon as that many saves have returned
    uint64_t delaySeed;    // otherwise: kill after a seeded delay of up to 25 ms
};

TEST(StoreKill, SavesThatReturnedSurviveKill) {
    const std::vector<KillCase> cases = {
        {"after 1 save", 1, 0},      {"after 2 saves", 2, 0},   {"after 5 saves", 5, 0},
        {"after 12 saves", 12, 0},   {"after 30 saves", 30, 0}, {"seed 1", 0, 1},
        {"seed 2", 0, 2},            {"seed 3", 0, 3},          {"seed 4", 0, 4},
        {"seed 5", 0, 5},            {"seed 6", 0, 6},          {"seed 7", 0, 7},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("progress.db");
        // Some cases kill a child that is still resuming the file left by the one before.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            int goFds[2];
            ASSERT_EQ(pipe(goFds), 0);
            KilledChild child([&](int reportFd) {
                close(goFds[1]);
                SaveUntilKilled(path, goFds[0], reportFd);
            });
            close(goFds[0]);
            ASSERT_TRUE(child.started());
            const char go = 1;
            ASSERT_EQ(write(goFds[1], &go, 1), 1);
            close(goFds[1]);

            int32_t lastReported = -1;
            int32_t report = 0;
            bool stalled = false;
            if (c.killAfterReports > 0) {
                for (int n = 0; n < c.killAfterReports && !stalled; ++n) {
                    stalled = !child.Read(&report, sizeof report, std::chrono::seconds(3));
                    if (!stalled) lastReported = report;
                }
            } else {
                Random r(c.delaySeed * 31 + uint64_t(round));
                std::this_thread::sleep_for(std::chrono::microseconds(r.Range(0, 25000)));
            }
            const bool killed = child.Kill();
            for (int32_t later : child.Rest<int32_t>()) {
                EXPECT_GE(later, 0) << "a save failed in the child";
                lastReported = std::max(lastReported, later);
            }
            ASSERT_FALSE(stalled) << "the child stopped reporting";
            ASSERT_TRUE(killed) << "the child finished before it was killed";

            if (!std::filesystem::exists(path)) {
                // Killed before it made the file: fine, as long as no save had returned.
                EXPECT_LT(lastReported, 0) << "a save returned but there is no file";
                continue;
            }
            EXPECT_EQ(PragmaText(path, "PRAGMA integrity_check"), "ok");
            LogCapture log;
            StoreOpenResult reopened = Store::Open(path);
            EXPECT_TRUE(reopened.status == StoreOpenStatus::Opened ||
                        (reopened.status == StoreOpenStatus::Created && lastReported < 0));
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
            const Store& store = *reopened.store;
            int64_t count = store.GetInt("count", -1);
            EXPECT_GE(count, lastReported);
            // Every batch up to the counter is whole, and nothing past it is there.
            for (int i = 0; i <= count + 1; ++i) {
                SCOPED_TRACE("save " + std::to_string(i));
                std::string n = "n/" + std::to_string(i), s = "s/" + std::to_string(i);
                if (i <= count) {
                    EXPECT_EQ(store.GetInt(n, -1), int64_t(i) * 7);
                    EXPECT_EQ(store.GetString(s), Payload(i));
                } else {
                    EXPECT_FALSE(store.HasKey(n));
                    EXPECT_FALSE(store.HasKey(s));
                }
            }
        }
    }
}

// A kill while the first start makes the file leaves a half-made file or a journal beside
// it; neither is damage, so the next start opens quietly instead of moving anything aside.
TEST(StoreKill, KillWhileTheFileIsFirstMadeIsNotDamage) {
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir dir;
        const std::string path = dir.File("progress.db");
        KilledChild child([&](int) {
            auto store = Store::Open(path).store;
            for (int i = 0;; ++i) {
                store->SetInt("count", i);
                store->Save();
            }
        });
        ASSERT_TRUE(child.started());
        Random r{seed * 977};
        std::this_thread::sleep_for(std::chrono::microseconds(r.Range(0, 3000)));
        child.Kill();

        LogCapture log;
        StoreOpenResult reopened = Store::Open(path);
        EXPECT_TRUE(reopened.status == StoreOpenStatus::Created || reopened.status == StoreOpenStatus::Opened);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        reopened.store->SetInt("count", -1);
        EXPECT_TRUE(reopened.store->Save()) << reopened.store->LastError();
    }
}

}  // namespace
}  // namespace sb::store_test
