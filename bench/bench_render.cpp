// One desktop frame of a busy track scene: ~2,000 meshes from 30 shapes plus 300 coins,
// and a small HUD, at 540x960. Needs a display; run it as
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_render
// SB_BENCH_SCREENSHOT=file.png saves the measured frame, to see what was drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/desktop_backend.h"

namespace sb {
namespace {

void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, Color col) {
    uint32_t base = uint32_t(m.vertices.size());
    for (Vec3 p : {a, b, c, d}) m.vertices.push_back({p, n, col});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddBox(MeshData& m, Vec3 centre, Vec3 size, Color col) {
    Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (Vec3 n : normals) {
        Vec3 u = std::fabs(n.x) > 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
        Vec3 v = Cross(n, u);
        Vec3 c = centre + Scale(n, h), du = Scale(u, h), dv = Scale(v, h);
        AddQuad(m, c - du - dv, c + du - dv, c + du + dv, c - du + dv, n, col);
    }
}

enum Axis { kX, kY, kZ };

// A closed cylinder along one axis (wheels, posts, roofs, coins): 4 triangles a segment.
void AddCylinder(MeshData& m, Vec3 centre, float radius, float length, int segments, Axis along, Color col) {
    auto place = [&](float a, float b, float s) {
        return along == kY ? Vec3{a, s, b} : along == kX ? Vec3{s, a, b} : Vec3{a, b, s};
    };
    auto at = [&](float angle, float s) {
        return centre + place(std::cos(angle) * radius, std::sin(angle) * radius, s);
    };
    auto radial = [&](float angle) { return place(std::cos(angle), std::sin(angle), 0); };
    Vec3 axis = place(0, 0, 1);
    float h = length * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * float(i) / float(segments), a1 = 2 * kPi * float(i + 1) / float(segments);
        Vec3 n = radial((a0 + a1) * 0.5f);
        AddQuad(m, at(a0, -h), at(a1, -h), at(a1, h), at(a0, h), n, col);
        for (float side : {-1.0f, 1.0f}) {
            uint32_t base = uint32_t(m.vertices.size());
            m.vertices.push_back({centre + axis * (h * side), axis * side, col});
            m.vertices.push_back({at(a0, h * side), axis * side, col});
            m.vertices.push_back({at(a1, h * side), axis * side, col});
            m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
        }
    }
}

MeshData TrainCar(int variant) {
    MeshData m;
    m.name = "car" + std::to_string(variant);
    Color body = Color::Hex(variant % 2 ? 0xc8433a : 0x3a6fc8), trim = Color::Hex(0xe8e0d0);
    AddBox(m, {0, 2.0f, 0}, {2.8f, 2.6f, 14}, body);
    AddCylinder(m, {0, 3.0f, 0}, 1.35f, 13.8f, 12 + variant * 2, kZ, trim);
    for (int w = 0; w < 6 + variant; ++w) AddBox(m, {1.41f, 2.4f, -6 + float(w) * 1.5f}, {0.05f, 0.9f, 1.0f}, trim);
    for (int w = 0; w < 6 + variant; ++w) AddBox(m, {-1.41f, 2.4f, -6 + float(w) * 1.5f}, {0.05f, 0.9f, 1.0f}, trim);
    for (int axle = 0; axle < 4; ++axle)
        for (float side : {-1.2f, 1.2f})
            AddCylinder(m, {side, 0.5f, -5 + float(axle) * 3.3f}, 0.45f, 0.2f, 8 + variant, kX,
                        Color::Hex(0x303030));
    return m;
}

MeshData House(int variant) {
    MeshData m;
    m.name = "house" + std::to_string(variant);
    float w = 6 + float(variant), h = 5 + float(variant % 3) * 2;
    AddBox(m, {0, h * 0.5f, 0}, {w, h, 7}, Color::Hex(0xd9c7a0 + unsigned(variant) * 0x050505));
    AddBox(m, {0, h + 0.6f, 0}, {w + 0.6f, 1.2f, 7.6f}, Color::Hex(0x8a3b2c));
    for (int f = 0; f < 2 + variant % 2; ++f)
        for (int c = 0; c < 3; ++c) AddBox(m, {-w / 3 + float(c) * w / 3, 1.5f + float(f) * 2, -3.55f}, {1, 1.2f, 0.1f},
                                          Color::Hex(0x6ab0de));
    AddCylinder(m, {w / 3, h + 1.6f, 1}, 0.35f, 1.6f, 8 + variant * 4, kY, Color::Hex(0x7a6a5a));
    return m;
}

MeshData Tree(int variant) {
    MeshData m;
    m.name = "tree" + std::to_string(variant);
    AddCylinder(m, {0, 1.2f, 0}, 0.3f, 2.4f, 8, kY, Color::Hex(0x6b4a2b));
    for (int k = 0; k < 3 + variant; ++k)
        AddCylinder(m, {0, 2.6f + float(k) * 0.9f, 0}, 1.8f - float(k) * 0.35f, 0.9f, 8 + variant * 2, kY,
                    Color::Hex(0x3f8a3a));
    return m;
}

MeshData TrackSegment(int variant) {
    MeshData m;
    m.name = "track" + std::to_string(variant);
    for (int s = 0; s < 8 + variant * 2; ++s)
        AddBox(m, {0, 0.1f, -2.5f + float(s) * 5.0f / float(8 + variant * 2)}, {2.6f, 0.2f, 0.3f},
               Color::Hex(0x6e5a48));
    for (float x : {-0.72f, 0.72f}) AddBox(m, {x, 0.3f, 0}, {0.12f, 0.2f, 5}, Color::Hex(0xa0a4a8));
    AddBox(m, {0, 0.02f, 0}, {3.2f, 0.04f, 5}, Color::Hex(0x8f8477));
    return m;
}

MeshData Prop(int variant) {
    MeshData m;
    m.name = "prop" + std::to_string(variant);
    switch (variant % 4) {
        case 0:  // lamp post
            AddCylinder(m, {0, 2.5f, 0}, 0.12f, 5, 12, kY, Color::Hex(0x404850));
            AddBox(m, {0.4f, 5, 0}, {0.9f, 0.2f, 0.3f}, Color::Hex(0xf5e9a0));
            break;
        case 1:  // barrier
            AddBox(m, {0, 1.0f, 0}, {2.4f, 0.3f, 0.2f}, Color::Hex(0xe8c030));
            for (float x : {-1.0f, 1.0f}) AddCylinder(m, {x, 0.5f, 0}, 0.1f, 1, 10, kY, Color::Hex(0xffffff));
            break;
        case 2:  // crate stack
            for (int i = 0; i < 4 + variant; ++i)
                AddBox(m, {float(i % 2) * 1.1f, 0.5f + float(i / 2), 0}, {1, 1, 1}, Color::Hex(0xb08850));
            break;
        default:  // fence run
            for (int i = 0; i < 10; ++i) AddBox(m, {0, 0.6f, float(i) * 0.5f}, {0.1f, 1.2f, 0.1f}, Color::Hex(0xd0d0d0));
            AddBox(m, {0, 1.0f, 2.25f}, {0.06f, 0.1f, 5}, Color::Hex(0xd0d0d0));
            break;
    }
    return m;
}

MeshData Coin() {
    MeshData m;
    m.name = "coin";
    AddCylinder(m, {}, 0.4f, 0.08f, 24, kX, Color::Hex(0xf2c12e));
    return m;
}

MeshData GroundTile() {
    MeshData m;
    m.name = "ground";
    AddBox(m, {0, -0.25f, 0}, {40, 0.5f, 40}, Color::Hex(0x7da352));
    return m;
}

struct Scene {
    MeshLibrary meshes;
    SpriteLibrary sprites;
    RenderFrame frame;
    int distinctMeshes = 0;
};

std::unique_ptr<Scene> BuildScene(float smallThingsCullDistance) {
    auto s = std::make_unique<Scene>();
    std::vector<MeshId> cars, houses, trees, tracks, props;
    for (int i = 0; i < 6; ++i) cars.push_back(s->meshes.Add(TrainCar(i)));
    for (int i = 0; i < 6; ++i) houses.push_back(s->meshes.Add(House(i)));
    for (int i = 0; i < 4; ++i) trees.push_back(s->meshes.Add(Tree(i)));
    for (int i = 0; i < 3; ++i) tracks.push_back(s->meshes.Add(TrackSegment(i)));
    for (int i = 0; i < 9; ++i) props.push_back(s->meshes.Add(Prop(i)));
    MeshId ground = s->meshes.Add(GroundTile());
    MeshId coin = s->meshes.Add(Coin());
    s->distinctMeshes = int(s->meshes.Count());

    auto& items = s->frame.items;
    auto put = [&](MeshId mesh, Vec3 at, float yaw = 0, int layer = 0) {
        items.push_back({mesh, Mat4::TRS(at, Quat::Euler(0, yaw, 0), {1, 1, 1}), {1, 1, 1, 1}, layer});
    };
    const float lanes[3] = {-2.5f, 0, 2.5f};
    // The world runs from 40 m behind the camera to 300 m ahead, as a streaming track would keep it.
    for (int seg = 0; seg < 68; ++seg)
        for (int l = 0; l < 3; ++l) put(tracks[size_t((seg + l) % 3)], {lanes[l], 0, -40 + float(seg) * 5});
    for (int g = 0; g < 9; ++g)
        for (float x : {-22.0f, 22.0f, -62.0f, 62.0f}) put(ground, {x, 0, -40 + float(g) * 40});
    // Trains of three cars, staggered over the lanes ahead of the runner.
    for (int c = 0; c < 60; ++c) put(cars[size_t(c % 6)], {lanes[(c / 3) % 3], 0, 18 + float(c / 3) * 16 + float(c % 3) * 14.5f});
    for (int h = 0; h < 240; ++h) {
        float side = h % 2 ? 1.0f : -1.0f;
        put(houses[size_t(h % 6)], {side * (12 + float(h % 3) * 9), 0, -40 + float(h / 2) * 2.8f}, side > 0 ? -90 : 90);
    }
    // Small things far away are not worth their triangles: trees and props (layer 1) stop
    // at the benchmark's argument, in metres.
    s->frame.camera.layerCullDistances[1] = smallThingsCullDistance;
    for (int t = 0; t < 520; ++t) {
        float side = t % 2 ? 1.0f : -1.0f;
        put(trees[size_t(t % 4)], {side * (7 + float((t * 7) % 30)), 0, -40 + float(t / 2) * 1.3f}, 0, 1);
    }
    for (int p = 0; p < 800; ++p) {
        float side = p % 2 ? 1.0f : -1.0f;
        put(props[size_t(p % 9)], {side * (4.6f + float((p * 5) % 5)), 0, -40 + float(p / 2) * 0.85f}, float(p % 2) * 180, 1);
    }
    for (int c = 0; c < 300; ++c)
        put(coin, {lanes[(c / 10) % 3], 1.0f + 0.3f * std::sin(float(c)), 2 + float(c) * 1.2f}, 90, 0);

    RenderFrame& f = s->frame;
    f.camera.position = {0, 6.5f, -9};
    f.camera.rotation = Quat::Euler(14, 0, 0);
    f.camera.fieldOfView = 60;
    f.camera.farClip = 300;
    f.shadows.push_back({{0, 0, 0}, 0.7f, 0.5f});
    for (int i = 0; i < 40; ++i) f.shadows.push_back({{lanes[i % 3], 0, 3 + float(i) * 6}, 0.6f, 0.4f});

    SpriteImage coinIcon{"coin_icon", 32, 32, {}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f);
            coinIcon.rgba.insert(coinIcon.rgba.end(), {242, 193, 46, uint8_t(d < 15 ? 255 : 0)});
        }
    SpriteId icon = s->sprites.Add(coinIcon);
    auto panel = [&](UiRect r, Color c, float radius) {
        UiCommand u;
        u.kind = UiCommand::Kind::Panel;
        u.rect = r;
        u.color = c;
        u.cornerRadius = radius;
        f.ui.push_back(u);
    };
    auto text = [&](UiRect r, const char* t, float size, TextAlign a) {
        UiCommand u;
        u.kind = UiCommand::Kind::Text;
        u.rect = r;
        u.text = t;
        u.fontSize = size;
        u.align = a;
        f.ui.push_back(u);
    };
    panel({20, 880, 220, 60}, {0, 0, 0, 0.35f}, 18);
    text({36, 880, 200, 60}, "0012345", 40, TextAlign::Left);
    panel({300, 880, 220, 60}, {0, 0, 0, 0.35f}, 18);
    UiCommand iconCmd;
    iconCmd.kind = UiCommand::Kind::Image;
    iconCmd.rect = {312, 890, 40, 40};
    iconCmd.sprite = icon;
    f.ui.push_back(iconCmd);
    text({360, 880, 150, 60}, "x 248", 32, TextAlign::Right);
    UiCommand boost = iconCmd;
    boost.rect = {20, 800, 60, 60};
    boost.fill = FillMethod::Radial;
    boost.fillAmount = 0.6f;
    f.ui.push_back(boost);
    text({0, 40, 540, 40}, "Swipe to change lanes", 22, TextAlign::Center);
    return s;
}

void BM_RenderTrackFrame(benchmark::State& state) {
    DesktopOptions options;
    options.vsync = false;
    options.targetFps = 0;
    std::string error;
    auto backend = DesktopBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto scene = BuildScene(float(state.range(0)));
    // The first frame uploads meshes and bakes atlases; it is not what a frame costs.
    backend->Render(scene->frame, scene->meshes, scene->sprites);
    backend->Finish();
    for (auto _ : state) {
        backend->Render(scene->frame, scene->meshes, scene->sprites);
        backend->Finish();
    }
    const RenderStats& stats = backend->LastFrameStats();
    state.counters["items"] = double(scene->frame.items.size());
    state.counters["meshes"] = scene->distinctMeshes;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_draws"] = stats.meshDrawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["culled"] = stats.culled;
    state.counters["triangles"] = double(stats.triangles);
    state.SetLabel(backend->RendererName());
    if (const char* shot = std::getenv("SB_BENCH_SCREENSHOT"); shot && *shot) backend->SaveScreenshot(shot);
}
BENCHMARK(BM_RenderTrackFrame)->Arg(120)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sb
