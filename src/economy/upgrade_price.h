#pragma once
// What the next upgrade level of a power-up costs, by the level already owned.

namespace sb {

// 500, 1500, 3000, 10000, 30000, 100000 coins for levels 0..5; 0 past the last level
// (and for a level that cannot be).
int UpgradePrice(int currentLevel);

}  // namespace sb
