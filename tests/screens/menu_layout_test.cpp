// The menu over the intro stage: its buttons leave the runner standing there in sight, on
// classic, tall and wide screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render_components.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class MenuLayout : public ScreensFixture {};

TEST_F(MenuLayout, PlayAndCharactersLeaveTheRunnerInSight) {
    for (ScreenSize size : {ScreenSize{540, 960}, ScreenSize{720, 1280}, ScreenSize{540, 1200}, ScreenSize{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Boot();
        engine().screen() = size;
        ToMenu();
        GameObject* runner = scene().FindWithTag("Player");
        GameObject* eye = scene().FindWithTag("MainCamera");
        ASSERT_TRUE(runner && eye);
        const Camera* camera = eye->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        // The runner's origin is at its waist; its face is about 0.8 above it (screen y grows upward).
        const Vec3 face = camera->WorldToScreenPoint(runner->transform().position() + Vec3{0, 0.8f, 0});
        ASSERT_GT(face.z, 0) << "the runner is in front of the camera";
        ASSERT_GT(face.y, 0);
        for (const char* name : {"btnplay", "btnopenbuyshop"}) {
            GameObject* button = Find(name);
            ASSERT_TRUE(button && button->activeInHierarchy()) << name;
            const UiRect r = button->GetComponent<Button>()->ScreenRect();
            EXPECT_LT(face.y, r.y) << name << " covers the runner's face";
            EXPECT_GE(r.x, 0) << name;
            EXPECT_LE(r.x + r.w, float(size.width)) << name;
            EXPECT_LE(r.y + r.h, float(size.height)) << name;
        }
    }
}

// A page cannot end itself: there the menu's bottom row has no EXIT and closes up around the
// middle of the screen, its buttons as far apart as before.
TEST_F(MenuLayout, BottomRowOffersExitOnlyWhereTheAppCanQuit) {
    struct Case {
        const char* name;
        bool canQuit;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {"desktop", true, {"btnopenshopinthemain", "btnbuyvan", "btnsetinginthemain", "btnexit"}},
        {"page", false, {"btnopenshopinthemain", "btnbuyvan", "btnsetinginthemain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCanQuit(c.canQuit);
        BootToMenu();
        EXPECT_EQ(Shown("btnexit"), c.canQuit);
        std::vector<float> middles;
        for (const std::string& name : c.row) {
            ASSERT_TRUE(Shown(name)) << name;
            const UiRect r = Find(name)->GetComponent<Button>()->ScreenRect();
            middles.push_back(r.x + r.w / 2);
        }
        const float width = float(engine().screen().width);
        EXPECT_NEAR((middles.front() + middles.back()) / 2, width / 2, 1.0f);
        for (size_t i = 1; i < middles.size(); ++i) {
            EXPECT_GT(middles[i] - middles[i - 1], 0.2f * width) << "buttons " << i - 1 << " and " << i;
            EXPECT_NEAR(middles[i] - middles[i - 1], middles[1] - middles[0], 1.0f);
        }
    }
}

// A tall phone with a notch at the top and a home bar at the bottom, upright and turned: the
// menu's counters and buttons and the run's score and pause button sit clear of both.
TEST_F(MenuLayout, CornersStayClearOfTheNotchAndTheHomeBar) {
    struct Case {
        const char* name;
        ScreenSize size;
        ScreenInsets safe;
    };
    const Case cases[] = {
        {"upright", {1170, 2532}, {0, 0, 141, 102}},
        {"turned", {2532, 1170}, {141, 141, 0, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        store().SetInt("hd", 1);
        engine().screen() = c.size;
        engine().safeArea() = c.safe;
        ToMenu();
        auto clear = [&](const char* name) {
            ASSERT_TRUE(Shown(name)) << name;
            const UiRect r = Find(name)->GetComponent<Widget>()->ScreenRect();
            EXPECT_GE(r.x, float(c.safe.left)) << name;
            EXPECT_LE(r.x + r.w, float(c.size.width - c.safe.right)) << name;
            EXPECT_GE(r.y, float(c.safe.bottom)) << name;
            EXPECT_LE(r.y + r.h, float(c.size.height - c.safe.top)) << name;
        };
        for (const char* name : {"showcoin", "showvan", "btnopenshopinthemain", "btnsetinginthemain"}) clear(name);
        StartRun();
        for (const char* name : {"scorepill", "BtnPause"}) clear(name);
    }
}

}  // namespace
}  // namespace sb
