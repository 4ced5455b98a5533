#include "daily/ghost_track.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sb {

namespace {

constexpr float kTenths = 10;

int Tenths(float v) { return int(std::lround(v * kTenths)); }

}  // namespace

std::string EncodeGhost(const std::vector<GhostSample>& samples) {
    std::string out;
    out.reserve(samples.size() * 10);
    int last = 0;
    for (const GhostSample& s : samples) {
        const int d = Tenths(s.distance);
        out += std::to_string(Tenths(s.x)) + ',' + std::to_string(Tenths(s.y)) + ',' + std::to_string(d - last) + ';';
        last = d;
    }
    return out;
}

std::vector<GhostSample> DecodeGhost(std::string_view text) {
    std::vector<GhostSample> out;
    int distance = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int v[3];
        for (int i = 0; i < 3; ++i) {
            auto [next, ec] = std::from_chars(p, end, v[i]);
            const char want = i < 2 ? ',' : ';';
            if (ec != std::errc() || next == end || *next != want) return {};
            p = next + 1;
        }
        distance += v[2];
        out.push_back({float(v[0]) / kTenths, float(v[1]) / kTenths, float(distance) / kTenths});
    }
    return out;
}

GhostSample GhostAt(const std::vector<GhostSample>& samples, float seconds) {
    if (samples.empty()) return {};
    const float at = std::max(0.0f, seconds / kGhostSampleSeconds);
    const size_t i = size_t(at);
    if (i + 1 >= samples.size()) return samples.back();
    const float t = at - float(i);
    const GhostSample& a = samples[i];
    const GhostSample& b = samples[i + 1];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.distance + (b.distance - a.distance) * t};
}

float GhostSeconds(const std::vector<GhostSample>& samples) {
    return samples.empty() ? 0 : float(samples.size() - 1) * kGhostSampleSeconds;
}

}  // namespace sb
