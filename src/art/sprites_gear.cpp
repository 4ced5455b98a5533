// The boards and the head start, drawn like the other icons: an outline pass, then fills.
#include "art/sprites_gear.h"

#include <cmath>

#include "art/palette.h"

namespace sb::art {
namespace {

constexpr float kOutline = 0.035f;
constexpr Color kInk = Color::Hex(0x2b2233);

// A slanted frame: u along an axis turned `deg` on screen (y down), v across it.
struct Frame {
    Vec2 origin;
    float deg;
    Vec2 At(float u, float v) const {
        const float a = deg * kDegToRad;
        const Vec2 along{std::cos(a), std::sin(a)}, across{-std::sin(a), std::cos(a)};
        return origin + along * u + across * v;
    }
};

constexpr Frame kBoard{{0.5f, 0.52f}, -28};
constexpr Vec2 kDeckHalf{0.42f, 0.115f};

struct BoardLook {
    Color deck, glow;
};

// The pads glow under the deck; the deck sits on them with a lit top edge.
void Deck(Canvas& c, const BoardLook& look) {
    for (float u : {-0.22f, 0.22f}) {
        c.Circle(kBoard.At(u, 0.12f), 0.085f, Color(look.glow.r, look.glow.g, look.glow.b, 0.35f));
        c.Circle(kBoard.At(u, 0.12f), 0.055f, kInk, kOutline * 0.6f);
        c.Circle(kBoard.At(u, 0.12f), 0.055f, look.glow);
    }
    c.RoundRect(kBoard.origin, kDeckHalf, 0.11f, kInk, kBoard.deg, kOutline);
    c.RoundRect(kBoard.origin, kDeckHalf, 0.11f, look.deck, kBoard.deg);
    c.RoundRect(kBoard.At(0, 0.04f), {kDeckHalf.x - 0.03f, 0.05f}, 0.05f, Shade(look.deck, 0.78f), kBoard.deg);
    c.RoundRect(kBoard.At(0, -0.07f), {kDeckHalf.x - 0.09f, 0.014f}, 0.014f, Color{1, 1, 1, 0.45f}, kBoard.deg);
}

}  // namespace

void DrawClassicBoard(Canvas& c) {
    Deck(c, {kBlue, kCyan});
    for (float v : {-0.025f, 0.025f})
        c.RoundRect(kBoard.At(0, v), {0.3f, 0.013f}, 0.013f, kWhite, kBoard.deg);
}

void DrawBlazeBoard(Canvas& c) {
    Deck(c, {kRed, kOrange});
    // Flames licking back from the nose.
    for (float u : {0.3f, 0.1f, -0.1f}) {
        c.Polygon({kBoard.At(u, -0.07f), kBoard.At(u - 0.08f, -0.02f), kBoard.At(u - 0.2f, 0.0f),
                   kBoard.At(u - 0.08f, 0.03f), kBoard.At(u, 0.07f), kBoard.At(u + 0.04f, 0.0f)},
                  kOrange);
        c.Polygon({kBoard.At(u - 0.01f, -0.035f), kBoard.At(u - 0.12f, 0.0f), kBoard.At(u - 0.01f, 0.035f),
                   kBoard.At(u + 0.02f, 0.0f)},
                  kYellow);
    }
}

void DrawSharkBoard(Canvas& c) {
    const Color fin = Color::Hex(0x6a3fc0);
    // The dorsal fin stands on the deck, so it goes first and the deck covers its root.
    const std::vector<Vec2> dorsal = {kBoard.At(-0.1f, 0), kBoard.At(0.14f, 0), kBoard.At(0.03f, -0.16f),
                                      kBoard.At(-0.1f, -0.3f), kBoard.At(-0.07f, -0.15f)};
    c.Polygon(dorsal, kInk, kOutline);
    c.Polygon(dorsal, fin);
    Deck(c, {kPurple, Color::Hex(0xff7bf0)});
    // A grin at the nose: the open mouth, a row of teeth, an eye above.
    const std::vector<Vec2> mouth = {kBoard.At(0.42f, -0.01f), kBoard.At(0.2f, 0.03f), kBoard.At(0.4f, 0.09f)};
    c.Polygon(mouth, Color::Hex(0x5a1030));
    for (int i = 0; i < 3; ++i) {
        const float u = 0.24f + 0.055f * float(i);
        c.Polygon({kBoard.At(u, 0.025f - 0.006f * float(i)), kBoard.At(u + 0.05f, 0.018f - 0.006f * float(i)),
                   kBoard.At(u + 0.025f, 0.06f)},
                  kWhite);
    }
    c.Circle(kBoard.At(0.27f, -0.045f), 0.03f, kWhite);
    c.Circle(kBoard.At(0.28f, -0.045f), 0.016f, kInk);
}

void DrawHeadStart(Canvas& c) {
    const Frame rocket{{0.4f, 0.62f}, -45};
    // Speed lines and the exhaust first: the rocket flies out of them.
    for (float v : {-0.16f, 0.16f})
        c.Capsule(rocket.At(-0.02f, v), rocket.At(-0.2f, v), 0.018f, Color{1, 1, 1, 0.75f});
    c.Capsule(rocket.At(-0.26f, 0), rocket.At(-0.34f, 0), 0.014f, Color{1, 1, 1, 0.6f});
    c.Polygon({rocket.At(0.03f, -0.075f), rocket.At(0.03f, 0.075f), rocket.At(-0.22f, 0)}, kOrange);
    c.Polygon({rocket.At(0.03f, -0.04f), rocket.At(0.03f, 0.04f), rocket.At(-0.13f, 0)}, kYellow);

    auto fins = [&](float side) {
        return std::vector<Vec2>{rocket.At(0.04f, side * 0.06f), rocket.At(0.2f, side * 0.06f),
                                 rocket.At(0.03f, side * 0.17f), rocket.At(-0.03f, side * 0.17f)};
    };
    const std::vector<Vec2> nose = {rocket.At(0.35f, -0.085f), rocket.At(0.35f, 0.085f), rocket.At(0.45f, 0.055f),
                                    rocket.At(0.51f, 0), rocket.At(0.45f, -0.055f)};
    const Vec2 bodyAt = rocket.At(0.21f, 0);
    const Vec2 bodyHalf{0.16f, 0.085f};
    auto shape = [&](Color body, Color trim, float grow) {
        c.Polygon(fins(-1), trim, grow);
        c.Polygon(fins(1), trim, grow);
        c.RoundRect(rocket.At(0.02f, 0), {0.03f, 0.05f}, 0.01f, grow > 0 ? kInk : kDarkGrey, rocket.deg, grow);
        c.RoundRect(bodyAt, bodyHalf, 0.07f, body, rocket.deg, grow);
        c.Polygon(nose, trim, grow);
    };
    shape(kInk, kInk, kOutline);
    shape(kWhite, kRed, 0);
    c.RoundRect(rocket.At(0.11f, 0), {0.022f, bodyHalf.y - 0.004f}, 0.0f, kRed, rocket.deg);
    c.Circle(rocket.At(0.24f, 0), 0.05f, kInk);
    c.Circle(rocket.At(0.24f, 0), 0.037f, kGlass);
    c.Arc(rocket.At(0.24f, 0), 0.024f, 0.012f, kPi * 1.1f, kPi * 1.5f, Color{1, 1, 1, 0.85f});
    c.RoundRect(rocket.At(0.21f, -0.05f), {0.12f, 0.012f}, 0.012f, Color{1, 1, 1, 0.5f}, rocket.deg);
}

}  // namespace sb::art
