/*
 * Maps ring slots and draw numbers to their kind, successor or pattern, while the caller keeps the
 * current slot and the last draw.
 */
#include "world/track_ring.h"

#include <cstddef>

#include "platform/random.h"

namespace sb {

ChunkSlotKind KindOfSlot(int slot) {
    if (slot <= 1) return ChunkSlotKind::FixedAlwaysMoved;
    if (slot <= 4) return ChunkSlotKind::ShortPieces;
    return ChunkSlotKind::FixedMovedWhenBehind;
}

int NextChunkSlot(int slot) { return slot + 1 >= kChunkSlots ? 0 : slot + 1; }

// A chunk at z 100 counts as behind only once the runner is beyond 180.
bool ChunkLiesBehindRunner(float chunkZ, float runnerZ) { return chunkZ < runnerZ - kChunkLength; }

int PatternForDraw(int draw) {
    static constexpr std::array<int, 4> kFirstFour = {4, 2, 3, 1};
    if (draw >= 0 && draw < 4) return kFirstFour[std::size_t(draw)];
    return draw + 1;
}

// The range needs at least one value other than `last`, or the loop cannot end. A `last` outside
// the range accepts the first draw.
int DrawOtherThan(Random& random, int count, int last) {
    int r = random.Range(0, count);
    while (r == last) r = random.Range(0, count);
    return r;
}

}  // namespace sb
