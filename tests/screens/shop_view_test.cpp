// The switch between the menu and the shop's close-up: the camera goes orthographic with a
// short far plane and comes back to perspective at 100; a holder without a third child
// logs once and still switches the panels.
#include <gtest/gtest.h>

#include "platform/render_components.h"
#include "platform/services/log_capture.h"
#include "screens/Showandhide.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class ShopView : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Boot();
        ToMenu();
    }
    // A holder whose third child carries a camera (or has `children` children, none a camera).
    Showandhide& Holder(int children, Camera** camera = nullptr) {
        GameObject& holder = scene().CreateObject("shopswitch");
        for (int i = 0; i < children; ++i) {
            GameObject& c = scene().CreateObject("child" + std::to_string(i), &holder.transform());
            if (i == 2 && camera) {
                *camera = &c.AddComponent<Camera>();
                (*camera)->farClipPlane = 37;
                (*camera)->SetEnabled(false);  // not the view the game draws
            }
        }
        Showandhide& view = holder.AddComponent<Showandhide>();
        view.MEnubuy = Find("shoppanel");
        view.thismenu = Find("panelmain");
        view.map = Find("mapitroativer");
        return view;
    }
};

TEST_F(ShopView, CloseUpIsOrthographicAndTheMenuRestoresFarHundred) {
    Camera* camera = nullptr;
    Showandhide& view = Holder(3, &camera);
    RunFrames(1);
    view.backcameratobehigh();
    EXPECT_TRUE(Shown("shoppanel"));
    EXPECT_FALSE(Shown("panelmain"));
    EXPECT_FALSE(Shown("mapitroativer"));
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1.81f);
    camera->farClipPlane = 5;
    view.gotothemain();
    EXPECT_FALSE(Shown("shoppanel"));
    EXPECT_TRUE(Shown("panelmain"));
    EXPECT_TRUE(Shown("mapitroativer"));
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(camera->farClipPlane, 100);
}

TEST_F(ShopView, WithoutAThirdChildItLogsOnceAndStillSwitches) {
    Showandhide& view = Holder(2);
    RunFrames(1);
    test::LogCapture log;
    view.backcameratobehigh();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(Shown("shoppanel"));
    EXPECT_FALSE(Shown("panelmain"));
    view.gotothemain();
    EXPECT_TRUE(Shown("panelmain"));
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace sb
