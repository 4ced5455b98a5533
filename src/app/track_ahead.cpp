#include "app/track_ahead.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/game_object.h"
#include "world/Makesupway.h"

namespace sb {

std::vector<int> PatternsAhead(const Makesupway& track, float runnerZ) {
    std::vector<std::pair<float, int>> laid;  // start, pattern
    for (size_t n = 1; n < track.mapemty.size(); ++n) {
        float start = std::numeric_limits<float>::max();
        bool ahead = false;
        for (const Ref<GameObject>& o : track.mapemty[n]) {
            const GameObject* g = o.get();
            if (!g || !g->activeSelf()) continue;
            const float z = g->transform().position().z;
            start = std::min(start, z);
            ahead = ahead || z > runnerZ;
        }
        if (ahead) laid.emplace_back(start, int(n));
    }
    std::sort(laid.begin(), laid.end());
    std::vector<int> out;
    for (const auto& [start, pattern] : laid) out.push_back(pattern);
    return out;
}

}  // namespace sb
