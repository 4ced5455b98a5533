#include "platform/gl/draw_batches.h"

#include <algorithm>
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
    uint64_t key = 0;
    uint32_t item = 0;
    float order = 0;  // depth, or minus it for translucent items
    std::vector<uint32_t> sources;
    std::vector<IndexRun> runs;
    int64_t vertices = 0;
};

}  // namespace

std::vector<Batch> GatherBatches(std::vector<BatchPart>& parts, bool (*IsTranslucent)(uint64_t key)) {
    std::sort(parts.begin(), parts.end(), [](const BatchPart& a, const BatchPart& b) {
        return std::tie(a.batch, a.item, a.source) < std::tie(b.batch, b.item, b.source);
    });
    std::vector<ItemShare> shares;
    for (size_t k = 0; k < parts.size(); ++k) {
        const BatchPart& p = parts[k];
        const bool translucent = IsTranslucent(p.batch);
        // An item is as near as its nearest piece, or as far as its farthest.
        const float order = translucent ? -p.depth : p.depth;
        if (shares.empty() || shares.back().key != p.batch || shares.back().item != p.item)
            shares.push_back({p.batch, p.item, order, {}, {}, 0});
        ItemShare& share = shares.back();
        share.order = std::min(share.order, order);
        if (share.sources.empty() || share.sources.back() != p.source) {
            share.sources.push_back(p.source);
            share.vertices += p.vertices;
        }
        share.runs.push_back(p.run);
    }
    // Items of one key that show the same sources side by side, nearest (or farthest) first.
    std::vector<uint32_t> byShown(shares.size());
    for (uint32_t i = 0; i < byShown.size(); ++i) byShown[i] = i;
    std::sort(byShown.begin(), byShown.end(), [&](uint32_t a, uint32_t b) {
        const ItemShare &x = shares[a], &y = shares[b];
        return std::tie(x.key, x.sources, x.order, x.item) < std::tie(y.key, y.sources, y.order, y.item);
    });
    std::vector<Batch> batches;
    std::vector<float> orders;  // each batch's first (nearest or farthest) item's
    for (size_t k = 0; k < byShown.size(); ++k) {
        ItemShare& share = shares[byShown[k]];
        const ItemShare* previous = k > 0 ? &shares[byShown[k - 1]] : nullptr;
        if (!previous || previous->key != share.key || previous->sources != share.sources) {
            Batch batch;
            batch.key = share.key;
            batch.shown = HashSources(share.sources);
            batch.sources = share.sources;
            batch.vertices = share.vertices;
            batches.push_back(std::move(batch));
            orders.push_back(share.order);
        }
        Batch& batch = batches.back();
        batch.items.push_back(share.item);
        batch.runs.insert(batch.runs.end(), share.runs.begin(), share.runs.end());
    }
    // Opaque batches nearest first, then translucent ones farthest first.
    std::vector<uint32_t> byDepth(batches.size());
    for (uint32_t i = 0; i < byDepth.size(); ++i) byDepth[i] = i;
    std::sort(byDepth.begin(), byDepth.end(), [&](uint32_t a, uint32_t b) {
        const bool ta = IsTranslucent(batches[a].key), tb = IsTranslucent(batches[b].key);
        return std::tie(ta, orders[a], a) < std::tie(tb, orders[b], b);
    });
    std::vector<Batch> out;
    out.reserve(batches.size());
    for (uint32_t i : byDepth) {
        Batch& batch = batches[i];
        batch.runs = JoinRuns(std::move(batch.runs));
        if (!batch.runs.empty()) out.push_back(std::move(batch));
    }
    return out;
}

}  // namespace sb
