// Each board on the character shop's strip and preview has its own picture, and the head
// start its own icon, unlike the jetpack's, in the shop and on the run's button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sb {
namespace {

class ShopPictures : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetSharedRunState();
        StartGame();
        RunFrames(2);
    }
    // The pixels an image widget of the scene shows.
    const std::vector<uint8_t>& Pixels(const std::string& widget) {
        static const std::vector<uint8_t> none;
        GameObject* go = scene().FindAny(widget);
        EXPECT_NE(go, nullptr) << widget;
        const Image* image = go ? go->GetComponent<Image>() : nullptr;
        EXPECT_NE(image, nullptr) << widget;
        if (!image || image->sprite == kNoSprite) return none;
        return engine().sprites().Get(image->sprite).rgba;
    }
    // Mean difference per channel, 0 .. 255.
    static double Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        if (a.empty() || a.size() != b.size()) return a == b ? 0 : 255;
        double d = 0;
        for (size_t i = 0; i < a.size(); ++i) d += std::abs(int(a[i]) - int(b[i]));
        return d / double(a.size());
    }
};

TEST_F(ShopPictures, BoardsAndTheHeadStartLookDifferentFromEachOtherAndFromTheJetpack) {
    struct Picture {
        const char* what;
        const char* widget;
    };
    const Picture pictures[] = {
        {"classic board", "vanchinhboard"}, {"blaze board", "vantronboard"}, {"shark board", "vancamapboard"},
        {"head start", "imgheadstarticon"},  {"jetpack", "imgjetpackicon"},
    };
    for (size_t i = 0; i < std::size(pictures); ++i) {
        ASSERT_FALSE(Pixels(pictures[i].widget).empty()) << pictures[i].what;
        for (size_t j = i + 1; j < std::size(pictures); ++j)
            EXPECT_GT(Difference(Pixels(pictures[i].widget), Pixels(pictures[j].widget)), 4.0)
                << pictures[i].what << " looks like " << pictures[j].what;
    }
}

TEST_F(ShopPictures, EachBoardsPreviewAndTheRunsHeadStartButtonShowTheSamePictures) {
    for (const char* board : {"vanchinh", "vantron", "vancamap"})
        EXPECT_EQ(Difference(Pixels(std::string(board) + "board"), Pixels(std::string(board) + "big")), 0) << board;
    EXPECT_EQ(Difference(Pixels("btnitemflyicon"), Pixels("imgheadstarticon")), 0);
    EXPECT_GT(Difference(Pixels("btnitemflyicon"), Pixels("imgjetpackicon")), 4.0);
}

}  // namespace
}  // namespace sb
