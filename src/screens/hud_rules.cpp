#include "screens/hud_rules.h"

#include <limits>

namespace sb {

std::string ScoreZeroFill(std::string_view text) {
    const size_t n = text.size();
    const char* prefix = n <= 2 ? "0000" : n == 3 ? "000" : n == 4 ? "00" : n == 5 ? "0" : "";
    return prefix + std::string(text);
}

std::string CoinZeroFill(std::string_view text) {
    const size_t n = text.size();
    // Three and four digits both get one zero: "123" becomes "0123".
    const char* prefix = n <= 1 ? "000" : n == 2 ? "00" : n <= 4 ? "0" : "";
    return prefix + std::string(text);
}

std::string ShortOfBest(int best, int score) {
    // Widened before subtracting, so extreme values cannot overflow an int.
    const long long missing = (long long)best - score;
    return missing <= 0 ? "000" : std::to_string(missing);
}

bool TakePaceStep(int score, Pace& pace) {
    if (pace.timeScale <= 0 || pace.timeScale > kPaceCeiling) return false;
    if (score <= pace.threshold) return false;
    // A score can reach the int maximum but not pass it: so can the threshold.
    pace.threshold = pace.threshold > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max()
                                                                         : pace.threshold * 2;
    pace.timeScale += kPaceStepScale;
    return true;
}

}  // namespace sb
