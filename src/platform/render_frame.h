#pragma once
// What one frame shows, as plain data: the engine fills it from the scene, a renderer
// draws it. Nothing here knows about objects or components.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/mesh.h"

namespace sb {

constexpr int kLayerCount = 32;

struct CameraView {
    Vec3 position;
    Quat rotation;             // looks along its +z
    float fieldOfView = 75;    // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half height in world units
    std::array<float, kLayerCount> layerCullDistances{};  // 0 = use farClip
};

struct Environment {
    Vec3 sunDirection = Vec3{-0.35f, -0.8f, 0.45f}.Normalized();  // direction the light travels
    Color sunColor{1.0f, 0.96f, 0.88f};
    Color skyTop = Color::Hex(0x4a90d9);
    Color skyHorizon = Color::Hex(0xbfe3f5);
    Color groundAmbient = Color::Hex(0x8a7a64);
    float fogStart = 60;
    float fogEnd = 260;
};

// Bones one skinned draw may carry.
constexpr int kMaxSkinBones = 24;

struct DrawItem {
    MeshId mesh = kNoMesh;
    Mat4 world;
    Color tint{1, 1, 1, 1};  // multiplies the vertex colours
    int layer = 0;
    // A skinned item: its vertices move by RenderFrame::bones[firstBone + vertex.bone],
    // each relative to `world`. boneCount 0 means a plain mesh.
    uint32_t firstBone = 0;
    uint32_t boneCount = 0;
};

struct BlobShadow {
    Vec3 position;  // on the ground
    float radius = 0.6f;
    float alpha = 0.45f;
};

// User-interface drawing, in screen pixels with the origin at the bottom-left.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class FillMethod : uint8_t { None, Horizontal, Radial };

// Icons the art kit draws procedurally; 0 is "no sprite" (a plain rectangle).
using SpriteId = uint16_t;
constexpr SpriteId kNoSprite = 0;

struct UiCommand {
    enum class Kind : uint8_t { Panel, Image, Text } kind = Kind::Panel;
    UiRect rect;
    Color color{1, 1, 1, 1};
    float cornerRadius = 0;        // Panel
    SpriteId sprite = kNoSprite;   // Image
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;          // 0..1 with Horizontal (from the left) or Radial (clockwise from the top)
    std::string text;              // Text
    float fontSize = 24;           // pixels
    bool bold = false;             // Text: the bold face at any size (large text is bold anyway)
    TextAlign align = TextAlign::Center;
};

struct RenderFrame {
    CameraView camera;
    Environment environment;
    std::vector<DrawItem> items;
    std::vector<Mat4> bones;  // palettes of the skinned items
    std::vector<BlobShadow> shadows;
    std::vector<UiCommand> ui;  // drawn in order, after the 3D scene
};

}  // namespace sb
