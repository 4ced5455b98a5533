// The menu over the intro stage: its buttons leave the runner standing there in sight, on
// classic, tall and wide screens.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sb
