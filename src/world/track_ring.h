#pragma once
// The ring of eight recycled track chunks and the tables that pick an obstacle pattern per step.
#include <array>

namespace sb {

class Random;

constexpr float kChunkLength = 80;       // one fixed chunk, or a group of two short pieces
constexpr float kShortPieceLength = 40;
constexpr int kChunkSlots = 8;
constexpr float kFirstGenerationLine = 100;
constexpr float kPatternAheadOfLine = 16;  // an in-run pattern lands this far past the raised line

// Chunk slots in ring order: 0 Map1, 1 Map2, 2-4 the short-piece groups, 5 Map6hamcho, 6 Map5, 7 Map4.
enum class ChunkSlotKind { FixedAlwaysMoved, ShortPieces, FixedMovedWhenBehind };
ChunkSlotKind KindOfSlot(int slot);
int NextChunkSlot(int slot);

// A chunk may be recycled only once it has fallen this far behind the runner, so it is out of sight.
bool ChunkLiesBehindRunner(float chunkZ, float runnerZ);

// Pattern drawn by index: index 0 is pattern 4, 1 is 2, 2 is 3, 3 is 1, any later index i is i + 1.
// The pattern number also numbers its coin layout.
int PatternForDraw(int draw);
constexpr int kStartPatternDraws = 13;  // the opening track uses patterns 1-13
constexpr int kInRunPatternDraws = 15;  // a run uses patterns 1-15

// Draws from [0, count) until the result differs from `last`, so no pattern repeats back to back.
int DrawOtherThan(Random& random, int count, int last);

}  // namespace sb
