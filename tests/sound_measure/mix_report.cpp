// Prints the figures of a mixed run and draws its sonogram:
//   mix_report MIX.wav [--menu FROM TO] [--run FROM TO] [--music MUSIC.wav]
//              [--coin COIN.wav] [--whistle WHISTLE.wav] [--sonogram OUT.png]
// The stems are the same run mixed with --audio-solo; spans are in seconds of the mix.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sound_measure/wav_read.h"
#include "sound_measure/loudness.h"
#include "sound_measure/sonogram.h"
#include "platform/png_file.h"


namespace {

using namespace sb;
using namespace sb::measure;

bool Load(const std::string& path, std::vector<float>& out, int& rate) {
    WavData wav;
    std::string error;
    if (!ReadWav(path, wav, error)) {
        std::fprintf(stderr, "mix_report: %s\n", error.c_str());
        return false;
    }
    out = ToFloat(wav.samples);
    rate = wav.sampleRate;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mix_report MIX.wav [--menu FROM TO] [--run FROM TO] [--music WAV] [--coin WAV] "
                             "[--whistle WAV] [--sonogram OUT.png]\n");
        return 2;
    }
    std::vector<float> mix;
    int rate = 0;
    if (!Load(argv[1], mix, rate)) return 1;
    double menu[2] = {-1, -1}, run[2] = {0, 1e9};
    std::string music, coin, whistle, picture;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--menu") menu[0] = std::atof(next().c_str()), menu[1] = std::atof(next().c_str());
        else if (a == "--run") run[0] = std::atof(next().c_str()), run[1] = std::atof(next().c_str());
        else if (a == "--music") music = next();
        else if (a == "--coin") coin = next();
        else if (a == "--whistle") whistle = next();
        else if (a == "--sonogram") picture = next();
    }
    std::printf("length            %8.1f s\n", double(mix.size()) / rate);
    std::printf("peak              %8.2f dBFS\n", PeakDbfs(mix));
    std::printf("largest DC        %8.4f (0.5 s window mean)\n", LargestWindowMean(mix, rate));
    std::printf("integrated        %8.2f LUFS (whole)\n", IntegratedLufs(mix, rate));
    std::printf("integrated run    %8.2f LUFS (%.1f to %.1f s)\n", IntegratedLufs(Span(mix, rate, run[0], run[1]), rate),
                run[0], std::min(run[1], double(mix.size()) / rate));
    if (menu[0] >= 0) {
        const std::vector<float> m = Span(mix, rate, menu[0], menu[1]);
        std::printf("menu music        %8.2f dBFS RMS, %.2f LUFS\n", RmsDbfs(m), IntegratedLufs(m, rate));
    }
    double musicLevel = kSilence, musicRms = kSilence;
    std::vector<float> stem;
    int stemRate = 0;
    if (!music.empty() && Load(music, stem, stemRate)) {
        musicLevel = UngatedLufs(Span(stem, stemRate, run[0], run[1]), stemRate);
        musicRms = RmsDbfs(Span(stem, stemRate, run[0], run[1]));
        std::printf("music in the run  %8.2f LUFS, %.2f dBFS RMS\n", musicLevel, musicRms);
    }
    if (!coin.empty() && Load(coin, stem, stemRate)) {
        const double top = LoudestWindowLufs(stem, stemRate, 0.02), rms = LoudestWindowDbfs(stem, stemRate, 0.02);
        std::printf("coin loudest 20ms %8.2f LUFS, %+.2f LU over the music; %.2f dBFS RMS, %+.2f dB over\n", top,
                    top - musicLevel, rms, rms - musicRms);
    }
    if (!whistle.empty() && Load(whistle, stem, stemRate)) {
        const double top = LoudestWindowLufs(stem, stemRate, 0.02), rms = LoudestWindowDbfs(stem, stemRate, 0.02);
        std::printf("whistle loudest   %8.2f LUFS, %+.2f LU over the music; %.2f dBFS RMS, %+.2f dB over\n", top,
                    top - musicLevel, rms, rms - musicRms);
    }
    if (!picture.empty()) {
        const SonogramImage img = Sonogram(mix, rate, 1400, 420);
        std::vector<uint8_t> rgba;
        rgba.reserve(img.rgb.size() / 3 * 4);
        for (size_t i = 0; i < img.rgb.size(); i += 3) rgba.insert(rgba.end(), {img.rgb[i], img.rgb[i + 1], img.rgb[i + 2], 255});
        if (!WritePng(picture, img.width, img.height, rgba)) {
            std::fprintf(stderr, "mix_report: cannot write '%s'\n", picture.c_str());
            return 1;
        }
        std::printf("sonogram          %s\n", picture.c_str());
    }
    return 0;
}
