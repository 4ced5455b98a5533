#include "sound_measure/loudness.h"

#include <algorithm>
#include <cmath>

namespace sb::measure {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

double Db(double power) { return power > 0 ? 10 * std::log10(power) : kSilence; }
double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilence; }

// Mean squares of 400 ms blocks, one every 100 ms.
std::vector<double> BlockPowers(const std::vector<float>& k, int rate) {
    const size_t block = size_t(0.4 * rate), hop = size_t(0.1 * rate);
    std::vector<double> powers;
    if (k.size() < block) return powers;
    for (size_t at = 0; at + block <= k.size(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i) sum += double(k[i]) * k[i];
        powers.push_back(sum / double(block));
    }
    return powers;
}

}  // namespace

std::vector<float> ToFloat(const std::vector<int16_t>& samples) {
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = float(samples[i]) / 32768.0f;
    return out;
}

std::vector<float> Span(const std::vector<float>& s, int rate, double from, double to) {
    const size_t a = std::min(s.size(), size_t(std::max(0.0, from) * rate));
    const size_t b = std::min(s.size(), size_t(std::max(0.0, to) * rate));
    return b > a ? std::vector<float>(s.begin() + long(a), s.begin() + long(b)) : std::vector<float>{};
}

std::vector<float> KWeighted(const std::vector<float>& s, int rate) {
    const double fs = rate;
    double K = std::tan(kPi * 1681.974450955533 / fs);
    const double Q = 0.7071752369554196, Vh = std::pow(10.0, 3.999843853973347 / 20);
    const double Vb = std::pow(Vh, 0.4996667741545416), a0 = 1 + K / Q + K * K;
    Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
                 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    K = std::tan(kPi * 38.13547087602444 / fs);
    const double Q2 = 0.5003270373238773, c0 = 1 + K / Q2 + K * K;
    Biquad lowCut{1, -2, 1, 2 * (K * K - 1) / c0, (1 - K / Q2 + K * K) / c0};
    std::vector<float> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = float(lowCut.Step(shelf.Step(s[i])));
    return out;
}

double IntegratedLufs(const std::vector<float>& s, int rate) {
    const std::vector<double> powers = BlockPowers(KWeighted(s, rate), rate);
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double p : powers)
            if (Lufs(p) > gate) sum += p, ++n;
        return n ? sum / double(n) : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return kSilence;
    return Lufs(gatedMean(Lufs(absolute) - 10));
}

double UngatedLufs(const std::vector<float>& s, int rate) {
    const std::vector<float> k = KWeighted(s, rate);
    double sum = 0;
    for (float v : k) sum += double(v) * v;
    return k.empty() ? kSilence : Lufs(sum / double(k.size()));
}

namespace {

double LoudestMeanSquare(const std::vector<float>& k, int rate, double window) {
    const size_t w = std::max<size_t>(1, size_t(window * rate)), hop = std::max<size_t>(1, w / 4);
    double best = 0;
    for (size_t at = 0; at + w <= k.size(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + w; ++i) sum += double(k[i]) * k[i];
        best = std::max(best, sum / double(w));
    }
    return best;
}

}  // namespace

double LoudestWindowLufs(const std::vector<float>& s, int rate, double window) {
    return Lufs(LoudestMeanSquare(KWeighted(s, rate), rate, window));
}

double LoudestWindowDbfs(const std::vector<float>& s, int rate, double window) {
    return Db(LoudestMeanSquare(s, rate, window));
}

double RmsDbfs(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    // 20 log10 of the RMS: a full-scale square reads 0 dBFS, a full-scale sine −3.
    return s.empty() ? kSilence : Db(sum / double(s.size()));
}

double PeakDbfs(const std::vector<float>& s) {
    double top = 0;
    for (float v : s) top = std::max(top, double(std::fabs(v)));
    return Db(top * top);
}

double LargestWindowMean(const std::vector<float>& s, int rate, double window) {
    const size_t w = std::max<size_t>(1, size_t(window * rate));
    double worst = 0;
    for (size_t at = 0; at < s.size(); at += w) {
        const size_t end = std::min(s.size(), at + w);
        if (end - at < w / 2) break;
        double sum = 0;
        for (size_t i = at; i < end; ++i) sum += s[i];
        worst = std::max(worst, std::fabs(sum / double(end - at)));
    }
    return worst;
}

}  // namespace sb::measure
