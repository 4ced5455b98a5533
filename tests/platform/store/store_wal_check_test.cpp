// One flipped bit anywhere in a saved frame of the log, header or page, is told from a torn
// tail: SQLite would silently drop the saves from that frame on.
#include "platform/random.h"
#include "platform/store/companion_check.h"
#include "store_snapshot.h"

namespace sb::store_test {
namespace {

TEST(StoreWalCheck, AnyOneBitFlipInASavedFrameIsFound) {
    TempDir dir;
    FileSet f = SnapshotAfterSaves(dir.File("progress.db"), 3);
    const store_detail::MainFacts main = store_detail::ReadMainFacts(f[""].substr(0, 100));
    const std::string& wal = f["-wal"];
    ASSERT_EQ(store_detail::WalProblem(wal, f["-shm"], main), "");
    const WalLayout w = ReadWalLayout(wal);
    ASSERT_GE(w.frames, 3u);
    Random r{42};
    for (size_t frame = 1; frame <= w.frames; ++frame) {
        for (int n = 0; n < 30; ++n) {
            // A third of the flips in the frame's header, the rest in its page.
            const size_t offset = n % 3 == 0 ? size_t(r.Range(0, 24)) : 24 + size_t(r.Range(0, int(w.pageSize)));
            const int bit = r.Range(0, 8);
            SCOPED_TRACE("frame " + std::to_string(frame) + ", byte " + std::to_string(offset) + ", bit " +
                         std::to_string(bit));
            EXPECT_NE(store_detail::WalProblem(FlipBit(wal, w.Frame(frame) + offset, bit), f["-shm"], main), "");
        }
    }
}

}  // namespace
}  // namespace sb::store_test
