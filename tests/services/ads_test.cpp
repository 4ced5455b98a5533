// The ad calls of each moment of the game, as the ad package is asked for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "services/ads.h"
#include "services/glInters.h"
#include "services_scene.h"

namespace sb {
namespace {

using Calls = std::vector<std::string>;

// The call is a plain function pointer taking only the engine, so each row can name a free
// function directly. The expected list holds the calls of one such moment, in order.
struct MomentCase {
    const char* moment;
    void (*call)(Engine&);
    Calls expected;
};

const MomentCase kMoments[] = {
    {"flow created", AdsWhenFlowCreated, {"Initialise"}},
    {"saved progress created", AdsWhenSavedProgressCreated, {"Initialise"}},
    {"resume countdown active", AdsWhenCountdownActive, {"Initialise"}},
    {"main menu active", AdsWhenMenuActive, {"ShowBanner"}},
    {"run starts", AdsWhenRunStarts, {"ShowBanner"}},
    {"play again", AdsWhenPlayAgain, {"ShowBanner"}},
    {"revive offer runs out", AdsWhenReviveOfferRunsOut, {"HideBanner", "ShowInterstitial"}},
    {"results filled", AdsWhenResultsFilled, {"ShowInterstitial"}},
    {"going home", AdsWhenGoingHome, {"ShowInterstitial"}},
};

TEST(AdMoments, EachMomentAsksTheAdPackageForItsCallsEveryTime) {
    for (const MomentCase& c : kMoments) {
        SCOPED_TRACE(c.moment);
        // Each row gets its own engine and recorder, because the recorder keeps one growing list
        // and calls from an earlier row would show up in the comparison.
        Engine engine;
        auto services = MakeRecordingServices();
        engine.SetServices(services.get());
        c.call(engine);
        EXPECT_EQ(services->recordedAds->calls(), c.expected);
        // Nothing counts or gates an ad: the second time asks again, the same way.
        c.call(engine);
        // Both rounds are compared as one list, so order counts as well. For the revive row that
        // is HideBanner, ShowInterstitial, HideBanner, ShowInterstitial.
        Calls twice = c.expected;
        twice.insert(twice.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(services->recordedAds->calls(), twice);
    }
}

TEST(glIntersControl, InitialisesWhenFirstActiveAndShowsAnInterstitialWhenAsked) {
    test::ServicesScene s;
    // The scene's constructor has already run one frame, which is why a call is on record before
    // the test does anything.
    EXPECT_EQ(s.ads->calls(), Calls{"Initialise"}) << "glInters started in the first frame";
    glInters* control = s.Find("glInters").GetComponent<glInters>();
    ASSERT_NE(control, nullptr);
    control->Cinters();
    control->Cinters();
    EXPECT_EQ(s.ads->calls(), (Calls{"Initialise", "ShowInterstitial", "ShowInterstitial"}));
    // Sixty frames pass without a request; the count stays at one Initialise plus the two
    // interstitials.
    s.Seconds(1);
    EXPECT_EQ(s.ads->calls().size(), 3u) << "nothing more without a moment";
}

}  // namespace
}  // namespace sb
