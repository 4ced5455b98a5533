// The runner standing on the menu stays there, in sight and drawn, however long the player
// spends in the shops, and wears what was chosen there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "economy/managerdata.h"
#include "platform/mesh.h"
#include "platform/render_components.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class MenuRunner : public ScreensFixture {
protected:
    void Tap(const std::string& button, float after = 0.4f) {
        ASSERT_TRUE(Press(button)) << button;
        RunSeconds(after);
    }
    // Every body part of the shown character is drawn and inside the main camera's view.
    void ExpectRunnerInSight(const std::string& character) {
        SCOPED_TRACE(character);
        GameObject* model = Find(character);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->activeInHierarchy());
        GameObject* eye = scene().FindWithTag("MainCamera");
        ASSERT_NE(eye, nullptr);
        const Camera& camera = *eye->GetComponent<Camera>();
        std::vector<SkinnedMeshRenderer*> parts = model->GetComponentsInChildren<SkinnedMeshRenderer>();
        ASSERT_FALSE(parts.empty());
        for (SkinnedMeshRenderer* part : parts) {
            EXPECT_TRUE(part->isActiveAndEnabled()) << part->gameObject().name;
            ASSERT_NE(part->mesh, kNoMesh);
            const MeshData& mesh = engine().meshes().Get(part->mesh);
            const Vec3 centre = part->transform().TransformPoint((mesh.boundsMin + mesh.boundsMax) * 0.5f);
            const float radius = (mesh.boundsMax - mesh.boundsMin).Length() * 0.5f;
            EXPECT_TRUE(camera.Sees(centre, radius, part->gameObject().layer)) << part->gameObject().name;
            // Its middle on the screen, in front of the camera.
            const Vec3 v = camera.WorldToViewportPoint(centre);
            EXPECT_GT(v.z, 0);
            EXPECT_GT(v.x, 0.1f);
            EXPECT_LT(v.x, 0.9f);
            EXPECT_GT(v.y, 0.05f);
            EXPECT_LT(v.y, 0.95f);
        }
        for (const char* other : {"nvchinh", "nvgirl", "nvgau"}) {
            if (other != character) {
                EXPECT_FALSE(Find(other)->activeInHierarchy()) << other;
            }
        }
    }
};

struct StayCase {
    const char* what;
    std::vector<std::string> in;   // from the menu into the screen
    std::vector<std::string> out;  // and back
    const char* shown;             // the character then on the menu
};

class MenuRunnerStays : public MenuRunner, public ::testing::WithParamInterface<StayCase> {};

// The menu's idle pose comes back every 20 s; the player here spends 25 s in each screen.
TEST_P(MenuRunnerStays, InSightAfterALongVisit) {
    const StayCase& c = GetParam();
    Boot();
    ToMenu();
    managerdata::manager->savecoin(200000);
    for (const std::string& b : c.in) Tap(b, 1.5f);
    RunSeconds(25);
    for (const std::string& b : c.out) Tap(b);
    EXPECT_TRUE(Shown("panelmain"));
    ExpectRunnerInSight(c.shown);
    RunSeconds(25);
    ExpectRunnerInSight(c.shown);
}

const StayCase kStays[] = {
    {"the menu alone", {}, {}, "nvgirl"},
    {"the shop", {"btnopenshopinthemain"}, {"btncloseshop"}, "nvgirl"},
    {"the earn-coins page", {"btnopenshopinthemain", "btnopenshopEarm"}, {"btncloseshop"}, "nvgirl"},
    {"the characters screen", {"btnopenbuyshop"}, {"btnclosebuyshop"}, "nvgirl"},
    {"a character bought", {"btnopenbuyshop", "nvgau", "btnbuyshopaction"}, {"btnclosebuyshop"}, "nvgau"},
    {"a board chosen", {"btnopenbuyshop", "BTNbuyvan", "vantron", "btnbuyshopaction"}, {"btnclosebuyshop"}, "nvgirl"},
};
INSTANTIATE_TEST_SUITE_P(Screens, MenuRunnerStays, ::testing::ValuesIn(kStays), CaseName<StayCase>);

// Bought after a long while on the menu, the new character stands where the old one stood.
TEST_F(MenuRunner, ANewCharacterStandsWhereTheMenuShowsIt) {
    Boot();
    ToMenu();
    managerdata::manager->savecoin(200000);
    RunSeconds(21);
    const Vec3 girlAt = Find("nvgirl")->transform().position();
    Tap("btnopenbuyshop");
    Tap("nvchinh", 1.5f);
    Tap("btnbuyshopaction");
    Tap("btnclosebuyshop");
    EXPECT_LT(Distance(Find("nvchinh")->transform().position(), girlAt), 1e-4f);
    ExpectRunnerInSight("nvchinh");
}

}  // namespace
}  // namespace sb
