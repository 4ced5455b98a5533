#pragma once
// Routes the pointer to the widgets of every active canvas and collects their drawing.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render_frame.h"

namespace sb {

class Engine;
class GameObject;
class Canvas;
class Widget;
class Button;
class ScrollStrip;

class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // Each frame before the updates: presses, releases and drags on the widgets, and the
    // keys' buttons. The pointer is left as it is for the game to read too, but for a key
    // signal a button took. A key's stroke never reaches a widget.
    void ProcessPointer();
    void BuildCommands(std::vector<UiCommand>& out) const;

    // A tap on `button` for automation: calls its operations if it is active, enabled and
    // interactable, and says whether it did.
    bool Press(GameObject& button);
    // Played as any button is tapped, before its operations (the scene's click sound).
    void SetClickSound(std::function<void()> play) { clickSound_ = std::move(play); }
    // An object with a button by name, a shown, interactable one first; null when none.
    GameObject* FindButton(std::string_view name) const;
    // What a press at a screen point would reach: the topmost interactable button, or null.
    Button* ButtonAt(Vec2 screen) const;
    // The shown button marked for the main (Enter, Space) or back (Escape) key that a tap on
    // its middle would reach, the topmost when several are; null when none is in front.
    Button* KeyButton(bool back) const;

    // Every Text widget, shown or hidden, as (object name, text) in hierarchy order.
    std::vector<std::pair<std::string, std::string>> TextsByObjectName() const;
    // Names of the objects whose Panel is shown, in drawing order.
    std::vector<std::string> ActivePanels() const;
    // Active canvases in drawing order.
    std::vector<Canvas*> CanvasesInOrder() const;

private:
    friend class Canvas;
    void Add(Canvas& c);
    void Remove(Canvas& c);
    Widget* TargetAt(Vec2 screen) const;
    ScrollStrip* StripAt(Vec2 screen) const;
    void BeginPress(Vec2 pos);
    void MovePress(Vec2 pos, float dt);
    void EndPress(Vec2 pos, float dt);
    void CancelPress();
    void Coast(float dt);
    void Click(Button& b);
    void PressKeyButtons();
    std::function<void()> clickSound_;

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    bool pressActive_ = false;
    Ref<Widget> target_;       // what the press landed on
    Ref<ScrollStrip> strip_;   // the strip the press may drag
    Vec2 pressPos_, lastPos_;
    float contentStartX_ = 0;
    std::vector<Ref<ScrollStrip>> coasting_;
};

}  // namespace sb
