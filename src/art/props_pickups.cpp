// Power-up pickups and the gear a character wears while one is active.
#include <cmath>

#include "art/meshes.h"
#include "art/palette.h"

namespace sb {
using namespace art;
namespace {

// The cones are placed by their centres, so the outer one sits half its length below `top`. The
// half turn puts its wide end at `top` and its point at top.y - length.
void AddFlame(MeshBuilder& b, Vec3 top, float radius, float length) {
    const Quat down = Quat::AngleAxis(180, Vec3::Right());
    b.AddCone(top - Vec3{0, length * 0.5f, 0}, radius, 0, length, kOrange, down, 6);
    b.AddCone(top - Vec3{0, length * 0.32f, 0}, radius * 0.6f, 0, length * 0.6f, kYellow, down, 6);
}

// Twin tanks with a harness plate; `scale` 1 is pickup size.
void AddJetpack(MeshBuilder& b, float scale, bool flames) {
    // The scale nests inside whatever transform the caller has pushed, so one set of numbers
    // serves both the pickup and the worn pack. Everything up to the matching pop is scaled,
    // flames included.
    b.PushTransform({{}, {}, {scale, scale, scale}});
    b.AddBevelBox({0, 0.02f, 0.17f}, {0.5f, 0.62f, 0.1f}, 0.03f, kDarkGrey);  // plate against the back
    for (float sx : {-1.0f, 1.0f}) {
        b.AddCapsule({sx * 0.15f, 0.05f, 0}, 0.14f, 0.72f, kRed, {}, 8);
        b.AddCylinder({sx * 0.15f, 0.14f, 0}, 0.145f, 0.08f, kSteel, {}, 8);  // band
        b.AddCone({sx * 0.15f, -0.36f, 0}, 0.07f, 0.1f, 0.12f, kDarkGrey, {}, 8);  // nozzle
        // The nozzle is centred at -0.36 and is 0.12 tall, so its mouth is at -0.42, where the
        // flame has to start. Move the two together.
        if (flames) AddFlame(b, {sx * 0.15f, -0.42f, 0}, 0.08f, 0.3f);
    }
    b.AddSphere({0, 0.34f, 0.0f}, 0.06f, kYellow, 0);  // gauge
    b.PopTransform();
}

void AddMagnet(MeshBuilder& b, float scale) {
    b.PushTransform({{}, {}, {scale, scale, scale}});
    const float ring = 0.26f, tube = 0.09f;
    b.AddTorus({0, 0.1f, 0}, ring, tube, kRed, {}, 8, 4, 180);
    for (float sx : {-1.0f, 1.0f}) {
        // `tube` runs from the tube's centre to a corner, so each of its four faces is tube *
        // sqrt(2) wide: 0.09 gives 0.127. Legs of that width continue the ring without a step, and
        // their tops at y 0.1 meet the ends of the half ring.
        const float side = tube * std::sqrt(2.0f);  // the four-sided tube's width
        b.AddBox({sx * ring, -0.06f, 0}, {side, 0.32f, side}, kRed);
        b.AddBox({sx * ring, -0.3f, 0}, {side * 1.15f, 0.16f, side * 1.15f}, kLightGrey);
    }
    b.PopTransform();
}

// Block digits and marks from a 3 x 5 grid of `cell` sized squares, in the xy plane, laid out
// to read correctly from the runner's side (looking along +z, +x on the right).
void AddGlyph(MeshBuilder& b, const char* rows[5], Vec3 center, float cell, float depth, Color color) {
    // Row 0 is the top line, and `center` falls in the middle of row 2, column 1. Each row must
    // hold at least three characters, since three are read. Filled neighbours touch and merge into
    // solid strokes; a 0.07 cell gives a glyph 0.21 wide and 0.35 high.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            if (rows[r][c] == '#')
                b.AddBox(center + Vec3{(float(c) - 1) * cell, (2 - float(r)) * cell, 0}, {cell, cell, depth}, color);
}

void AddShoe(MeshBuilder& b, Color upper, Color accent, bool springs) {
    b.AddBevelBox({0, 0.0f, 0.05f}, {0.16f, 0.1f, 0.3f}, 0.03f, upper);
    b.AddBevelBox({0, 0.07f, -0.04f}, {0.15f, 0.1f, 0.14f}, 0.03f, upper);  // ankle collar
    b.AddBox({0, -0.065f, 0.05f}, {0.17f, 0.04f, 0.32f}, kWhite);            // sole
    b.AddBox({0, 0.052f, 0.1f}, {0.1f, 0.012f, 0.12f}, accent);              // laces
    b.AddBox({0.082f, 0.0f, 0.03f}, {0.008f, 0.04f, 0.18f}, accent);         // side flash
    b.AddBox({-0.082f, 0.0f, 0.03f}, {0.008f, 0.04f, 0.18f}, accent);
    if (springs)
        for (float z : {-0.04f, 0.14f})
            b.AddTorus({0, -0.1f, z}, 0.04f, 0.012f, kSteel, Quat::AngleAxis(90, Vec3::Right()), 6, 3);
}

}  // namespace

// Shapes are laid out for a runner looking along +z, so the side to show is -z. Each case first
// replaces the empty builder with a named one; that has to come before any push or add, because
// the assignment discards what the old builder held.
MeshData MakePickupMesh(PickupKind kind) {
    MeshBuilder b;
    switch (kind) {
        case PickupKind::Jetpack: {
            b = MeshBuilder("pickup_jetpack");
            // Seen from behind, as if on someone's back: tanks toward the runner.
            b.PushTransform({{0, 0.08f, 0}, {}, {1, 1, 1}});
            AddJetpack(b, 1.1f, true);
            b.PopTransform();
            break;
        }
        case PickupKind::LongJetpack: {  // a rocket: the head start
            b = MeshBuilder("pickup_rocket");
            const std::vector<Vec2> body = {{0, -0.45f},  {0.14f, -0.45f}, {0.17f, -0.3f}, {0.18f, 0.05f},
                                            {0.16f, 0.2f}, {0.11f, 0.34f}, {0.0f, 0.48f}};
            b.AddLathe(body, {0, 0.05f, 0}, kWhite, {}, 10);
            b.AddCone({0, 0.38f, 0}, 0.118f, 0, 0.2f, kRed, {}, 10);  // nose
            // The body is widest here: profile height 0.05 plus the 0.05 lift is y 0.1, where its
            // radius is 0.18. At 0.185 the band stands 0.005 proud.
            b.AddCylinder({0, 0.1f, 0}, 0.185f, 0.06f, kRed, {}, 10);  // band
            b.AddDisc({0, 0.08f, -0.175f}, 0.07f, 0.03f, kGlass, {}, 8);  // porthole
            for (int i = 0; i < 3; ++i) {
                // Position and orientation share one rotation, so each fin keeps its root at
                // radius 0.15 and points straight out to 0.35. The extra 90 degrees puts one fin
                // on the z axis and the other two as mirror images left and right.
                Quat around = Quat::AngleAxis(120.0f * float(i) + 90.0f, Vec3::Up());
                b.AddPrism({{0, 0}, {0.2f, -0.06f}, {0.2f, -0.18f}, {0, -0.1f}}, 0.03f,
                           around * Vec3{0.15f, -0.3f, 0}, kRed, around);
            }
            AddFlame(b, {0, -0.42f, 0}, 0.1f, 0.32f);
            break;
        }
        case PickupKind::SuperSneakers: {
            b = MeshBuilder("pickup_sneakers");
            b.PushTransform({{0, 0, 0}, Quat::AngleAxis(-90, Vec3::Up()), {2.6f, 2.6f, 2.6f}});
            AddShoe(b, kGreen, kYellow, true);
            b.PopTransform();
            // Added after the pop, so these sizes are final ones. The enlarged shoe is 0.086 * 2.6
            // = 0.224 wide to each side, and a wing spans 0.225 to 0.255, just outside it.
            for (float sx : {-1.0f, 1.0f})  // little wings at the heel
                b.AddPrism({{0, 0}, {0.28f, 0.1f}, {0.3f, 0.22f}, {0.05f, 0.12f}}, 0.03f, {0, 0.12f, sx * 0.24f},
                           kWhite);
            break;
        }
        case PickupKind::CoinMagnet: {
            b = MeshBuilder("pickup_magnet");
            AddMagnet(b, 1.5f);
            break;
        }
        case PickupKind::DoubleCoins: {
            b = MeshBuilder("pickup_double_coins");
            MeshData coin = MakeCoinMesh();
            b.Append(coin, {{0.16f, 0.16f, 0.1f}, {}, {0.95f, 0.95f, 0.95f}});
            b.Append(coin, {{-0.1f, -0.08f, -0.06f}, {}, {1.05f, 1.05f, 1.05f}});
            const char* two[5] = {"###", "..#", "###", "#..", "###"};
            // Shares the front coin's x and y. That coin's face is at z -0.06 - 0.03 * 1.05 =
            // -0.0915, and the digit runs from -0.095 to -0.125, in front of the face and past the
            // rim.
            b.PushTransform({{-0.1f, -0.08f, -0.11f}, {}, {1, 1, 1}});
            AddGlyph(b, two, {}, 0.07f, 0.03f, Color::Hex(0xc0392b));
            b.PopTransform();
            break;
        }
        case PickupKind::Hoverboard: {
            b = MeshBuilder("pickup_hoverboard");
            // Stood up and tilted so the runner sees the painted deck.
            b.PushTransform({{0, 0, 0}, Quat::AngleAxis(-65, Vec3::Right()) * Quat::AngleAxis(20, Vec3::Up()),
                             {0.75f, 0.75f, 0.75f}});
            // Lowering the board by its deck height brings the deck surface to the origin, so the
            // tilt turns it about the deck and not about a point below it.
            b.Append(MakeHoverboardRideMesh(0), {{0, -kHoverboardDeckHeight, 0}, {}, {1, 1, 1}});
            b.PopTransform();
            break;
        }
        case PickupKind::MysteryBox: {
            b = MeshBuilder("pickup_mystery_box");
            b.AddBevelBox({}, {0.8f, 0.8f, 0.8f}, 0.08f, kPurple);
            const char* question[5] = {"###", "..#", ".##", "...", ".#."};
            for (int side = 0; side < 4; ++side) {
                // The same rotation moves the mark to its side and turns it outward, so it reads
                // correctly from all four. At 0.405 and 0.02 deep, it is sunk into the box face at
                // 0.4 and stands 0.015 proud.
                Quat facing = Quat::AngleAxis(90.0f * float(side), Vec3::Up());
                b.PushTransform({facing * Vec3{0, 0, -0.405f}, facing, {1, 1, 1}});
                AddGlyph(b, question, {0, 0, 0}, 0.11f, 0.02f, kYellow);
                b.PopTransform();
            }
            b.AddBox({0, 0.405f, 0}, {0.3f, 0.02f, 0.3f}, kYellow);
            break;
        }
        case PickupKind::Key: {
            b = MeshBuilder("pickup_key");
            const Color key = Color::Hex(0x3fa9f5);
            b.AddTorus({0, 0.25f, 0}, 0.16f, 0.055f, key, {}, 10, 4);
            b.AddBox({0, -0.12f, 0}, {0.09f, 0.6f, 0.08f}, key);
            b.AddBox({0.09f, -0.34f, 0}, {0.12f, 0.07f, 0.08f}, key);
            b.AddBox({0.07f, -0.2f, 0}, {0.08f, 0.06f, 0.08f}, key);
            b.AddSphere({0, 0.25f, 0}, 0.05f, kWhite, 0);
            break;
        }
    }
    return b.Take();
}

MeshData MakeHoverboardRideMesh(int style) {
    // Wraps any integer into the table range. C++ keeps the sign of the dividend, so -1 stays -1
    // after the first remainder; adding the count makes it the last style. A new style needs an
    // entry in each table below.
    style = ((style % kHoverboardStyleCount) + kHoverboardStyleCount) % kHoverboardStyleCount;
    const char* names[] = {"hoverboard_classic", "hoverboard_flame", "hoverboard_star"};
    MeshBuilder b(names[style]);
    const Color decks[] = {kBlue, kRed, kPurple};
    const Color accents[] = {kWhite, kYellow, kYellow};
    const Color glow[] = {kCyan, kOrange, Color::Hex(0xff7bf0)};
    const float top = kHoverboardDeckHeight, thick = 0.07f;
    const float width = style == 2 ? 0.6f : 0.5f;
    // `top` is the deck's upper face and all other heights are measured from it, so the box centre
    // lies half a thickness lower.
    b.AddBevelBox({0, top - thick * 0.5f, 0}, {width, thick, 1.5f}, 0.03f, decks[style]);
    // The tilt changes sign with the end, so both outer edges rise. Each tip starts at 0.71 while
    // the deck ends at 0.75, and that overlap closes the joint.
    for (float sz : {-1.0f, 1.0f})  // kicked-up tips
        b.AddBevelBox({0, top - 0.01f, sz * 0.78f}, {width * 0.9f, 0.05f, 0.14f}, 0.02f, decks[style],
                      Quat::AngleAxis(sz * -18.0f, Vec3::Right()));
    if (style == 0) {
        for (float x : {-0.12f, 0.12f}) b.AddBox({x, top + 0.003f, 0}, {0.05f, 0.006f, 1.3f}, accents[style]);
    } else if (style == 1) {
        // The quarter turn maps the outline's y to z, laying each tongue flat with its point
        // toward +z. Raising it by half its 0.006 thickness rests its underside on the deck.
        for (int i = 0; i < 3; ++i)  // flame tongues
            b.AddPrism({{-0.16f, 0}, {0.16f, 0}, {0.0f, 0.34f}}, 0.006f, {0, top + 0.003f, -0.35f + 0.26f * float(i)},
                       i == 1 ? kYellow : kOrange, Quat::AngleAxis(90, Vec3::Right()));
        b.AddPrism({{0, 0}, {0.22f, 0}, {0.0f, 0.16f}}, 0.03f, {0, top + 0.0f, -0.55f}, kYellow,
                   Quat::AngleAxis(90, Vec3::Up()));  // tail fin
    } else {
        for (float z : {-0.4f, 0.0f, 0.4f}) {
            std::vector<Vec2> star;
            for (int i = 0; i < 5; ++i) {  // a pentagon reads as a star at this size
                float a = kPi * 0.5f + 2 * kPi * float(i) / 5;
                star.push_back({0.08f * std::cos(a), 0.08f * std::sin(a)});
            }
            b.AddPrism(star, 0.006f, {0, top + 0.003f, z}, accents[style], Quat::AngleAxis(90, Vec3::Right()));
        }
    }
    // The glow discs reach down to top - 0.155, so a deck height below that would push them under
    // y = 0.
    for (float sz : {-0.45f, 0.45f}) {  // hover pads
        b.AddCylinder({0, top - thick - 0.03f, sz}, 0.14f, 0.06f, kDarkGrey, {}, 8);
        b.AddCylinder({0, top - thick - 0.07f, sz}, 0.1f, 0.03f, glow[style], {}, 8);
    }
    return b.Take();
}

MeshData MakeSneakerMesh() {
    MeshBuilder b("gear_sneaker");
    // Over the foot bone: ankle at the origin, sole on the ground 0.08 below, toes toward +z.
    b.PushTransform({{0, 0.005f, 0.02f}, {}, {1.1f, 1.0f, 1.05f}});
    // No springs here: their rings would be centred at y -0.095, below the ground at -0.08.
    AddShoe(b, kGreen, kYellow, false);
    b.PopTransform();
    return b.Take();
}

MeshData MakeMagnetInHandMesh() {
    MeshBuilder b("gear_magnet");
    // Held in the fist below the wrist, the open end pointing ahead.
    b.PushTransform({{0, -0.1f, 0.14f}, Quat::AngleAxis(90, Vec3::Right()), {1, 1, 1}});
    AddMagnet(b, 0.5f);
    b.PopTransform();
    return b.Take();
}

MeshData MakeJetpackOnBackMesh() {
    MeshBuilder b("gear_jetpack");
    // On the chest bone: its joint is at the bottom of the ribcage and the back is at z = -0.13.
    b.PushTransform({{0, 0.16f, -0.28f}, {}, {0.7f, 0.7f, 0.7f}});
    // The plate's outer face is at z 0.22, so on the body it lands at -0.28 + 0.7 * 0.22 = -0.126,
    // just inside the back. Changing the scale means changing the z offset too.
    AddJetpack(b, 1.0f, true);
    b.PopTransform();
    return b.Take();
}

}  // namespace sb
