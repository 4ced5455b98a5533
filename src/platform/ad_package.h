#pragma once
// The ad package the game shows banners and interstitials through.

namespace sb {

// The ad package. On a phone it keeps its own consent entries in the persistent store;
// the game never reads or writes them.
class AdPackage {
public:
    virtual ~AdPackage() = default;
    virtual void Initialise() = 0;
    // A smart-size banner across the top of the screen.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace sb
