#include "screens/autoscale.h"

#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/hud_rules.h"

namespace sb {

namespace {

// The number a text shows, without the zeros a fill gave it earlier: a frame in which the
// HUD wrote nothing (the run went live from a timed routine) must not be filled twice.
std::string Unfilled(const std::string& text) {
    const size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return text.empty() ? text : "0";
    return text.substr(first);
}

}  // namespace

void autoscale::Start() {
    atsc = this;
    stroooo.clear();
    strcoin0.clear();
}

void autoscale::LateUpdate() {
    if (Playermuving::isplay) toscale();
}

void autoscale::toscale() {
    str = Unfilled(distance->text);
    valuescale = int(str.size());
    strshow = ScoreZeroFill(str);
    stroooo = strshow.substr(0, strshow.size() - str.size());
    distance->text = strshow;

    strcoin = Unfilled(valuecointxt->text);
    valuescalecoin = int(strcoin.size());
    const std::string coins = CoinZeroFill(strcoin);
    strcoin0 = coins.substr(0, coins.size() - strcoin.size());
    valuecointxt->text = coins;
}

}  // namespace sb
