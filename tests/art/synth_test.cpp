#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "art/synth.h"

namespace sb {
namespace {

using synth::Bus;
using synth::Envelope;
using synth::Tone;
using synth::Wave;
constexpr int kRate = synth::kSampleRate;

// Counts sign changes between from and to, with zero counted as positive. A steady wave crosses
// twice per cycle, so crossings / 2 / seconds gives its frequency. Unlike Rms(), it doesn't clamp
// the range, so to must not exceed the number of samples.
int Crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// The default end means up to the last sample. An empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// ---- building blocks -------------------------------------------------------------------

struct EnvelopeCase {
    // Time since the note began, how long it is held before release, and the level expected at
    // that time.
    float t, held, level;
};

class EnvelopeShape : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeShape, FollowsAttackDecaySustainRelease) {
    // Attack 0.1, decay 0.1, sustain 0.5, release 0.2. At 0.15 the decay is halfway from 1 to 0.5,
    // giving 0.75. Held for 1, at 1.1 the release is halfway from 0.5 to 0, giving 0.25. Let go at
    // 0.05, the level is only 0.5, so at 0.15 half of the release has brought it to 0.25.
    const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_NEAR(env.Level(GetParam().t, GetParam().held), GetParam().level, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Synth, EnvelopeShape,
                         ::testing::Values(EnvelopeCase{0, 1, 0}, EnvelopeCase{0.05f, 1, 0.5f},
                                           EnvelopeCase{0.1f, 1, 1}, EnvelopeCase{0.15f, 1, 0.75f},
                                           EnvelopeCase{0.5f, 1, 0.5f}, EnvelopeCase{1.1f, 1, 0.25f},
                                           EnvelopeCase{1.2f, 1, 0}, EnvelopeCase{3, 1, 0},
                                           // released during the attack: falls from where it got to
                                           EnvelopeCase{0.05f, 0.05f, 0.5f}, EnvelopeCase{0.15f, 0.05f, 0.25f},
                                           EnvelopeCase{-0.1f, 1, 0}));

TEST(Synth, SquaredEnvelopeDecaysFaster) {
    Envelope lin{0.01f, 0.5f, 0, 0.01f}, sq = lin;
    sq.squared = true;
    // At 0.26 the attack of 0.01 is over and half of the 0.5 decay has passed, so the linear level
    // is 0.5 and the squared one 0.25.
    EXPECT_NEAR(sq.Level(0.26f, 1), lin.Level(0.26f, 1) * lin.Level(0.26f, 1), 1e-5f);
    EXPECT_LT(sq.Level(0.26f, 1), lin.Level(0.26f, 1));
}

TEST(Synth, OscillatorsHaveTheirShape) {
    uint32_t noise = 1;
    for (float p = 0; p < 1; p += 0.01f) {
        float sine = synth::Oscillate(Wave::Sine, p, 0.5f, noise);
        EXPECT_NEAR(sine, std::sin(2 * 3.14159265f * p), 2e-3f) << p;
        // A quarter-width pulse swings 2 from top to bottom around zero: +1.5 for a quarter, −0.5 after.
        EXPECT_EQ(synth::Oscillate(Wave::Square, p, 0.25f, noise), p < 0.25f ? 1.5f : -0.5f);
        EXPECT_NEAR(synth::Oscillate(Wave::Saw, p, 0.5f, noise), 2 * p - 1, 1e-5f);
        EXPECT_NEAR(synth::Oscillate(Wave::Triangle, p, 0.5f, noise), 1 - 4 * std::fabs(p - 0.5f), 1e-5f);
    }
    // Pulses of any width carry no DC.
    for (float duty : {0.1f, 0.25f, 0.5f, 0.8f}) {
        double mean = 0;
        for (int i = 0; i < 1000; ++i) mean += synth::Oscillate(Wave::Square, (float(i) + 0.5f) / 1000, duty, noise);
        EXPECT_NEAR(mean / 1000, 0, 1e-4) << "duty " << duty;
    }
    double sum = 0, lo = 1, hi = -1;
    for (int i = 0; i < 20000; ++i) {
        float n = synth::Oscillate(Wave::Noise, 0, 0.5f, noise);
        sum += n;
        lo = std::min(lo, double(n));
        hi = std::max(hi, double(n));
    }
    EXPECT_NEAR(sum / 20000, 0, 0.02);
    EXPECT_LT(lo, -0.95);
    EXPECT_GT(hi, 0.95);
    EXPECT_LE(hi, 1.0);
}

TEST(Synth, ToneSoundsAtItsPitchForItsLength) {
    Bus bus = Bus::Seconds(1.5f);
    // The tone is given as wave, start pitch, end pitch (0 keeps it steady), length in seconds,
    // envelope and gain; the number after it is the start time. It therefore sounds from 0.25 to
    // 1.25.
    bus.AddTone({Wave::Sine, 441, 0, 1.0f, {0.001f, 0.001f, 1, 0.001f}, 0.5f}, 0.25f);
    const auto& s = bus.Samples();
    // The window lies well inside the tone. 0.9 seconds at 441 Hz with two crossings per cycle
    // gives about 794; the 3 allows for cycles cut at the ends.
    EXPECT_NEAR(Crossings(s, size_t(0.3f * kRate), size_t(1.2f * kRate)), 0.9 * 2 * 441, 3);
    EXPECT_LT(Rms(s, 0, size_t(0.24f * kRate)), 1e-6);  // silent before it starts
    EXPECT_LT(Rms(s, size_t(1.27f * kRate)), 1e-6);      // and after it ends
    // A sine's RMS is its peak divided by the square root of 2, so a gain of 0.5 gives about
    // 0.354.
    EXPECT_NEAR(Rms(s, size_t(0.3f * kRate), size_t(1.2f * kRate)), 0.5 / std::sqrt(2.0), 0.01);
}

TEST(Synth, PitchSweepsFromStartToEnd) {
    Bus bus = Bus::Seconds(1.0f);
    bus.AddTone({Wave::Sine, 200, 800, 0.99f, {0.001f, 0.001f, 1, 0.005f}, 0.5f}, 0);
    const auto& s = bus.Samples();
    float early = float(Crossings(s, 0, kRate / 10)), late = float(Crossings(s, kRate * 9 / 10, kRate));
    // A sweep by equal ratios climbs from 200 to about 230 Hz in the first tenth of a second,
    // averaging 215.
    EXPECT_NEAR(early / 2 / 0.1f, 215, 25);  // about 200 Hz at first
    EXPECT_GT(late / early, 3.0f);
}

TEST(Synth, ToneWrapsRoundALoopOnlyWhenAsked) {
    for (bool wrap : {false, true}) {
        Bus bus = Bus::Seconds(1.0f);
        // Starts at 0.8 and lasts 0.4, so half of it runs past the 1 second bus. With wrap that
        // half lands on 0 to 0.2 and fills the measured start; without it, it is dropped and the
        // start stays exactly 0.
        bus.AddTone({Wave::Square, 300, 0, 0.4f, {0.001f, 0.01f, 1, 0.01f}, 0.5f}, 0.8f, wrap);
        double head = Rms(bus.Samples(), 0, kRate / 10);
        if (wrap) {
            EXPECT_GT(head, 0.3);
        }
        else EXPECT_EQ(head, 0.0);
    }
}

TEST(Synth, MixPlacesAndWraps) {
    Bus hit = Bus::Seconds(0.1f);
    for (float& v : hit.Samples()) v = 1;
    Bus loop = Bus::Seconds(1.0f);
    // Gain 0.5 at 0.95 seconds: half of the hit fills 0.95 to 1.0 and the rest comes round to 0 to
    // 0.05.
    loop.Mix(hit, 0.5f, 0.95f, true);
    EXPECT_EQ(loop.Samples()[size_t(0.97f * kRate)], 0.5f);
    EXPECT_EQ(loop.Samples()[size_t(0.02f * kRate)], 0.5f);
    EXPECT_EQ(loop.Samples()[size_t(0.5f * kRate)], 0.0f);
    Bus cut = Bus::Seconds(1.0f);
    cut.Mix(hit, 1, 0.95f, false);
    cut.Mix(hit, 1, -0.05f, false);  // starts before the bus: only its end lands
    EXPECT_EQ(cut.Samples()[size_t(0.02f * kRate)], 1.0f);
    EXPECT_EQ(cut.Samples()[size_t(0.07f * kRate)], 0.0f);
    // The two hits lie at opposite ends and don't overlap, so mixing never adds them to 2.
    EXPECT_NEAR(cut.Peak(), 1.0f, 1e-6f);
}

std::vector<float> SineWave(float hz, size_t n) {
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = std::sin(2 * 3.14159265f * hz * float(i) / kRate);
    return s;
}

TEST(Synth, FiltersPassTheirBand) {
    // A full-scale sine has an RMS of 0.71.
    auto low = SineWave(50, kRate / 2), high = SineWave(6000, kRate / 2);
    // The filters work in place, so each gets its own copy of the input.
    auto lowLp = low, highLp = high, lowHp = low, highHp = high;
    synth::LowPass(lowLp, 500, kRate);
    synth::LowPass(highLp, 500, kRate);
    synth::HighPass(lowHp, 800, kRate);
    synth::HighPass(highHp, 800, kRate);
    // A filter starts from rest and needs a moment to settle, so the first 2000 samples, about
    // 0.09 seconds, are left out of the measurements.
    const size_t settle = 2000;
    EXPECT_GT(Rms(lowLp, settle), 0.6);
    EXPECT_LT(Rms(highLp, settle), 0.1);
    EXPECT_LT(Rms(lowHp, settle), 0.1);
    EXPECT_GT(Rms(highHp, settle), 0.5);
    auto band = SineWave(1000, kRate / 2), off = SineWave(6000, kRate / 2);
    // Equal start and end frequencies hold the sweep still at 1000 Hz.
    synth::SweepBandPass(band, 1000, 1000, 2, kRate);
    synth::SweepBandPass(off, 1000, 1000, 2, kRate);
    EXPECT_GT(Rms(band, settle), Rms(off, settle) * 4);
}

TEST(Synth, CircularFilterActsAsIfTheLoopHadAlreadyPlayed) {
    // 1000 Hz repeats exactly every 441 samples at 22050 Hz.
    const size_t period = 441 * 10;
    auto once = SineWave(1000, period);
    auto many = SineWave(1000, period * 8);
    synth::LowPass(once, 1500, kRate, true);
    synth::LowPass(many, 1500, kRate, false);
    // Compares against the eighth pass of the long run, by which time the plain filter has
    // forgotten its cold start. The stride of 37 spreads the samples over the whole loop.
    for (size_t i = 0; i < period; i += 37) EXPECT_NEAR(once[i], many[period * 7 + i], 1e-3f) << i;
    auto plain = SineWave(1000, period);
    synth::LowPass(plain, 1500, kRate, false);
    // Makes sure the comparison means something: without the circular mode the first samples are
    // clearly different.
    EXPECT_GT(std::fabs(plain[3] - many[period * 7 + 3]), 0.05f);  // the plain filter starts cold
}

TEST(Synth, EchoRepeatsQuieter) {
    std::vector<float> s(1000, 0.0f);
    s[10] = 1;
    // A delay of 100 samples, written in seconds. Each echo feeds the next at half strength, so
    // the click at 10 returns as 0.5 at 110 and 0.25 at 210, with silence between.
    synth::Echo(s, 100.0f / kRate, 0.5f, kRate);
    EXPECT_EQ(s[10], 1.0f);
    EXPECT_NEAR(s[110], 0.5f, 1e-6f);
    EXPECT_NEAR(s[210], 0.25f, 1e-6f);
    EXPECT_EQ(s[160], 0.0f);
    std::vector<float> loop(1000, 0.0f);
    loop[950] = 1;
    synth::Echo(loop, 100.0f / kRate, 0.5f, kRate, true);
    // 950 + 100 is 1050, which wraps to 50 in a loop of 1000.
    EXPECT_NEAR(loop[50], 0.5f, 1e-6f);  // came round to the start
}

TEST(Synth, SequencePlaysNotesOnTheirSteps) {
    synth::Track track;
    track.instrument = {Wave::Triangle, 440, 0, 0.1f, {0.002f, 0.01f, 1, 0.01f}, 0.5f};
    // Each note gives its first step, its length in steps, its MIDI number and its loudness. The
    // number sets the pitch: note 81 must sound at twice the pitch of 69 although the instrument
    // itself says 440.
    track.notes = {{0, 1, 69, 1}, {4, 2, 81, 1}};
    const float step = 0.1f;
    Bus bus = Bus::Seconds(0.8f);
    synth::Sequence(bus, track, step, false);
    const auto& s = bus.Samples();
    // A step is about 2205 samples. Skipping 50 at the start passes the 0.002 second attack, and
    // stopping 300 early keeps clear of the release and the next step.
    auto window = [&](int stepIndex) { return std::pair{size_t(step * stepIndex * kRate) + 50, size_t(step * (stepIndex + 1) * kRate) - 300}; };
    auto [a0, a1] = window(0);
    auto [q0, q1] = window(2);
    auto [b0, b1] = window(4);
    EXPECT_GT(Rms(s, a0, a1), 0.2);
    // Step 2 is empty, and the first note ended after step 0, so even its release has died away.
    EXPECT_LT(Rms(s, q0, q1), 1e-6);
    EXPECT_GT(Rms(s, b0, b1), 0.2);
    // An octave up: twice the crossings.
    EXPECT_NEAR(double(Crossings(s, b0, b1)) / double(b1 - b0), 2.0 * Crossings(s, a0, a1) / double(a1 - a0), 0.01);
    EXPECT_NEAR(synth::MidiToHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(synth::MidiToHz(81), 880.0f, 1e-2f);
}

TEST(Synth, ClipsAreScaledBelowFullScale) {
    std::vector<float> s = {0.0f, 2.0f, -4.0f, 1.0f};
    AudioClip clip = synth::ToClip("t", s);
    EXPECT_EQ(clip.sampleRate, kRate);
    ASSERT_EQ(clip.samples.size(), 4u);
    // The loudest sample, -4, is scaled to 0.85 of full scale, about -27852. The 2.0 becomes half
    // of that, so proportions are kept.
    EXPECT_NEAR(clip.samples[2], -0.85 * 32767, 1);
    EXPECT_NEAR(clip.samples[1], 0.85 * 32767 / 2, 1);
    AudioClip loud = synth::ToClip("t", s, kRate, 3.0f);  // asking for more than full scale
    // The bound also rules out -32768, whose magnitude is one more than the positive range can
    // hold.
    for (int16_t v : loud.samples) EXPECT_LE(std::abs(int(v)), 32767);
    // The peak of silence is 0, so scaling by it must not divide; the result has to be plain
    // zeros.
    AudioClip silent = synth::ToClip("t", std::vector<float>(10, 0.0f));
    for (int16_t v : silent.samples) EXPECT_EQ(v, 0);
}

// ---- the game's clips ------------------------------------------------------------------

class GameClips : public ::testing::Test {
protected:
    // The whole set is rendered once and shared by the tests in this fixture, so they must not
    // change it.
    static void SetUpTestSuite() { clips_ = new std::vector<AudioClip>(SynthesizeGameClips()); }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    static const AudioClip& Clip(std::string_view name) {
        for (const AudioClip& c : *clips_)
            if (c.name == name) return c;
        // A name that isn't found gives one lasting empty clip, so the returned reference stays
        // valid and callers can test for emptiness.
        static const AudioClip kNone;
        return kNone;
    }
    static std::vector<float> Float(const AudioClip& c) {
        std::vector<float> f(c.samples.size());
        for (size_t i = 0; i < f.size(); ++i) f[i] = float(c.samples[i]) / 32767.0f;
        return f;
    }
    static std::vector<AudioClip>* clips_;
};
std::vector<AudioClip>* GameClips::clips_ = nullptr;

TEST_F(GameClips, EveryNameIsThereLoudButNotClipping) {
    // Together with the lookup of each name below, equal counts mean that no expected clip is
    // missing.
    ASSERT_EQ(clips_->size(), kGameClipNames.size());
    for (std::string_view name : kGameClipNames) {
        const AudioClip& c = Clip(name);
        SCOPED_TRACE(std::string(name));
        ASSERT_FALSE(c.samples.empty());
        EXPECT_EQ(c.sampleRate, kRate);
        int peak = 0;
        for (int16_t v : c.samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32767);
        EXPECT_GT(peak, 16000);
        EXPECT_GT(Rms(Float(c)), 0.02);
    }
}

TEST_F(GameClips, EffectsStartAndEndQuietlyWithoutClicks) {
    for (std::string_view name : kGameClipNames) {
        if (name == kMusicClip || name == kRunMusicClip) continue;
        const AudioClip& c = Clip(name);
        SCOPED_TRACE(std::string(name));
        EXPECT_LT(std::abs(int(c.samples.front())), 330);
        EXPECT_LT(std::abs(int(c.samples.back())), 330);
        EXPECT_LT(c.Seconds(), 2.0f);
    }
}

TEST_F(GameClips, MusicLoopsSeamlessly) {
    for (std::string_view layer : {kMusicClip, kRunMusicClip}) {
        SCOPED_TRACE(std::string(layer));
        const AudioClip& music = Clip(layer);
        EXPECT_GE(music.Seconds(), 8.0f);
        EXPECT_LE(music.Seconds(), 16.0f);
        auto s = Float(music);
        // There is sound across the seam (the drums' last beat has rung out by then, while the
        // bed plays through), and the jump over it is no bigger than a typical step.
        if (layer == kMusicClip) {
            EXPECT_GT(Rms(s, s.size() - 2000), 0.03);
        }
        EXPECT_GT(Rms(s, 0, 2000), 0.03);
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(s.front() - s.back()), typical);
    }
    EXPECT_EQ(Clip(kMusicClip).samples.size(), Clip(kRunMusicClip).samples.size()) << "the layers play in step";
}

TEST_F(GameClips, CoinRingsHighAndTheThudRumblesLow) {
    auto coin = Float(Clip("coin")), rung = Float(Clip("rung"));
    // Half the crossings divided by the seconds in the first half of the clip: 600 crossings in
    // 4410 samples, which is 0.2 seconds, would be 1500 Hz.
    float coinHz = Crossings(coin, 0, coin.size() / 2) / 2.0f / (float(coin.size() / 2) / kRate);
    float rungHz = Crossings(rung, 0, rung.size() / 2) / 2.0f / (float(rung.size() / 2) / kRate);
    EXPECT_GT(coinHz, 1000);
    EXPECT_LT(rungHz, 300);
}

// Clear and high, but under the 2.5 to 5 kHz where the ear is touchiest.
TEST_F(GameClips, WhistleComesInTwoBlastsUnderTheEarsTouchiestBand) {
    auto police = Float(Clip("police"));
    const size_t ms = kRate / 1000;
    EXPECT_GT(Rms(police, 50 * ms, 180 * ms), 0.1);
    EXPECT_LT(Rms(police, 272 * ms, 312 * ms), 0.02);  // the gap
    EXPECT_GT(Rms(police, 400 * ms, 800 * ms), 0.1);
    const float hz = Crossings(police, 400 * ms, 800 * ms) / 2.0f / 0.4f;
    EXPECT_GT(hz, 1600);
    EXPECT_LT(hz, 2400);
}

TEST(Synth, UnknownClipIsEmpty) {
    AudioClip c = SynthesizeGameClip("fanfare");
    EXPECT_TRUE(c.samples.empty());
    AudioClip later = GameClipOnDemand("fanfare");
    // An unknown name still gives a usable clip of zero length rather than an error.
    EXPECT_EQ(later.Frames(), 0u);
    EXPECT_TRUE(later.Samples().empty());
}

// A clip on demand is the synthesised clip, only later: same length before it exists, same
// samples once asked for.
TEST_F(GameClips, OnDemandClipsMatchTheSynthesisedOnes) {
    for (std::string_view name : kGameClipNames) {
        SCOPED_TRACE(std::string(name));
        const AudioClip& made = Clip(name);
        AudioClip later = GameClipOnDemand(name);
        EXPECT_EQ(later.name, made.name);
        EXPECT_EQ(later.sampleRate, made.sampleRate);
        // The length checks have to come before Samples(), which renders the clip; afterwards they
        // could no longer show that asking for the length is free.
        EXPECT_FALSE(later.HasSamples());
        EXPECT_EQ(later.Frames(), made.samples.size());
        EXPECT_EQ(later.Seconds(), made.Seconds());
        EXPECT_FALSE(later.HasSamples()) << "asking the length must not render";
        EXPECT_TRUE(later.Samples() == made.samples);
        EXPECT_TRUE(later.HasSamples());
    }
}

TEST(ClipOnDemand, RendersOnceForEveryCopyAndKeepsItsLength) {
    struct Case {
        // The promised length always wins: 25 rendered samples are followed by 15 zeros to make
        // 40, and 90 are cut to 40.
        const char* what;
        size_t promised, rendered;
    };
    const Case cases[] = {{"exact", 40, 40}, {"short render is padded with silence", 40, 25},
                          {"long render is cut", 40, 90}, {"nothing rendered", 40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int renders = 0;
        AudioClip clip = AudioClip::Rendered("t", kRate, c.promised, [&] {
            ++renders;
            // The value 7 can't be mistaken for the silence used as padding, so counting sevens
            // shows how much of the render was kept.
            return std::vector<int16_t>(c.rendered, 7);
        });
        // Copied before anything is rendered. The copy triggers the render, yet the first clip
        // then has samples too, so copies share one result.
        AudioClip copy = clip;
        EXPECT_EQ(copy.Frames(), c.promised);
        ASSERT_EQ(copy.Samples().size(), c.promised);
        EXPECT_TRUE(clip.HasSamples());
        EXPECT_EQ(clip.Samples().size(), c.promised);
        EXPECT_EQ(renders, 1);
        const size_t kept = std::min(c.promised, c.rendered);
        EXPECT_EQ(std::count(clip.Samples().begin(), clip.Samples().end(), int16_t(7)), long(kept));
    }
}

TEST(ClipOnDemand, AClipGivenWholeNeedsNoRendering) {
    AudioClip clip;
    clip.samples = {1, 2, 3};
    EXPECT_TRUE(clip.HasSamples());
    EXPECT_EQ(clip.Frames(), 3u);
    // Comparing addresses shows that a clip filled directly hands out its own vector and not a
    // copy.
    EXPECT_EQ(&clip.Samples(), &clip.samples);
}

}  // namespace
}  // namespace sb
