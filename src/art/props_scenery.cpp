// The town beside the track: walls, houses, fences and trees.
#include <algorithm>
#include <cmath>

#include "art/meshes.h"
#include "art/palette.h"

namespace sb {
using namespace art;

MeshData MakeWallMesh(float length) {
    MeshBuilder b("wall");
    const float h = 3.0f, t = 0.6f;
    b.AddBox({0, h * 0.5f, length * 0.5f}, {t, h, length}, kConcrete);
    b.AddBox({0, h - 0.06f, length * 0.5f}, {t, 0.12f, length}, Shade(kConcrete, 1.1f));  // cap
    b.AddBox({0, 0.5f, length * 0.5f}, {t + 0.0f, 0.08f, length}, Shade(kConcrete, 0.85f));
    // Pilasters and a painted band keep a long wall from looking like one flat slab.
    const Color band[] = {kYellow, kCyan, kOrange, kPink};
    // Rounds down so a bay is at least 5 long, unless the whole wall is shorter: length 12 gives
    // two bays of 6. The minimum of one keeps the division below valid.
    int n = std::max(1, int(length / 5.0f));
    float step = length / float(n);
    for (int i = 0; i < n; ++i) {
        float z = step * (float(i) + 0.5f);
        for (float sx : {-1.0f, 1.0f}) {
            b.AddBox({sx * (t * 0.5f - 0.04f), 1.5f, z - step * 0.5f + 0.3f}, {0.08f, 2.9f, 0.6f},
                     Shade(kConcrete, 0.92f));
            // In a bay of 6 the pilaster fills 0 to 0.6 and the band 0.8 to 5.8, leaving 0.2 free
            // at each end. The band's length is step - 1, so the wall must be longer than 1.
            b.AddBox({sx * (t * 0.5f - 0.01f), 1.8f, z + 0.3f}, {0.02f, 0.35f, step - 1.0f}, band[i % 4]);
        }
    }
    return b.Take();
}

MeshData MakeFenceMesh(float length) {
    MeshBuilder b("fence");
    const Color paint = kWhite, shade = Color::Hex(0xd9dcd6);
    int posts = std::max(1, int(std::round(length / 2.0f)));
    // `posts` counts the gaps, hence the inclusive loop: length 5 gives three gaps and four posts,
    // with one at each end.
    for (int i = 0; i <= posts; ++i)
        b.AddBox({0, 0.55f, length * float(i) / float(posts)}, {0.12f, 1.1f, 0.12f}, shade);
    for (float y : {0.35f, 0.78f}) b.AddBox({0.06f, y, length * 0.5f}, {0.04f, 0.08f, length}, shade);
    // Pointed pickets: a pentagon outline in the (z, y) plane, extruded across x.
    const std::vector<Vec2> picket = {{-0.045f, 0.08f}, {0.045f, 0.08f}, {0.045f, 0.95f}, {0.0f, 1.03f},
                                      {-0.045f, 0.95f}};
    const Quat across = Quat::AngleAxis(90, Vec3::Up());
    // Rounding down keeps the spacing at 0.34 or more: length 10 gives 29 pickets about 0.345
    // apart. The half-step inset at both ends carries the same spacing across a joint between
    // equal pieces.
    int pickets = std::max(1, int(length / 0.34f));
    for (int i = 0; i < pickets; ++i) {
        float z = length * (float(i) + 0.5f) / float(pickets);
        b.AddPrism(picket, 0.03f, {0.1f, 0, z}, paint, across);
    }
    return b.Take();
}

MeshData MakeTreeMesh(unsigned seed) {
    MeshBuilder b("tree");
    // All variation comes from this one generator, so adding, removing or reordering a draw
    // changes everything drawn after it.
    Random r(seed);
    const Color greens[] = {Color::Hex(0x4caf50), Color::Hex(0x3d9b47), Color::Hex(0x6cc24a), Color::Hex(0x2e8b57),
                            Color::Hex(0x7fcf5a)};
    float height = r.Range(3.0f, 6.0f);
    if (r.Below(2) == 0) {  // pine
        float trunk = height * 0.22f;
        b.AddCylinder({0, trunk * 0.5f, 0}, 0.16f, trunk, kWood, {}, 6);
        int tiers = 3;
        // Each tier starts 0.55 of a tier above the last, so three of them span 0.55 + 0.55 + 1 =
        // 2.1 tiers and the tip lands exactly at `height`. Changing the tier count or the overlap
        // means recomputing 2.1. Starting at 0.8 of the trunk hides its top.
        float y = trunk * 0.8f, tierH = (height - y) / 2.1f;
        for (int i = 0; i < tiers; ++i) {
            float radius = (1.0f - 0.25f * float(i)) * height * 0.26f;
            b.AddCone({0, y + tierH * 0.5f, 0}, radius, 0, tierH, greens[r.Below(5)],
                      Quat::AngleAxis(r.Range(0, 60), Vec3::Up()), 7);
            y += tierH * 0.55f;
        }
    } else {  // round crown of a few lumps
        float trunk = height * 0.45f;
        b.AddCone({0, trunk * 0.5f, 0}, 0.2f, 0.14f, trunk, kWood, {}, 6);
        float crown = (height - trunk) * 0.5f;
        b.AddEllipsoid({0, trunk + crown * 0.9f, 0}, {crown * 1.1f, crown, crown * 1.1f}, greens[r.Below(5)], {}, 1);
        int lumps = 2 + r.Below(3);
        for (int i = 0; i < lumps; ++i) {
            float a = r.Range(0, 2 * kPi);
            float s = crown * r.Range(0.45f, 0.65f);
            // A lump sits 0.75 crown from the axis and has a radius of at least 0.45 crown, so it
            // reaches 1.2 or more, past the main crown's 1.1, and breaks up the outline.
            Vec3 c{std::cos(a) * crown * 0.75f, trunk + crown * r.Range(0.5f, 1.3f), std::sin(a) * crown * 0.75f};
            // Holds the lump's top at or under `height`.
            c.y = std::min(c.y, height - s);
            b.AddSphere(c, s, greens[r.Below(5)], 0);
        }
    }
    return b.Take();
}

namespace {

void AddWindow(MeshBuilder& b, Vec3 center, Quat facing, Color frame) {
    // The three boxes end at 0.04, 0.06 and 0.07 in front of `center`, so glass and bar each show
    // over the layer behind. `center` lies on the wall surface, and the offsets turn with `facing`
    // to stay outward.
    b.AddBox(center, {0.9f, 1.0f, 0.08f}, frame, facing);
    b.AddBox(center + facing * Vec3{0, 0, 0.02f}, {0.72f, 0.82f, 0.08f}, kGlass, facing);
    b.AddBox(center + facing * Vec3{0, 0, 0.04f}, {0.06f, 0.82f, 0.06f}, frame, facing);
}

}  // namespace

MeshData MakeHouseMesh(unsigned seed) {
    MeshBuilder b("house");
    Random r(seed);
    const Color walls[] = {Color::Hex(0xffe0a3), Color::Hex(0xf7b7a3), Color::Hex(0xbfe3c0), Color::Hex(0xa9d6f5),
                           Color::Hex(0xfff3d6), Color::Hex(0xf5c6e0), Color::Hex(0xd8c8f0)};
    const Color roofs[] = {Color::Hex(0xc8442f), Color::Hex(0x4a5560), Color::Hex(0x2a8c8c), Color::Hex(0x8a4b2a),
                           Color::Hex(0x3f6fb5)};
    const Color frames[] = {kWhite, Color::Hex(0x2f5d8a), Color::Hex(0x6b3f2a)};
    // The bounds 7, 5 and 3 are the table sizes and must follow them.
    Color wall = walls[r.Below(7)], roof = roofs[r.Below(5)], frame = frames[r.Below(3)];
    float w = r.Range(4.4f, 6.0f), d = r.Range(4.4f, 6.0f);
    int floors = 1 + r.Below(2);
    const float floorH = 2.6f;
    float h = floorH * float(floors) + 0.3f;
    b.AddBox({0, 0.15f, 0}, {w + 0.2f, 0.3f, d + 0.2f}, Shade(wall, 0.7f));  // plinth
    b.AddBox({0, h * 0.5f, 0}, {w, h, d}, wall);
    // Windows on all four sides, a door in the middle of the front.
    for (int f = 0; f < floors; ++f) {
        float y = 0.3f + floorH * float(f) + 1.45f;
        for (int side = 0; side < 4; ++side) {
            Quat facing = Quat::AngleAxis(90.0f * float(side), Vec3::Up());
            // Even sides face along z and are `w` wide; odd ones face along x and are `d` wide.
            // `out` is the other half dimension, the distance from the centre to that wall.
            float halfSpan = (side % 2 == 0 ? w : d) * 0.5f, out = (side % 2 == 0 ? d : w) * 0.5f;
            for (float s : {-0.55f, 0.55f}) {
                if (side == 0 && f == 0 && s > 0) continue;  // the door goes there
                AddWindow(b, facing * Vec3{s * halfSpan, y, out}, facing, frame);
            }
        }
    }
    // The same spot as the skipped window: 0.55 of the half width is 0.275 * w. Keep it in step
    // with the window offsets.
    float doorX = w * 0.275f;
    b.AddBox({doorX, 1.35f, d * 0.5f + 0.03f}, {1.0f, 2.1f, 0.08f}, frame);
    b.AddBox({doorX, 1.3f, d * 0.5f + 0.06f}, {0.8f, 1.95f, 0.06f}, kWood);
    b.AddSphere({doorX + 0.28f, 1.3f, d * 0.5f + 0.12f}, 0.05f, kGold, 0);
    b.AddBox({doorX, 0.2f, d * 0.5f + 0.35f}, {1.3f, 0.2f, 0.6f}, kLightGrey);  // step
    // Roof: gable, hipped or flat with a parapet.
    int roofKind = r.Below(3);
    float overhang = 0.3f;
    float rw = w + overhang * 2, rd = d + overhang * 2;
    if (roofKind == 0) {
        float rh = r.Range(1.4f, 2.0f);
        std::vector<Vec2> gable = {{-rw * 0.5f, 0}, {rw * 0.5f, 0}, {0, rh}};
        b.AddPrism(gable, rd, {0, h, 0}, roof);
        std::vector<Vec2> end = {{-w * 0.5f, 0}, {w * 0.5f, 0}, {0, rh * w / rw}};
        b.AddPrism(end, d - 0.02f, {0, h, 0}, wall);  // gable walls under the roof
    } else if (roofKind == 1) {
        float rh = r.Range(1.3f, 1.8f);
        // A four-sided cone turned 45 degrees is a pyramid; scale it onto the footprint.
        b.PushTransform({{0, h + rh * 0.5f, 0}, {}, {rw / std::sqrt(2.0f), 1, rd / std::sqrt(2.0f)}});
        // The turned cone of radius 1 has corners at 0.707, so it is sqrt(2) wide and the scale
        // makes that exactly rw by rd. The turn must happen inside the scale, or the base would be
        // skewed instead of rectangular.
        b.AddCone({}, 1.0f, 0, rh, roof, Quat::AngleAxis(45, Vec3::Up()), 4);
        b.PopTransform();
    } else {
        b.AddBox({0, h + 0.1f, 0}, {w + 0.2f, 0.2f, d + 0.2f}, roof);
        b.AddBox({0, h + 0.45f, 0}, {w * 0.4f, 0.5f, d * 0.3f}, Shade(wall, 0.85f));  // stair hut
    }
    if (roofKind != 2) {
        // Within this range the roof surface stays above the chimney's base at h + 0.2, so the
        // base is buried in the slope. A wider range could expose it.
        float cx = r.Range(-w * 0.3f, w * 0.3f);
        b.AddBox({cx, h + 1.0f, -d * 0.2f}, {0.5f, 1.6f, 0.5f}, Color::Hex(0x9c5a46));
        b.AddBox({cx, h + 1.85f, -d * 0.2f}, {0.6f, 0.1f, 0.6f}, kDarkGrey);
    }
    // The x of -0.275 * w matches the front window on the side away from the door.
    if (r.Below(2) == 0) {  // flower box under the front windows
        b.AddBox({-w * 0.275f, 1.0f, d * 0.5f + 0.15f}, {1.0f, 0.2f, 0.25f}, kWood);
        for (float x : {-0.3f, 0.0f, 0.3f})
            b.AddSphere({-w * 0.275f + x, 1.18f, d * 0.5f + 0.15f}, 0.12f, x == 0 ? kPink : kRed, 0);
    }
    return b.Take();
}

}  // namespace sb
