/*
 * Generates repeatable random integers and floats, all drawn from NextU32.
 */
#include "platform/random.h"

namespace sb {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    // The mask turns a shift by 32, undefined in C++, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint32_t span = uint32_t(int64_t(hi) - int64_t(lo));
    // Rejection keeps every value equally likely.
    uint32_t limit = uint32_t(-span) % span;
    uint32_t r;
    // For span 10 the limit is 6, leaving a multiple of 10 accepted draws.
    do { r = NextU32(); } while (r < limit);
    return int(int64_t(lo) + int64_t(r % span));
}

float Random::Range(float lo, float hi) {
    // A float holds 24 bits exactly, so t reaches both 0 and 1.
    float t = float(NextU32() >> 8) / float((1u << 24) - 1);
    return lo + (hi - lo) * t;
}

}  // namespace sb
