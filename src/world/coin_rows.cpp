/*
 * Works out where coins, power-ups and trail bends go, without touching the scene. The caller
 * keeps the cursors: it passes the current one in and stores the result, so the functions share no
 * changing state. For a row, RowStart gives the first point and CoinRowShape the coins and the
 * cursor after them. Draws and places outside their range get a fixed fallback instead of reading
 * past a table.
 */
#include "world/coin_rows.h"

#include "track/track_measures.h"

namespace sb {

using track::kLaneLeft, track::kLaneMiddle, track::kLaneRight, track::kLaneX;

// Always takes the new z, but a place outside 0 to 5, such as foritemfle, keeps the x and y where
// the previous row ended.
Vec3 RowStart(stylecreatecoinposisition place, float z, Vec3 current) {
    Vec3 p{current.x, current.y, z};
    const int i = int(place);
    if (i >= 0 && i <= 5) {
        // Relies on the enum's order, with three ground lanes followed by the same three on the
        // roofs: betwenup is 4, so lane 1 at roof height.
        p.x = kLaneX[i % 3];
        p.y = i < 3 ? kCoinGroundY : kCoinRoofY;
    }
    return p;
}

CoinRow CoinRowShape(int value, stylecreatecoin style, Vec3 start) {
    CoinRow row;
    Vec3 p = start;
    switch (style) {
        case stylecreatecoin::line:
            for (int i = 0; i < value; ++i) {
                row.coins.push_back(p);
                p.z += kLineCoinSpacing;
            }
            break;
        case stylecreatecoin::backtolef:
        case stylecreatecoin::backtoright: {
            const float dx = style == stylecreatecoin::backtolef ? -kDiagonalStepX : kDiagonalStepX;
            for (int i = 0; i < kDiagonalCoins; ++i) {
                row.coins.push_back(p);
                p.z += kLineCoinSpacing;
                p.x += dx;
            }
            break;
        }
        case stylecreatecoin::up: {
            // Rise one per coin up to the middle of the arc, then come down the same way.
            const int rising = (value + 2) / 2 - 1;
            // For 8 coins rising is 4, and the heights above the start are 0, 1, 2, 3, 3, 2, 1, 0.
            for (int i = 0; i < value; ++i) {
                // The fall comes before the coin is placed and the rise after it, which gives the
                // two middle coins the same height.
                if (i >= rising) p.y -= kArcStepY;
                row.coins.push_back(p);
                if (i < rising) p.y += kArcStepY;
                p.z += kArcCoinSpacing;
            }
            break;
        }
    }
    row.end = p;
    return row;
}

PoolPick TakePoolSlot(int cursor) {
    // Cursor 297 hands out coin 297 and moves to 298; the next call starts again at coin 0, so the
    // markers are never taken.
    if (cursor >= kShortTrailMarker || cursor < 0) cursor = 0;
    return {cursor, cursor + 1};
}

std::optional<PowerUpKind> DropForDraw(int draw) {
    static constexpr PowerUpKind kByDraw[] = {
        PowerUpKind::DoubleCoins, PowerUpKind::Sneakers, PowerUpKind::Magnet,     PowerUpKind::Jetpack,
        PowerUpKind::LongJetpack, PowerUpKind::Key,      PowerUpKind::MysteryBox, PowerUpKind::Hoverboard,
    };
    // Draws 8 to 15 end here, which leaves half of the draw range without a drop.
    if (draw < 0 || draw >= 8) return std::nullopt;
    return kByDraw[draw];
}

Vec3 DropPlace(createitemposition place, float z, Vec3 current) {
    static constexpr float kGround = 0.7f, kRoof = 4.0f, kHigh = 6.7f;
    const int i = int(place);
    Vec3 p{current.x, current.y, z};
    if (i < 0 || i > 11) return p;
    // Each group of three is left, right, middle.
    static constexpr float kX[3] = {kLaneLeft, kLaneRight, kLaneMiddle};
    // The remainder picks the lane and the quotient the height: jumpupbetten is 11, so the middle
    // lane at 6.7.
    p.x = kX[i % 3];
    switch (i / 3) {
        case 0: p.y = kGround; break;
        case 1: p.y = kRoof; break;
        // Only places 6 to 8 come here; 9 to 11 set the high level themselves.
        case 2: break;  // keeps the height
        default: p.y = kHigh; break;
    }
    return p;
}

TrailPrizes ShortTrailPrizes(int draw) {
    using K = PowerUpKind;
    static constexpr TrailPrizes kTable[4] = {
        {K::Magnet, K::LongJetpack, K::DoubleCoins},
        {K::LongJetpack, K::DoubleCoins, K::Hoverboard},
        {K::DoubleCoins, K::Hoverboard, K::MysteryBox},
        {K::Hoverboard, K::MysteryBox, K::Key},
    };
    // A draw outside 0 to 3 gets the first row.
    return kTable[draw < 0 || draw > 3 ? 0 : draw];
}

TrailPrizes LongTrailPrizes(int draw) {
    using K = PowerUpKind;
    static constexpr TrailPrizes kTable[4] = {
        {K::Magnet, K::DoubleCoins, K::DoubleCoins},
        {K::MysteryBox, K::DoubleCoins, K::Hoverboard},
        {K::DoubleCoins, K::Hoverboard, K::MysteryBox},
        {K::Hoverboard, K::MysteryBox, K::Key},
    };
    return kTable[draw < 0 || draw > 3 ? 0 : draw];
}

// Level 0 gives 150 coins and level 2 gives 240.
int LongTrailLength(int upgradeLevel) { return 150 + 45 * upgradeLevel; }

float LongTrailLaneX(int draw) {
    // A draw outside 0 to 2 falls back to the middle lane.
    return kLaneX[draw < 0 || draw > 2 ? 1 : draw];
}

std::vector<TrailBend> BendsForLaneChange(float previousX, float newX) {
    const float half = kDiagonalStepX;
    if (previousX == newX) return {};
    const float dir = newX > previousX ? 1.0f : -1.0f;
    // A difference under 3 counts as a change to the next lane, which needs one coin halfway
    // between the two.
    if (std::fabs(newX - previousX) < 3) return {{1, previousX + dir * half, 2}};
    // Across the whole track: three coins lead over from the far lane.
    return {{1, newX - dir * half, 2}, {2, 0, 4}, {3, previousX + dir * half, 6}};
}

bool MagnetPulls(Vec3 coin, Vec3 runner) {
    // The limit ahead is stricter than the radius: in the runner's own lane and height, a coin 8
    // ahead is left alone while one 8 behind is pulled.
    if (coin.z > runner.z + kMagnetReachAhead) return false;
    return Distance(coin, runner) < kMagnetReach;
}

// In a long flight 10 grows to 13 and then 16.9; otherwise the earlier speed is dropped and 10
// returned.
float NextPullSpeed(float speed, bool longFlight) { return longFlight ? speed * 1.3f : kMagnetSpeed; }

}  // namespace sb
