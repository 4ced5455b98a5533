#pragma once
// Pure rules of coin and power-up placement: row shapes, the pool cursor, the power-up drop
// table, the flight trails and the magnet's reach.
#include <array>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "track/track_measures.h"

namespace sb {

// Shape of a coin row.
enum class stylecreatecoin { line = 0, backtolef = 1, backtoright = 2, up = 3 };
// Start point of a coin row: the three lanes on the ground, the three on train roofs, or
// wherever the previous row left off.
enum class stylecreatecoinposisition { left = 0, bettwen = 1, right = 2, leftup = 3, betwenup = 4, rightup = 5, foritemfle = 6 };
// Where a power-up drop lands; the jump* places keep the previous height.
enum class createitemposition {
    lef = 0, righ = 1, betten = 2, lefup = 3, righup = 4, bettenup = 5,
    jumpleft = 6, jupmrifht = 7, jumpbetten = 8, jumpupleft = 9, jumpupright = 10, jumpupbetten = 11,
};

using track::kCoinGroundY, track::kCoinRoofY;
constexpr float kLineCoinSpacing = 2.0f;
constexpr float kDiagonalStepX = track::kLaneWidth / 2;  // a diagonal crosses a lane in two steps
constexpr int kDiagonalCoins = 3;
constexpr float kArcCoinSpacing = 1.6f;
constexpr float kArcStepY = 1.0f;

// The starting point of a row at `z`; `current` is where the previous row left the cursor.
Vec3 RowStart(stylecreatecoinposisition place, float z, Vec3 current);

struct CoinRow {
    std::vector<Vec3> coins;
    Vec3 end;  // the row cursor after the last coin
};
// The coins of one row from `start`. Diagonals always have three coins; an unknown style none.
CoinRow CoinRowShape(int value, stylecreatecoin style, Vec3 start);

// The pool of 300 coins: the last two are the trail end markers and are never handed out.
constexpr int kCoinPoolSize = 300;
constexpr int kShortTrailMarker = 298;  // "coinend"
constexpr int kLongTrailMarker = 299;   // "coinendtem2"
struct PoolPick {
    int index;       // the coin handed out
    int nextCursor;  // the cursor after it
};
PoolPick TakePoolSlot(int cursor);

// A power-up drop: what a draw in [0, 16) yields. Draws 8-15 yield nothing.
enum class PowerUpKind { DoubleCoins, Sneakers, Magnet, Jetpack, LongJetpack, Key, MysteryBox, Hoverboard };
constexpr int kDropDraws = 16;
std::optional<PowerUpKind> DropForDraw(int draw);
Vec3 DropPlace(createitemposition place, float z, Vec3 current);

// The three power-ups at the end of a trail, for a draw in [0, 4): middle, left, right.
struct TrailPrizes {
    PowerUpKind middle, left, right;
};
TrailPrizes ShortTrailPrizes(int draw);
TrailPrizes LongTrailPrizes(int draw);

constexpr float kTrailHeight = 14.5f;
constexpr float kTrailSpacing = 2.0f;
constexpr int kShortTrailSteps = 20;
constexpr int kLongTrailStretch = 10;  // the long trail may change lane every ten coins
// Coins of the long trail for the long-jetpack upgrade level.
int LongTrailLength(int upgradeLevel);
// Lane x for a lane draw in [0, 3): left, middle, right.
float LongTrailLaneX(int draw);

// A lane change of the long trail bends the end of the previous stretch toward the new lane.
struct TrailBend {
    int back;  // the coin this many places before the current one
    float x;
    float zBehind;  // how far behind the current z it goes
};
std::vector<TrailBend> BendsForLaneChange(float previousX, float newX);

// The coin magnet reaches coins at most 7 ahead of the runner and less than 9 away.
constexpr float kMagnetReachAhead = 7;
constexpr float kMagnetReach = 9;
bool MagnetPulls(Vec3 coin, Vec3 runner);
// Pull speed for the next pulled frame: growing by 30% per frame during a long flight, else 10.
constexpr float kMagnetSpeed = 10;
float NextPullSpeed(float speed, bool longFlight);

}  // namespace sb
