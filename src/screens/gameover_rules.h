#pragma once
// The game over's rules: the keys a revive costs, what of a run's coins is still to bank,
// the numbers of the results' count-up, and when a run opens the new-best stage.
namespace sb {

// Keys asked for the n-th death of a run: 1, 2, then 2 to the power n (8, 16, 32 ...).
int RevivePrice(int death);

// Coins of the run not yet added to the store, given how many were banked before. Fewer
// coins than banked means the run's coins were reset since: all of them are new.
int CoinsToBank(int runCoins, int banked);

// The count-up climbs in this many steps of value / kCountUpSteps and ends on the value.
inline constexpr int kCountUpSteps = 20;
inline constexpr float kCountUpStepSeconds = 0.06f;
// The number shown after `step` steps (0 … kCountUpSteps).
int CountUpShown(int value, int step);

// Only a score above the stored best is a new best.
inline bool BeatsBest(int best, int score) { return best < score; }

}  // namespace sb
