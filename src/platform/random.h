#pragma once
// The one seeded random source of the game (PCG32), so a seed replays a run exactly.
#include <cstdint>

namespace sb {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t state_ = 0, inc_ = 0;
};

}  // namespace sb
