/*
 * Maps a drawn number to a mystery box reward, clamping draws outside the table to its ends, and
 * to a non-zero spark speed.
 */
#include "economy/box_rules.h"

#include <array>

namespace sb {

BoxReward BoxRewardOf(int draw) {
    static constexpr std::array<BoxReward, kBoxDraws> kRewards = {{
        {"Get 500 coin", 500, 0, 0},
        {"Get 1000 coin", 1000, 0, 0},
        {"x3 skateboard", 0, 3, 0},
        {"x1 Key revival", 0, 0, 1},
    }};
    return kRewards[size_t(draw < 0 ? 0 : draw >= kBoxDraws ? kBoxDraws - 1 : draw)];
}

int SparkSpeed(int drawn) { return drawn >= -1 && drawn <= 1 ? 10 : drawn; }

}  // namespace sb
