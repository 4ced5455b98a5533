/*
 * Gives the code that builds the town its colour constants, two colour operations and a repeatable
 * random source. Shade and Mix are pure functions, while a Random carries 64 bits of state that
 * each draw advances. What a builder gets therefore depends on the seed and on the number and
 * order of the draws before it, so an added draw changes the ones that follow.
 */
#pragma once
// Shared colours and a tiny seeded random source for the kit's builders (internal).
#include <cstdint>

#include "platform/math.h"

namespace sb::art {

// A bright, friendly town.
inline constexpr Color kGold = Color::Hex(0xffc81e);
inline constexpr Color kGoldDark = Color::Hex(0xd8940a);
inline constexpr Color kGoldLight = Color::Hex(0xffe36a);
inline constexpr Color kRed = Color::Hex(0xe8402a);
inline constexpr Color kWhite = Color::Hex(0xf4f4ef);
inline constexpr Color kBlack = Color::Hex(0x22252b);
inline constexpr Color kDarkGrey = Color::Hex(0x3d4148);
inline constexpr Color kGrey = Color::Hex(0x8a8f96);
inline constexpr Color kLightGrey = Color::Hex(0xc4c8cc);
inline constexpr Color kSteel = Color::Hex(0xa7b0ba);
inline constexpr Color kGlass = Color::Hex(0x9fd8ef);
inline constexpr Color kGlassDark = Color::Hex(0x4f7c96);
inline constexpr Color kHeadlight = Color::Hex(0xfff6c4);
inline constexpr Color kWood = Color::Hex(0x8b5a32);
inline constexpr Color kWoodDark = Color::Hex(0x5e3c22);
inline constexpr Color kConcrete = Color::Hex(0xb9b2a6);
inline constexpr Color kYellow = Color::Hex(0xffd43b);
inline constexpr Color kBlue = Color::Hex(0x2f7de1);
inline constexpr Color kCyan = Color::Hex(0x35d0e0);
inline constexpr Color kGreen = Color::Hex(0x5cc34a);
inline constexpr Color kPurple = Color::Hex(0x8c5ae0);
inline constexpr Color kOrange = Color::Hex(0xff8a2a);
inline constexpr Color kPink = Color::Hex(0xff6fa8);

// The clamp lets k above 1 brighten without leaving 0..1: a channel of 0.8 at k = 1.5 gives 1, not
// 1.2. Alpha is left alone.
inline Color Shade(Color c, float k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a}; }
inline Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// SplitMix-style generator: the same seed gives the same town on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
    uint32_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
    // cannot reach 1.
    float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // An n of zero or less gives 0 without taking a draw.
    int Below(int n) { return n > 0 ? int(Next() % uint32_t(n)) : 0; }

private:
    uint64_t state_;
};

}  // namespace sb::art
