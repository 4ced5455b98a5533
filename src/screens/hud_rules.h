#pragma once
// The HUD's pure rules: the leading zeros of the score and coins, the points still missing
// to the best score, and the pace steps that speed the run up as the score doubles.
#include <string>
#include <string_view>

namespace sb {

// Leading zeros by the text's character count: a score reads six digits ("57" → "000057"),
// coins four or five ("7" → "0007", "1234" → "01234"); longer texts are left as they are.
std::string ScoreZeroFill(std::string_view text);
std::string CoinZeroFill(std::string_view text);

// What the HUD shows as the points still missing to the best score: "000" once it is
// reached or passed.
std::string ShortOfBest(int best, int score);

constexpr int kFirstPaceThreshold = 2000;
constexpr float kPaceCeiling = 1.1f;     // no step once the time scale is above this
constexpr float kPaceStepScale = 0.05f;  // added to the time scale per step

struct Pace {
    int threshold = kFirstPaceThreshold;  // the score to exceed for the next step
    float timeScale = 1;
};

// One frame of the pace rule: when the score has passed the threshold, double it and step
// the time scale up, at most once a frame; the runner's speed steps with it (its own rule).
// A paused game (time scale 0) takes no step, or the pause would end at a crawl. Says whether
// a step was taken.
bool TakePaceStep(int score, Pace& pace);

}  // namespace sb
