#pragma once
// The coin layout of each obstacle pattern: rows and power-up drops laid one step after another
// (0.2 s apart), relative to the z of the pattern's first obstacle. Also the greeting rows.
#include <vector>

#include "world/coin_rows.h"

namespace sb {

struct CoinLayoutEntry {
    enum class Kind { Row, Drop } kind = Kind::Row;
    int count = 0;                         // Row: coins asked for
    stylecreatecoin style = stylecreatecoin::line;
    stylecreatecoinposisition place = stylecreatecoinposisition::bettwen;
    createitemposition dropPlace = createitemposition::betten;
    float dz = 0;                          // from the layout's base z
};

struct CoinLayoutStep {
    std::vector<CoinLayoutEntry> entries;  // started together
    float extraWaitBefore = 0;             // on top of the usual step delay
};

constexpr int kCoinLayoutCount = 15;
// Layout `number` in 1..15; empty for any other number.
const std::vector<CoinLayoutStep>& CoinLayout(int number);

// The rows that greet the runner after the track is cleared, for a draw in [0, 6); all at one z.
constexpr int kGreetingDraws = 6;
const std::vector<CoinLayoutEntry>& GreetingRows(int draw);

}  // namespace sb
