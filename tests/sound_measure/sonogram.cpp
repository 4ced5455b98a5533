#include "sound_measure/sonogram.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace sb::measure {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kFft = 2048;

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> x = 1;
            for (size_t k = 0; k < len / 2; ++k, x *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * x;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Black, blue, magenta, orange, yellow, white.
void Heat(double t, uint8_t* rgb) {
    static const double stops[][3] = {{0, 0, 0}, {20, 20, 110}, {150, 30, 140}, {240, 110, 30}, {250, 220, 60}, {255, 255, 255}};
    t = std::clamp(t, 0.0, 1.0) * 5;
    const int i = std::min(4, int(t));
    const double f = t - i;
    for (int c = 0; c < 3; ++c) rgb[c] = uint8_t(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f);
}

}  // namespace

SonogramImage Sonogram(const std::vector<float>& s, int rate, int width, int height) {
    SonogramImage img;
    img.width = width;
    img.height = height;
    img.rgb.assign(size_t(width) * size_t(height) * 3, 0);
    if (s.size() < kFft || width <= 0 || height <= 0) return img;
    std::vector<double> window(kFft);
    double wsum = 0;
    for (size_t i = 0; i < kFft; ++i) wsum += window[i] = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(kFft));
    const size_t hop = kFft / 4, frames = (s.size() - kFft) / hop + 1;
    // Each row's band of bins, on a log scale.
    const double lo = 30, hi = std::min(16000.0, rate / 2.0);
    std::vector<std::pair<size_t, size_t>> rows(static_cast<size_t>(height));
    for (int r = 0; r < height; ++r) {
        const double f0 = lo * std::pow(hi / lo, double(height - 1 - r) / height);
        const double f1 = lo * std::pow(hi / lo, double(height - r) / height);
        const size_t b0 = size_t(f0 * kFft / rate), b1 = std::max(b0 + 1, size_t(f1 * kFft / rate));
        rows[size_t(r)] = {b0, std::min(b1, kFft / 2)};
    }
    std::vector<double> level(size_t(width) * size_t(height), -200);
    std::vector<std::complex<double>> a(kFft);
    for (size_t f = 0; f < frames; ++f) {
        for (size_t i = 0; i < kFft; ++i) a[i] = s[f * hop + i] * window[i];
        Fft(a);
        const size_t col = std::min(size_t(width) - 1, f * size_t(width) / frames);
        for (int r = 0; r < height; ++r) {
            double top = 0;
            for (size_t b = rows[size_t(r)].first; b < rows[size_t(r)].second; ++b) top = std::max(top, std::abs(a[b]));
            // A full-scale sine in one bin reads 0 dB.
            const double db = 20 * std::log10(std::max(1e-12, 2 * top / wsum));
            double& cell = level[size_t(r) * size_t(width) + col];
            cell = std::max(cell, db);
        }
    }
    for (size_t i = 0; i < level.size(); ++i) Heat((level[i] + 90) / 80, &img.rgb[i * 3]);
    return img;
}

}  // namespace sb::measure
