#pragma once
// The mystery box's rewards, one row per draw, and the sparks' drawn speeds.
#include <string_view>

namespace sb {

inline constexpr int kBoxDraws = 4;
inline constexpr float kBoxCloseLockSeconds = 2;
inline constexpr float kBoxReopenSeconds = 5;

struct BoxReward {
    std::string_view text;
    int coins = 0;
    int boards = 0;
    int keys = 0;
};

// The reward of draw 0 … 3.
BoxReward BoxRewardOf(int draw);
// A spark's speed from a draw in [-15, 15): the three slowest become 10.
int SparkSpeed(int drawn);

}  // namespace sb
