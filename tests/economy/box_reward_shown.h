#pragma once
// What the player holds, and what a mystery box adds by the text it shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace sb {

struct Stock {
    int64_t coins = 0, boards = 0, keys = 0;
    bool operator==(const Stock&) const = default;
    Stock operator+(const Stock& b) const { return {coins + b.coins, boards + b.boards, keys + b.keys}; }
};

inline std::ostream& operator<<(std::ostream& out, const Stock& s) {
    return out << s.coins << " coins, " << s.boards << " boards, " << s.keys << " keys";
}

// The four rewards in the order a box draws them.
inline constexpr const char* kBoxRewardTexts[] = {"Get 500 coin", "Get 1000 coin", "x3 skateboard", "x1 Key revival"};
inline constexpr Stock kBoxRewards[] = {{500, 0, 0}, {1000, 0, 0}, {0, 3, 0}, {0, 0, 1}};

// Which reward a box's text names; -1 for none.
inline int RewardIndex(const std::string& text) {
    for (int i = 0; i < 4; ++i)
        if (text == kBoxRewardTexts[i]) return i;
    return -1;
}

inline Stock RewardShown(const std::string& text) {
    const int i = RewardIndex(text);
    if (i < 0) {
        ADD_FAILURE() << "no reward reads '" << text << "'";
        return {};
    }
    return kBoxRewards[i];
}

}  // namespace sb
