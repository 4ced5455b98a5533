/*
 * Turns moments of the game into calls on the ad package. Each call goes through one lookup and is
 * dropped when that finds no package. Nothing is remembered between calls, so a moment that comes
 * twice makes its request twice.
 */
#include "services/ads.h"

#include "platform/engine.h"
#include "platform/services.h"

namespace sb {

namespace {
// Looked up afresh for each call; null when the engine has no services or they hold no package.
// The services keep ownership.
AdPackage* Ads(Engine& engine) {
    Services* s = engine.services();
    return s ? s->ads.get() : nullptr;
}
}  // namespace

void AdInitialise(Engine& engine) {
    if (AdPackage* ads = Ads(engine)) ads->Initialise();
}
void AdShowBanner(Engine& engine) {
    if (AdPackage* ads = Ads(engine)) ads->ShowBanner();
}
void AdHideBanner(Engine& engine) {
    if (AdPackage* ads = Ads(engine)) ads->HideBanner();
}
void AdShowInterstitial(Engine& engine) {
    if (AdPackage* ads = Ads(engine)) ads->ShowInterstitial();
}

void AdsWhenFlowCreated(Engine& engine) { AdInitialise(engine); }
void AdsWhenSavedProgressCreated(Engine& engine) { AdInitialise(engine); }
void AdsWhenCountdownActive(Engine& engine) { AdInitialise(engine); }
void AdsWhenMenuActive(Engine& engine) { AdShowBanner(engine); }
void AdsWhenRunStarts(Engine& engine) { AdShowBanner(engine); }
void AdsWhenPlayAgain(Engine& engine) { AdShowBanner(engine); }
// A revive brings no banner back; the next run start or play again does.
void AdsWhenReviveOfferRunsOut(Engine& engine) {
    // The banner is told to hide before the interstitial is requested.
    AdHideBanner(engine);
    AdShowInterstitial(engine);
}
void AdsWhenResultsFilled(Engine& engine) { AdShowInterstitial(engine); }
void AdsWhenGoingHome(Engine& engine) { AdShowInterstitial(engine); }

}  // namespace sb
