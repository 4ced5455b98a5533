// A jointed figure as one skinned draw: its palette holds each bone's pose relative to it.
#include <gtest/gtest.h>

#include "platform/detail/render_system.h"
#include "platform/engine.h"
#include "platform/render_components.h"

namespace sb {
namespace {

TEST(SkinnedRenderer, FrameCarriesOneItemAndTheBonesRelativePoses) {
    Engine engine;
    Scene& s = engine.scene();
    MeshData m;
    m.name = "figure";
    m.vertices = {{{0, 0, 0}, {0, 0, 1}, {}}, {{1, 0, 0}, {0, 0, 1}, {}}, {{0, 1, 0}, {0, 0, 1}, {}, 1}};
    m.indices = {0, 1, 2};
    MeshId mesh = engine.meshes().Add(m);

    GameObject& figure = s.CreateObject("figure");
    // The figure is moved and turned so that bone poses relative to it differ from their world
    // poses; at the origin the two could not be told apart.
    figure.transform().SetPosition({10, 0, 50});
    figure.transform().SetEulerAngles({0, 90, 0});
    GameObject& hips = s.CreateObject("hips", &figure.transform());
    hips.transform().SetLocalPosition({0, 1, 0});
    GameObject& arm = s.CreateObject("arm", &hips.transform());
    arm.transform().SetLocalPosition({0.5f, 0.2f, 0});
    // The arm hangs from the hips, so its pose combines two local transforms: its origin lies at
    // (0.5, 1.2, 0) in the figure's space.
    arm.transform().SetLocalEulerAngles({0, 0, 90});
    auto& skin = figure.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = mesh;
    skin.bones = {Ref<GameObject>(hips), Ref<GameObject>(arm)};

    RenderFrame frame;
    engine.rendering().BuildFrame(frame);
    ASSERT_EQ(frame.items.size(), 1u);
    const DrawItem& item = frame.items[0];
    EXPECT_EQ(item.boneCount, 2u);
    ASSERT_EQ(frame.bones.size(), 2u);
    // Item world × bone palette lands each bone where its object is in the world.
    for (int b = 0; b < 2; ++b) {
        const Transform& bone = skin.bones[size_t(b)]->transform();
        // The palette takes the point from bone to figure space, then the item's world matrix
        // takes it on. Palette entries follow the order of skin.bones, starting at firstBone.
        Vec3 viaPalette = item.world.TransformPoint(frame.bones[item.firstBone + uint32_t(b)].TransformPoint({0, 0, 1}));
        Vec3 direct = bone.TransformPoint({0, 0, 1});
        EXPECT_NEAR(Distance(viaPalette, direct), 0, 1e-4f) << "bone " << b;
    }
    GameObject& stranger = s.CreateObject("elsewhere");
    EXPECT_EQ(RenderSystem::RelativeMatrix(figure.transform(), stranger.transform()).m[12], 0.0f)
        << "a bone not under the figure poses as identity";

    figure.SetActive(false);
    // The same frame is passed again, so BuildFrame has to drop what the first call left in it.
    engine.rendering().BuildFrame(frame);
    EXPECT_TRUE(frame.items.empty());
    EXPECT_TRUE(frame.bones.empty());
}

}  // namespace
}  // namespace sb
