// The game's icons, drawn as layered shapes: a dark outline pass, then the fills.
#include "art/sprites.h"

#include <cmath>

#include "art/palette.h"
#include "art/sprite_canvas.h"
#include "art/sprites_gear.h"

namespace sb {
using namespace art;
namespace {

constexpr int kIconSize = 128;
constexpr int kWhiteSize = 64;
// In canvas units, like all shape coordinates here: 0.035 of 128 pixels is about 4.5 pixels.
constexpr float kOutline = 0.035f;
constexpr Color kInk = Color::Hex(0x2b2233);
constexpr Color kPaper{1, 1, 1, 1};

// Every measure except the outline scales with r, so the same face serves the single coin and the
// smaller pair. Later layers cover earlier ones, so the order matters.
void DrawCoinFace(Canvas& c, Vec2 at, float r) {
    c.Circle(at, r, kInk, kOutline);
    c.Circle(at, r, kGoldDark);
    c.Circle(at, r * 0.86f, kGold);
    // A ring drawn as an arc just short of a full turn. The round end caps are far wider than the
    // 0.001 radian gap and close it.
    c.Arc(at, r * 0.7f, r * 0.08f, 0, 2 * kPi - 0.001f, kGoldDark);
    // A star pressed into the face.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is up because y runs down, and steps by 36 degrees. Even
        // points are the tips and odd points the notches.
        float a = -kPi * 0.5f + kPi * float(i) / 5.0f;
        float rr = (i % 2 == 0 ? 0.42f : 0.19f) * r;
        star.push_back(at + Vec2{std::cos(a), std::sin(a)} * rr);
    }
    c.Polygon(star, kGoldDark);
    c.Arc(at, r * 0.74f, r * 0.09f, kPi * 1.1f, kPi * 1.45f, Color{1, 1, 1, 0.7f});  // shine
}

void Coin(Canvas& c) { DrawCoinFace(c, {0.5f, 0.5f}, 0.42f); }

void Key(Canvas& c) {
    const Color blue = Color::Hex(0x3fa9f5), light = Color::Hex(0xa8dcff);
    // The whole silhouette is drawn once in ink, grown, and once in colour. Outlining piece by
    // piece would leave ink lines where the parts join.
    auto shape = [&](Color col, float grow) {
        c.Arc({0.32f, 0.32f}, 0.15f, 0.09f, 0, 2 * kPi - 0.001f, col, grow);
        c.Capsule({0.42f, 0.42f}, {0.82f, 0.82f}, 0.05f, col, grow);
        c.Capsule({0.66f, 0.66f}, {0.76f, 0.56f}, 0.045f, col, grow);
        c.Capsule({0.76f, 0.76f}, {0.86f, 0.66f}, 0.045f, col, grow);
    };
    shape(kInk, kOutline);
    shape(blue, 0);
    c.Arc({0.32f, 0.32f}, 0.15f, 0.03f, kPi * 1.05f, kPi * 1.5f, light);
}

void Hoverboard(Canvas& c) {
    const float tilt = -28;
    c.RoundRect({0.5f, 0.5f}, {0.42f, 0.12f}, 0.11f, kInk, tilt, kOutline);
    c.RoundRect({0.5f, 0.5f}, {0.42f, 0.12f}, 0.11f, kPurple, tilt);
    c.RoundRect({0.5f, 0.5f}, {0.34f, 0.035f}, 0.035f, kCyan, tilt);
    for (float s : {-0.22f, 0.22f}) {  // glowing pads under the deck
        float a = tilt * kDegToRad;
        // Rotates the offset (s, 0.11) by the tilt so that the pads follow the deck. For s = 0.22
        // this gives about (0.746, 0.494).
        Vec2 at{0.5f + s * std::cos(a) + 0.11f * -std::sin(a), 0.5f + s * std::sin(a) + 0.11f * std::cos(a)};
        c.Circle(at, 0.06f, kInk, kOutline * 0.6f);
        c.Circle(at, 0.06f, kYellow);
    }
}

void Jetpack(Canvas& c) {
    auto body = [&](Color col, float grow, Color nozzle) {
        for (float x : {0.34f, 0.66f}) {
            // The nozzle comes before the tank, whose lower end at 0.72 overlaps the nozzle's top
            // at 0.7.
            c.Polygon({{x - 0.07f, 0.7f}, {x + 0.07f, 0.7f}, {x + 0.1f, 0.8f}, {x - 0.1f, 0.8f}}, nozzle, grow);
            c.RoundRect({x, 0.45f}, {0.14f, 0.27f}, 0.13f, col, 0, grow);
        }
    };
    for (float x : {0.34f, 0.66f}) {  // flames first, behind the outline
        c.Polygon({{x - 0.08f, 0.8f}, {x + 0.08f, 0.8f}, {x, 0.98f}}, kOrange);
        c.Polygon({{x - 0.045f, 0.8f}, {x + 0.045f, 0.8f}, {x, 0.9f}}, kYellow);
    }
    body(kInk, kOutline, kInk);
    body(kRed, 0, kDarkGrey);
    for (float x : {0.34f, 0.66f}) {
        c.RoundRect({x, 0.36f}, {0.14f, 0.035f}, 0.01f, kSteel);
        c.RoundRect({x - 0.05f, 0.5f}, {0.025f, 0.12f}, 0.025f, Color{1, 1, 1, 0.45f});
    }
}

void Sneakers(Canvas& c) {
    const std::vector<Vec2> upper = {{0.14f, 0.68f}, {0.16f, 0.36f}, {0.36f, 0.34f}, {0.46f, 0.5f},
                                     {0.78f, 0.58f}, {0.9f, 0.68f}};
    // A little wing of three feathers at the heel.
    const Vec2 root{0.2f, 0.44f};
    const Vec2 tips[] = {{0.05f, 0.16f}, {0.03f, 0.27f}, {0.05f, 0.38f}};
    const float widths[] = {0.045f, 0.042f, 0.038f};
    // Ink for the feathers, upper and sole is finished before any fill starts, so no outline cuts
    // across a coloured part.
    for (int i = 0; i < 3; ++i) c.Capsule(root, tips[i], widths[i], kInk, kOutline);
    c.Polygon(upper, kInk, kOutline);
    c.RoundRect({0.52f, 0.73f}, {0.4f, 0.07f}, 0.06f, kInk, 0, kOutline);
    for (int i = 0; i < 3; ++i) c.Capsule(root, tips[i], widths[i], i == 1 ? Color::Hex(0xe6f4ff) : kWhite);
    c.Polygon(upper, kGreen);
    c.RoundRect({0.52f, 0.73f}, {0.4f, 0.07f}, 0.06f, kWhite);
    // Each lace sits 0.3 times its x shift lower, at 0.49, 0.514 and 0.538, to follow the falling
    // top of the shoe.
    for (float x : {0.42f, 0.5f, 0.58f})
        c.Capsule({x, 0.49f + (x - 0.42f) * 0.3f}, {x + 0.05f, 0.45f + (x - 0.42f) * 0.3f}, 0.014f, kYellow);
    c.Capsule({0.2f, 0.6f}, {0.7f, 0.64f}, 0.02f, kYellow);
}

void Magnet(Canvas& c) {
    const Vec2 at{0.5f, 0.42f};
    const float r = 0.24f, t = 0.17f;
    auto shape = [&](Color col, float grow) {
        // With y down, the angles from pi to 2 pi form the upper half. The legs are centred on the
        // arc's ends, are as wide as its stroke and start at its centre height (0.6 - 0.18 =
        // 0.42), so the parts join without a step.
        c.Arc(at, r, t, kPi, 2 * kPi, col, grow);
        for (float s : {-1.0f, 1.0f}) c.RoundRect({at.x + s * r, 0.6f}, {t * 0.5f, 0.18f}, 0.0f, col, 0, grow);
    };
    shape(kInk, kOutline);
    shape(kRed, 0);
    for (float s : {-1.0f, 1.0f}) c.RoundRect({at.x + s * r, 0.72f}, {t * 0.5f, 0.065f}, 0.0f, kLightGrey);
    c.Arc(at, r + t * 0.22f, t * 0.18f, kPi * 1.15f, kPi * 1.45f, Color{1, 1, 1, 0.55f});
}

void DoubleCoins(Canvas& c) {
    // The second coin is drawn complete with its outline, which separates it from the one behind.
    DrawCoinFace(c, {0.6f, 0.38f}, 0.3f);
    DrawCoinFace(c, {0.4f, 0.56f}, 0.3f);
    // "x2" in the corner.
    auto glyphs = [&](Color col, float grow) {
        c.Capsule({0.6f, 0.74f}, {0.7f, 0.88f}, 0.025f, col, grow);
        c.Capsule({0.7f, 0.74f}, {0.6f, 0.88f}, 0.025f, col, grow);
        // Sweeps from 180 to 405 degrees and ends near (0.872, 0.762), where the diagonal of the 2
        // begins.
        c.Arc({0.83f, 0.72f}, 0.06f, 0.05f, kPi * 1.0f, kPi * 2.25f, col, grow);
        c.Capsule({0.87f, 0.77f}, {0.77f, 0.9f}, 0.025f, col, grow);
        c.Capsule({0.77f, 0.9f}, {0.9f, 0.9f}, 0.025f, col, grow);
    };
    glyphs(kInk, kOutline);
    glyphs(kWhite, 0);
}

void MysteryBox(Canvas& c) {
    c.RoundRect({0.5f, 0.5f}, {0.4f, 0.4f}, 0.09f, kInk, 0, kOutline);
    c.RoundRect({0.5f, 0.5f}, {0.4f, 0.4f}, 0.09f, Color::Hex(0xb48cff));
    c.RoundRect({0.5f, 0.5f}, {0.33f, 0.33f}, 0.06f, kPurple);
    auto mark = [&](Color col, float grow) {
        // The hook ends at 450 degrees, which is straight down at (0.5, 0.5), exactly where the
        // stem starts.
        c.Arc({0.5f, 0.38f}, 0.12f, 0.08f, kPi * 0.95f, kPi * 2.5f, col, grow);
        c.Capsule({0.5f, 0.5f}, {0.5f, 0.58f}, 0.04f, col, grow);
        c.Circle({0.5f, 0.72f}, 0.05f, col, grow);
    };
    mark(kInk, kOutline * 0.6f);
    mark(kYellow, 0);
}

void Pause(Canvas& c) {
    for (float x : {0.36f, 0.64f}) c.RoundRect({x, 0.5f}, {0.09f, 0.3f}, 0.05f, kPaper);
}

void Play(Canvas& c) {
    const std::vector<Vec2> tri = {{0.32f, 0.22f}, {0.8f, 0.5f}, {0.32f, 0.78f}};
    // Subtracting 0.04 from the distance grows the triangle and rounds its corners. The bounds are
    // given by hand and must contain the grown shape; the right tip reaches 0.84, inside 0.9.
    c.Fill([&](Vec2 p) { return SdPolygon(p, tri) - 0.04f; }, {{0.2f, 0.1f}, {0.9f, 0.9f}}, kPaper);
}

void Speaker(Canvas& c) {
    c.RoundRect({0.24f, 0.5f}, {0.08f, 0.11f}, 0.02f, kPaper);
    c.Polygon({{0.26f, 0.39f}, {0.46f, 0.2f}, {0.46f, 0.8f}, {0.26f, 0.61f}}, kPaper);
}

void SoundOn(Canvas& c) {
    Speaker(c);
    // Both waves share a centre and span 54 degrees above and below the x axis, so they open to
    // the right.
    c.Arc({0.5f, 0.5f}, 0.14f, 0.065f, -kPi * 0.3f, kPi * 0.3f, kPaper);
    c.Arc({0.5f, 0.5f}, 0.28f, 0.065f, -kPi * 0.3f, kPi * 0.3f, kPaper);
}

void SoundOff(Canvas& c) {
    Speaker(c);
    c.Capsule({0.6f, 0.38f}, {0.84f, 0.62f}, 0.04f, kPaper);
    c.Capsule({0.84f, 0.38f}, {0.6f, 0.62f}, 0.04f, kPaper);
}

void Shop(Canvas& c) {
    // A shopping bag with a handle; the handle's gap and a fold line are cut out.
    c.Arc({0.5f, 0.36f}, 0.15f, 0.06f, kPi, 2 * kPi, kPaper);
    c.Polygon({{0.2f, 0.36f}, {0.8f, 0.36f}, {0.86f, 0.86f}, {0.14f, 0.86f}}, kPaper);
    // Erase removes whatever is already painted, so the cuts must come after the bag. The bounds
    // leave a small margin around each hole, because pixels well outside them are not visited.
    c.Erase([](Vec2 p) { return SdCircle(p, {0.5f, 0.56f}, 0.07f); }, {{0.4f, 0.46f}, {0.6f, 0.66f}});
    c.Erase([](Vec2 p) { return SdSegment(p, {0.28f, 0.44f}, {0.72f, 0.44f}, 0.012f); }, {{0.25f, 0.42f}, {0.75f, 0.46f}});
}

void Lock(Canvas& c) {
    c.Arc({0.5f, 0.42f}, 0.17f, 0.08f, kPi, 2 * kPi, kPaper);
    // The two posts continue the shackle: centred 0.17 either side, 0.08 wide like the stroke, and
    // running from 0.42 down into the body, which starts at 0.44.
    c.RoundRect({0.33f, 0.5f}, {0.04f, 0.08f}, 0.0f, kPaper);
    c.RoundRect({0.67f, 0.5f}, {0.04f, 0.08f}, 0.0f, kPaper);
    c.RoundRect({0.5f, 0.66f}, {0.28f, 0.22f}, 0.06f, kPaper);
    c.Erase([](Vec2 p) { return SdCircle(p, {0.5f, 0.62f}, 0.055f); }, {{0.44f, 0.56f}, {0.56f, 0.68f}});
    // The slot starts inside the circle above, so both cuts merge into one keyhole.
    c.Erase([](Vec2 p) { return SdSegment(p, {0.5f, 0.64f}, {0.5f, 0.76f}, 0.025f); }, {{0.46f, 0.6f}, {0.54f, 0.8f}});
}

void Arrow(Canvas& c) {
    c.RoundRect({0.4f, 0.5f}, {0.26f, 0.085f}, 0.04f, kPaper);
    const std::vector<Vec2> head = {{0.5f, 0.22f}, {0.84f, 0.5f}, {0.5f, 0.78f}};
    c.Fill([&](Vec2 p) { return SdPolygon(p, head) - 0.03f; }, {{0.45f, 0.15f}, {0.9f, 0.85f}}, kPaper);
}

// The arrow turned counter-clockwise on screen by `deg` (the canvas runs y down).
void ArrowTurned(Canvas& c, float deg) {
    const float a = deg * kDegToRad, ca = std::cos(a), sa = std::sin(a);
    auto turn = [&](std::vector<Vec2> pts) {
        for (Vec2& p : pts) {
            const Vec2 d = p - Vec2{0.5f, 0.5f};
            // The signs of the sine terms suit a y axis that runs down. At 90 degrees the tip
            // (0.84, 0.5) moves to (0.5, 0.16), which is up.
            p = {0.5f + d.x * ca + d.y * sa, 0.5f - d.x * sa + d.y * ca};
        }
        return pts;
    };
    const std::vector<Vec2> shaft = turn({{0.17f, 0.445f}, {0.63f, 0.445f}, {0.63f, 0.555f}, {0.17f, 0.555f}});
    const std::vector<Vec2> head = turn({{0.5f, 0.22f}, {0.84f, 0.5f}, {0.5f, 0.78f}});
    // The bounds cover the whole canvas because the turned shape can point in any direction.
    c.Fill([&](Vec2 p) { return SdPolygon(p, shaft) - 0.04f; }, {{0, 0}, {1, 1}}, kPaper);
    c.Fill([&](Vec2 p) { return SdPolygon(p, head) - 0.03f; }, {{0, 0}, {1, 1}}, kPaper);
}
void ArrowLeft(Canvas& c) { ArrowTurned(c, 180); }
void ArrowUp(Canvas& c) { ArrowTurned(c, 90); }
void ArrowDown(Canvas& c) { ArrowTurned(c, -90); }

// The radius stops 0.01 short of the edge, about 1.3 pixels, leaving room for the smooth rim.
void Circle(Canvas& c) { c.Circle({0.5f, 0.5f}, 0.49f, kPaper); }

struct Recipe {
    std::string_view name;
    void (*draw)(Canvas&);
};

constexpr Recipe kRecipes[] = {
    {"coin", Coin},       {"key", Key},          {"hoverboard", Hoverboard},     {"jetpack", Jetpack},
    {"sneakers", Sneakers}, {"magnet", Magnet},  {"double_coins", DoubleCoins}, {"mystery_box", MysteryBox},
    {"pause", Pause},     {"play", Play},        {"sound_on", SoundOn},          {"sound_off", SoundOff},
    {"shop", Shop},       {"lock", Lock},        {"arrow", Arrow},               {"circle", Circle},
    {"arrow_left", ArrowLeft}, {"arrow_up", ArrowUp}, {"arrow_down", ArrowDown},
    {"head_start", DrawHeadStart}, {"board_classic", DrawClassicBoard}, {"board_blaze", DrawBlazeBoard},
    {"board_shark", DrawSharkBoard},
};

}  // namespace

// Must report the same size as the canvas DrawGameSprite creates, because sprites are registered
// with this size before they are drawn. Unknown names give 0.
int GameSpriteSize(std::string_view name) {
    if (name == "white") return kWhiteSize;
    for (const Recipe& r : kRecipes)
        if (r.name == name) return kIconSize;
    return 0;
}

SpriteImage DrawGameSprite(std::string_view name) {
    if (name == "white") {
        Canvas c(kWhiteSize, kWhiteSize);
        c.FillAll(kPaper);
        return c.Finish("white");
    }
    for (const Recipe& r : kRecipes)
        if (r.name == name) {
            Canvas c(kIconSize, kIconSize);
            r.draw(c);
            return c.Finish(std::string(name));
        }
    return {};
}

void AddGameSprites(SpriteLibrary& library) {
    for (std::string_view name : kGameSpriteNames) {
        const int size = GameSpriteSize(name);
        // The callback keeps only a view of the name, so the characters in kGameSpriteNames must
        // live until the sprite is painted.
        library.AddPainted(std::string(name), size, size, [name] { return DrawGameSprite(name); });
    }
}

}  // namespace sb
