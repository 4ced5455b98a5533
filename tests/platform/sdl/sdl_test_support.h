#pragma once
// Shared pieces of the desktop backend tests: a window, simple meshes, pixel look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/desktop_backend.h"

namespace sb::test {

// Opens a window; the suite runs under xvfb-run, so no display is a failure, not a skip.
inline std::unique_ptr<DesktopBackend> OpenBackend(DesktopOptions options = {}) {
    options.vsync = false;
    options.targetFps = 0;
    std::string error;
    auto backend = DesktopBackend::Create(options, error);
    EXPECT_NE(backend, nullptr) << "DesktopBackend::Create failed: " << error
                                << "\nThese tests need a display: run them through ctest (which wraps them in "
                                   "xvfb-run) or as: xvfb-run -a -s \"-screen 0 1280x1024x24\" ./test_sdl";
    return backend;
}

// One window for all the drawing tests: opening a GL context (and compiling its shaders
// in software) is most of a test's cost. The renderer keeps meshes and sprites by id for
// its lifetime, so the tests that share it also share one mesh and sprite library.
struct SharedRenderer {
    std::unique_ptr<DesktopBackend> backend;
    MeshLibrary meshes;
    SpriteLibrary sprites;
};

inline SharedRenderer& Shared() {
    static SharedRenderer* shared = [] {
        auto* s = new SharedRenderer;  // left open until the process ends
        s->backend = OpenBackend();
        return s;
    }();
    return *shared;
}

// A box of `size` centred on the origin; faces can have their own colours
// (order: -x, +x, -y, +y, -z, +z).
inline MeshData BoxMesh(Vec3 size, const std::vector<Color>& faceColors, const std::string& name = "box") {
    MeshData m;
    m.name = name;
    Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (int f = 0; f < 6; ++f) {
        Vec3 n = normals[f];
        // Two axes spanning the face.
        Vec3 u = std::abs(n.x) > 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
        Vec3 v = Cross(n, u);
        Color c = faceColors[size_t(f) % faceColors.size()];
        Vec3 centre = Scale(n, h);
        Vec3 du = Scale(u, h), dv = Scale(v, h);
        uint32_t base = uint32_t(m.vertices.size());
        for (Vec3 corner : {centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv})
            m.vertices.push_back({corner, n, c});
        // Deliberately mixed winding: the renderer must orient triangles by their normals.
        if (f % 2 == 0) m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    ComputeBounds(m);
    return m;
}

inline MeshData BoxMesh(Vec3 size, Color color, const std::string& name = "box") {
    return BoxMesh(size, std::vector<Color>{color}, name);
}

// Six colours far apart, one a side, so a picture shows which side of a box it sees.
inline const std::vector<Color> kSideColours = {Color{0.9f, 0.2f, 0.1f}, Color{0.1f, 0.7f, 0.2f},
                                                Color{0.2f, 0.3f, 0.9f}, Color{0.9f, 0.8f, 0.1f},
                                                Color{0.6f, 0.2f, 0.7f}, Color{0.1f, 0.8f, 0.8f}};

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top

    // (x, y) in GL's convention: origin bottom-left, like UI rects and pointers.
    const uint8_t* At(int x, int y) const {
        return &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
    }
    Color ColorAt(int x, int y) const {
        const uint8_t* p = At(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

inline Image Capture(DesktopBackend& backend) {
    Image img;
    EXPECT_TRUE(backend.ReadPixels(img.rgba, img.width, img.height));
    return img;
}

inline float ColorDistance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// An environment without fog, so colours are only lit, not faded.
inline Environment ClearAir() {
    Environment env;
    env.fogStart = 10000;
    env.fogEnd = 20000;
    return env;
}

inline std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace sb::test
