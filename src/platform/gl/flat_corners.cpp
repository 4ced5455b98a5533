#include "platform/gl/flat_corners.h"

#include <algorithm>
#include <unordered_map>

namespace sb {

std::vector<uint32_t> ShareFlatCorners(const std::vector<uint32_t>& corners, const std::vector<uint32_t>& place,
                                       const std::vector<uint32_t>& look) {
    constexpr uint32_t kNone = 0xffffffffu;
    std::vector<uint32_t> out(corners.size());
    uint32_t places = 0;
    for (uint32_t p : place) places = std::max(places, p + 1);
    std::vector<uint32_t> atPlace(places, kNone);  // the vertex already drawn at each place
    // The vertex already lighting a triangle at a place with a look, by place and look: any
    // vertex there that looks the same can light the next one.
    std::unordered_map<uint64_t, uint32_t> litAt;
    auto key = [&](uint32_t v) { return uint64_t(place[v]) << 32 | look[v]; };
    for (size_t t = 0; t + 2 < corners.size(); t += 3) {
        const uint32_t v[3] = {corners[t], corners[t + 1], corners[t + 2]};
        if (look[v[0]] != look[v[1]] || look[v[0]] != look[v[2]]) return {};
        // The corner that carries the lighting is the one that adds the fewest new vertices.
        int best = 0, bestCost = 4;
        for (int i = 0; i < 3; ++i) {
            int cost = litAt.count(key(v[i])) ? 0 : 1;
            for (int j = 1; j < 3; ++j) cost += atPlace[place[v[(i + j) % 3]]] == kNone ? 1 : 0;
            if (cost < bestCost) {
                bestCost = cost;
                best = i;
            }
        }
        const uint32_t lit = litAt.emplace(key(v[best]), v[best]).first->second;
        if (atPlace[place[lit]] == kNone) atPlace[place[lit]] = lit;
        for (int j = 1; j < 3; ++j) {
            const uint32_t c = v[(best + j) % 3];
            uint32_t& there = atPlace[place[c]];
            if (there == kNone) {
                there = c;
                litAt.emplace(key(c), c);
            }
            out[t + size_t(j) - 1] = there;
        }
        out[t + 2] = lit;
    }
    return out;
}

}  // namespace sb
