// Moving a damaged set aside survives a kill between any two of its renames: the next open
// finishes the move, so nothing of the old set stays under the live name and nothing is lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/damaged_file.h"
#include "store_snapshot.h"

namespace sb::store_test {
namespace {

TEST(StoreMoveAsideKill, KillBetweenRenamesIsFinishedAtTheNextOpen) {
    int killedSteps = 0;
    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE("killed after step " + std::to_string(killAt));
        TempDir dir, source;
        const std::string path = dir.File("progress.db");
        FileSet planted = SnapshotAfterSaves(source.File("live.db"), 3);
        planted["-wal"] = FlipBit(planted["-wal"], ReadWalLayout(planted["-wal"]).Page(1) + 10);
        planted["-journal"] = "an old journal";
        Plant(path, planted);

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            std::string aside = store_detail::MoveAside(path, std::time(nullptr), error, [&](int step) {
                if (step == killAt) raise(SIGKILL);
            });
            _exit(aside.empty() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status);
        if (!killed) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the move failed";
        }
        killedSteps += killed;
        const bool notePending = fs::exists(path + ".moving-aside");

        LogCapture log;
        StoreOpenResult opened = Store::Open(path);
        EXPECT_EQ(opened.status, notePending ? StoreOpenStatus::RecoveredDamaged : StoreOpenStatus::Created);
        EXPECT_EQ(log.lines.size(), notePending ? 1u : 0u);
        EXPECT_TRUE(opened.store->Keys().empty()) << "something of the old set is still live";

        // One set aside, whole, and nothing else but the new file under the live name.
        std::string aside;
        for (const std::string& name : FolderListing(dir.path())) {
            if (name.rfind("progress.db.damaged-", 0) == 0 && (aside.empty() || dir.File(name).size() < aside.size()))
                aside = dir.File(name);
        }
        ASSERT_FALSE(aside.empty()) << "no set was moved aside";
        if (notePending) {
            EXPECT_EQ(opened.movedAsidePath, aside);
        }
        for (const auto& [suffix, bytes] : planted)
            EXPECT_TRUE(ReadBytes(aside + suffix) == bytes) << "\"" << suffix << "\" was not kept whole";
        std::vector<std::string> expected = {"progress.db", "progress.db-shm", "progress.db-wal", "progress.db.lock"};
        for (const auto& [suffix, bytes] : planted) expected.push_back(fs::path(aside).filename().string() + suffix);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FolderListing(dir.path()), expected);

        opened.store->SetInt("coins", 9);
        EXPECT_TRUE(opened.store->Save()) << opened.store->LastError();
        if (!killed) break;
    }
    // The note, the main file, three companions and the note's removal.
    EXPECT_EQ(killedSteps, 6);
}

}  // namespace
}  // namespace sb::store_test
