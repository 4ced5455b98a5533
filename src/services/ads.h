#pragma once
// The ad package's four operations on its shared instance, and the moments of the game
// that call them. The game keeps no ad state, counts nothing and waits for no ad; without
// an ad package nothing happens.

namespace sb {

class Engine;

void AdInitialise(Engine& engine);
void AdShowBanner(Engine& engine);  // top of the screen, smart size
void AdHideBanner(Engine& engine);
void AdShowInterstitial(Engine& engine);

// One call per moment, made every time the moment comes.
void AdsWhenFlowCreated(Engine& engine);           // UImanager created: initialise
void AdsWhenSavedProgressCreated(Engine& engine);  // managerdata created: initialise
void AdsWhenCountdownActive(Engine& engine);       // Delaystart first active: initialise
void AdsWhenMenuActive(Engine& engine);            // UImanager first active: show banner
void AdsWhenRunStarts(Engine& engine);             // 1.3 s after the play button: show banner
void AdsWhenPlayAgain(Engine& engine);             // UImanager.playAgain: show banner
void AdsWhenReviveOfferRunsOut(Engine& engine);    // hide banner, then show interstitial
void AdsWhenResultsFilled(Engine& engine);         // GetAllValueToPanelCoinLost: show interstitial
void AdsWhenGoingHome(Engine& engine);             // UImanager.gotohome: show interstitial

}  // namespace sb
