#include "screens/gameover_rules.h"

namespace sb {

int RevivePrice(int death) {
    if (death <= 1) return 1;
    if (death == 2) return 2;
    // Past 2^30 no player holds the keys anyway; the price stays within an int.
    if (death >= 30) return 1 << 30;
    return 1 << death;
}

int CoinsToBank(int runCoins, int banked) {
    if (runCoins < banked) return runCoins;
    return runCoins - banked;
}

int CountUpShown(int value, int step) {
    if (step >= kCountUpSteps) return value;
    return value / kCountUpSteps * step;
}

}  // namespace sb
