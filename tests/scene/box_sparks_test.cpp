// The mystery box's sparks take turns at their looks, a coin every third, and each scene's
// box starts its own turn: a box opened after going home bursts as the first one did.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sb {
namespace {

class BoxSparks : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetSharedRunState();
        StartGame();
        RunFrames(1);
    }
    // Whether each of the next `n` sparks is a coin.
    std::vector<bool> NextSparksAreCoins(int n) {
        GameObject* templ = scene().FindAny("boxspark");
        EXPECT_NE(templ, nullptr);
        std::vector<bool> coins;
        if (!templ) return coins;
        const SpriteId coin = engine().sprites().Find("coin");
        for (int i = 0; i < n; ++i) {
            GameObject& spark = scene().Instantiate(*templ);
            coins.push_back(spark.GetComponent<Image>()->sprite == coin);
        }
        return coins;
    }
};

TEST_F(BoxSparks, EveryThirdIsACoinFromTheFirstOnInEachScene) {
    const std::vector<bool> pattern{true, false, false, true, false};
    EXPECT_EQ(NextSparksAreCoins(5), pattern);
    engine().LoadScene("mainlv");
    RunFrames(1);
    EXPECT_EQ(NextSparksAreCoins(5), pattern) << "the new scene's box starts with a coin";
}

}  // namespace
}  // namespace sb
