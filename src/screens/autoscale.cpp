/*
 * Rewrites the score and coin texts in place with their leading zeros on each late update of a
 * live run, and keeps the added zeros in strings of their own.
 */
#include "screens/autoscale.h"

#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/hud_rules.h"

namespace sb {

void autoscale::Start() {
    atsc = this;
    stroooo.clear();
    strcoin0.clear();
}

void autoscale::LateUpdate() {
    if (Playermuving::isplay) toscale();
}

void autoscale::toscale() {
    str = distance->text;
    valuescale = int(str.size());
    strshow = ScoreZeroFill(str);
    // For "57", strshow is "000057", and its first 6 - 2 characters, "0000", are kept.
    stroooo = strshow.substr(0, strshow.size() - str.size());
    distance->text = strshow;

    strcoin = valuecointxt->text;
    valuescalecoin = int(strcoin.size());
    const std::string coins = CoinZeroFill(strcoin);
    strcoin0 = coins.substr(0, coins.size() - strcoin.size());
    valuecointxt->text = coins;
}

}  // namespace sb
