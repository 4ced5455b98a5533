#pragma once
// The items of a frame gathered into as few draws as culling allows: the pieces a big mesh
// is cut into share one vertex and one index buffer, so the copies of a mesh that show the
// same pieces at the same levels are one instanced draw of the index runs those need. What
// a copy does not show is never drawn for it.
#include <cstdint>
#include <vector>

namespace sb {

// A stretch of a mesh's index buffer, in indices.
struct IndexRun {
    uint32_t first = 0, count = 0;
    bool operator==(const IndexRun&) const = default;
};

// One piece of a mesh at one level, as one item shows it.
struct BatchPart {
    uint64_t batch = 0;     // what the items of one draw must agree on: mesh, mirroring, program...
    uint32_t item = 0;
    uint32_t source = 0;    // the piece and level, told apart from the mesh's others
    uint32_t vertices = 0;  // in the source's share of the vertex buffer
    float depth = 0;
    IndexRun run;           // the source's runs that face this item's eye
};

struct Batch {
    uint64_t key = 0;               // the parts' batch
    uint64_t shown = 0;             // tells apart the batches of one key by the sources they show
    std::vector<uint32_t> items;    // each once, nearest first (translucent: farthest first)
    std::vector<uint32_t> sources;  // what each item shows, ascending
    std::vector<IndexRun> runs;     // the union of the parts' runs, ascending, none touching
    int64_t vertices = 0;           // of the sources, per instance
};

// Groups the parts into batches of one key whose items show the same sources.
// `IsTranslucent(key)` batches come last, farthest first, so they blend over each other;
// the others come nearest first, so the depth test rejects hidden pixels early.
// Sorts `parts` in place: a frame's list is not copied to be grouped.
std::vector<Batch> GatherBatches(std::vector<BatchPart>& parts, bool (*IsTranslucent)(uint64_t key));

}  // namespace sb
