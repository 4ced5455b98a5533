#include "platform/gl/draw_batches.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace sb {

namespace {

// Sorted, with overlapping and touching runs joined.
std::vector<IndexRun> JoinRuns(std::vector<IndexRun> runs) {
    std::sort(runs.begin(), runs.end(), [](const IndexRun& a, const IndexRun& b) { return a.first < b.first; });
    std::vector<IndexRun> joined;
    for (const IndexRun& r : runs) {
        if (r.count == 0) continue;
        if (!joined.empty() && r.first <= joined.back().first + joined.back().count) {
            IndexRun& last = joined.back();
            last.count = std::max(last.first + last.count, r.first + r.count) - last.first;
        } else {
            joined.push_back(r);
        }
    }
    return joined;
}

uint64_t HashSources(const std::vector<uint32_t>& sources) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t s : sources) h = (h ^ s) * 1099511628211ull;
    return h;
}

struct ItemShare {
    uint32_t item = 0;
    float depth = 0;
    std::vector<uint32_t> sources;
    std::vector<IndexRun> runs;
    int64_t vertices = 0;
};

}  // namespace

std::vector<Batch> GatherBatches(std::vector<BatchPart> parts, bool (*IsTranslucent)(uint64_t key)) {
    std::sort(parts.begin(), parts.end(), [](const BatchPart& a, const BatchPart& b) {
        return std::tie(a.batch, a.item, a.source) < std::tie(b.batch, b.item, b.source);
    });
    // Ordered by key and what is shown, so the same frame always comes out the same.
    struct Gathering {
        Batch batch;
        std::vector<std::pair<float, uint32_t>> items;  // depth, item
    };
    std::map<std::pair<uint64_t, std::vector<uint32_t>>, Gathering> batches;
    for (size_t begin = 0; begin < parts.size();) {
        const uint64_t key = parts[begin].batch;
        const bool translucent = IsTranslucent(key);
        ItemShare share;
        share.item = parts[begin].item;
        share.depth = parts[begin].depth;
        size_t end = begin;
        for (; end < parts.size() && parts[end].batch == key && parts[end].item == share.item; ++end) {
            const BatchPart& p = parts[end];
            // An item is as near as its nearest piece, or as far as its farthest.
            share.depth = translucent ? std::max(share.depth, p.depth) : std::min(share.depth, p.depth);
            if (share.sources.empty() || share.sources.back() != p.source) {
                share.sources.push_back(p.source);
                share.vertices += p.vertices;
            }
            share.runs.push_back(p.run);
        }
        begin = end;
        Gathering& gathering = batches[{key, share.sources}];
        Batch& batch = gathering.batch;
        if (gathering.items.empty()) {
            batch.key = key;
            batch.shown = HashSources(share.sources);
            batch.sources = share.sources;
            batch.vertices = share.vertices;
            batch.nearest = batch.farthest = share.depth;
        }
        gathering.items.emplace_back(share.depth, share.item);
        batch.nearest = std::min(batch.nearest, share.depth);
        batch.farthest = std::max(batch.farthest, share.depth);
        batch.runs.insert(batch.runs.end(), share.runs.begin(), share.runs.end());
    }
    std::vector<Batch> out;
    out.reserve(batches.size());
    for (auto& [shown, gathering] : batches) {
        Batch& batch = gathering.batch;
        batch.runs = JoinRuns(std::move(batch.runs));
        if (batch.runs.empty()) continue;
        const bool translucent = IsTranslucent(batch.key);
        std::stable_sort(gathering.items.begin(), gathering.items.end(), [&](const auto& a, const auto& b) {
            return translucent ? a.first > b.first : a.first < b.first;
        });
        for (const auto& [depth, item] : gathering.items) batch.items.push_back(item);
        out.push_back(std::move(batch));
    }
    std::stable_sort(out.begin(), out.end(), [&](const Batch& a, const Batch& b) {
        const bool ta = IsTranslucent(a.key), tb = IsTranslucent(b.key);
        if (ta != tb) return tb;
        return ta ? a.farthest > b.farthest : a.nearest < b.nearest;
    });
    return out;
}

}  // namespace sb
