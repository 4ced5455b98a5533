// The new-best moment: a burst of confetti, the new score large and gold, the player's
// character in a gold ring, and a tap anywhere to go on to the results.
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_flair.h"
#include "scene/ui_gameover_parts.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/NewHighscore.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

using namespace ui;

// The name becomes the name of the portrait's object and the prefix of its parts, so changing it
// also changes what a search by name finds.
struct Face {
    const char* name;
    Color backdrop, skin, hair;
    bool bear;
};

// BuildPortraits walks the whole table, so a new entry appears in both the results card and the
// new-best stage.
constexpr Face kFaces[] = {
    {"nvchinh", Color::Hex(0x2f7de1), Color::Hex(0xf2c29b), Color::Hex(0xe8402a), false},
    {"nvgirl", Color::Hex(0xff5fa2), Color::Hex(0xf5cfae), Color::Hex(0x9a4a1c), false},
    {"nvgau", Color::Hex(0x5cc34a), Color::Hex(0x9c6b3f), Color::Hex(0x7a5230), true},
};

// The offset counts from the parent's centre and d is the diameter, both in canvas pixels, so
// callers scale their units first.
Image& Dot(Scene& s, Transform& parent, const std::string& name, Vec2 at, float d, Color c) {
    return Icon(s, parent, name, "circle", {{0.5f, 0.5f}, at, {d, d}}, c);
}

// Paints a face back to front from plain circles, so the order of the calls matters. With size
// 250, u is 2.5: the rim is 250 pixels across, the head 130, and the eyes sit 25 pixels either
// side of the middle.
void BuildFace(Scene& s, Transform& parent, const Face& f, float size) {
    GameObject& go = s.CreateObject(f.name, &parent);
    Panel& area = go.AddComponent<Panel>();
    area.Stretch();
    area.color = {0, 0, 0, 0};
    Transform& t = go.transform();
    const float u = size / 100;  // the face is drawn on a 100-unit square
    const std::string n = f.name;
    // The backdrop is 90 units across on a rim of 100, which leaves a gold ring 5 units wide.
    Dot(s, t, n + "rim", {0, 0}, 100 * u, kGold);
    Dot(s, t, n + "backdrop", {0, 0}, 90 * u, f.backdrop);
    if (f.bear) {
        for (float side : {-1.0f, 1.0f}) {
            Dot(s, t, n + "ear", {side * 24 * u, 22 * u}, 24 * u, f.hair);
            Dot(s, t, n + "earin", {side * 24 * u, 22 * u}, 12 * u, Color::Hex(0xd9b38c));
        }
    } else {
        // The hair is larger than the head and sits higher: its top is at 8 + 29 = 37 units and
        // the head's at -2 + 26 = 24, so 13 units show above the forehead, while the head covers
        // it at the chin.
        Dot(s, t, n + "hair", {0, 8 * u}, 58 * u, f.hair);
    }
    Dot(s, t, n + "head", {0, -2 * u}, 52 * u, f.skin);
    if (f.bear) Dot(s, t, n + "muzzle", {0, -12 * u}, 24 * u, Color::Hex(0xd9b38c));
    for (float side : {-1.0f, 1.0f}) Dot(s, t, n + "eye", {side * 10 * u, 2 * u}, 7 * u, Color::Hex(0x22252b));
    Dot(s, t, n + "nose", {0, -8 * u}, (f.bear ? 9 : 5) * u, f.bear ? Color::Hex(0x22252b) : Color::Hex(0xe89a7a));
}

}  // namespace

void BuildPortraits(Scene& s, Transform& parent, float size) {
    for (const Face& f : kFaces) BuildFace(s, parent, f, size);
}

void BuildNewBestStage(UiBuild& b) {
    Scene& s = b.scene;
    UImanager& ui = b.ui;
    Ref<UImanager> flow = &ui;

    GameObject& banner = Layer(s, b.root, "newcoinmaxmung", Color::Hex(0x10294f, 0.88f));
    // Made before the ribbon and the score, so the pieces fall behind them. The piece count stays
    // at the default of 44.
    GameObject& rain = s.CreateObject("confettirain", &banner.transform());
    rain.AddComponent<Panel>().Stretch();
    rain.GetComponent<Panel>()->color = {0, 0, 0, 0};
    rain.AddComponent<Confetti>();
    Transform& t = banner.transform();
    GameObject& ribbon = Card(s, t, "newbestribbon", {{0.5f, 0.78f}, {0, 0}, {500, 92}}, kRed, 46);
    // A positive y starts the ribbon 260 pixels above its place, so it drops in, dips about 23
    // pixels too low and settles.
    ribbon.AddComponent<SlideIn>().from = {0, 260};
    Text& word = Label(s, ribbon.transform(), "newbestword", "NEW HIGH SCORE!", {{0.5f, 0.5f}, {0, 0}, {480, 80}}, 50,
                       kWhite);
    word.bold = true;
    word.gameObject().AddComponent<Pulse>().minAlpha = 0.85f;
    ui.newsoccoretxt = &Label(s, t, "newsoccoretxt", "0", {{0.5f, 0.64f}, {0, 0}, {520, 140}}, 128, kGold);
    ui.newsoccoretxt->bold = true;
    // The 128 point score can swell by 0.35, to nearly 173, when its text changes.
    ui.newsoccoretxt->gameObject().AddComponent<TextPop>().swell = 0.35f;
    ui.newcoinmaxmung = &banner;

    GameObject& stage = Layer(s, b.root, "opennewHideSocore");
    Transform& st = stage.transform();
    // The whole stage is the button, under its pictures.
    Button& anywhere = TextButton(s, st, "btntabtabcontinued", "", {{0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 0, 0}, 0,
                                  [flow] { flow->tabtabcontinued(); });
    // Replaces the zero size given above, so a tap anywhere on the stage counts.
    anywhere.Stretch();
    // Clear as well, or a press would tint the entire stage.
    anywhere.pressedTint = {0, 0, 0, 0};
    // A pale sky tint: gold laid thin over the navy stage mixes to a muddy olive.
    Icon(s, st, "stageglow", "circle", {{0.5f, 0.4f}, {0, 0}, {330, 330}}, Color::Hex(0x9fd3ff, 0.24f))
        .gameObject()
        .AddComponent<Pulse>()
        .grow = 0.12f;
    GameObject& figures = s.CreateObject("Lischaracter", &st);
    Panel& area = figures.AddComponent<Panel>();
    // The same anchor as the glow, which keeps the 250 pixel portrait centred on the 330 pixel
    // disc; move both together.
    area.anchorMin = area.anchorMax = {0.5f, 0.4f};
    area.size = {250, 250};
    area.color = {0, 0, 0, 0};
    BuildPortraits(s, figures.transform(), 250);
    SlideIn& rise = figures.AddComponent<SlideIn>();
    // Comes up from 520 pixels below and takes half a second, longer than the ribbon's default
    // 0.35.
    rise.from = {0, -520};
    rise.seconds = 0.5f;
    ui.Lischaracter = &figures;
    Text& tap = Label(s, st, "tabtocontinue", "TAP TO CONTINUE", {{0.5f, 0.16f}, {0, 0}, {500, 50}}, 34, kCream);
    tap.bold = true;
    // Lets the prompt fade to about a third of its alpha, far deeper than the ribbon's 0.85, so it
    // visibly blinks.
    tap.gameObject().AddComponent<Pulse>().minAlpha = 0.35f;
    ui.opennewHideSocore = &stage;

    // The stage slides toward its mark; a tap moves it back a little.
    GameObject& mark = s.CreateObject("newhighmark", &st);
    mark.transform().SetLocalPosition({0, 0, -1});
    NewHighscore& slide = stage.AddComponent<NewHighscore>();
    slide.getnewPosition = &mark;
}

}  // namespace sb
