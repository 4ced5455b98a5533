/*
 * Looks the price up in a table indexed by owned level; levels outside it give 0.
 */
#include "economy/upgrade_price.h"

namespace sb {

int UpgradePrice(int currentLevel) {
    constexpr int kPrices[] = {500, 1500, 3000, 10000, 30000, 100000};
    constexpr int kLevels = int(sizeof kPrices / sizeof kPrices[0]);
    return currentLevel >= 0 && currentLevel < kLevels ? kPrices[currentLevel] : 0;
}

}  // namespace sb
