#pragma once
// User-interface widgets as scene objects: a Canvas roots a tree of widgets, each placed in
// its parent widget's rect by anchors, like this:
//
//     parent rect ──► anchor rect = parent spans anchorMin..anchorMax
//     size        = anchor rect size + `size`   (so with anchors apart, size 0 fills them)
//     pivot point = the anchor rect's point at `pivot`, moved by `anchoredPosition`
//
// in canvas pixels. By default a canvas is 960 canvas pixels high on any screen (its width
// follows the screen's shape); screen pixels have their origin at the bottom-left, like the
// pointer. A canvas below another is drawn on its own, over the whole screen.
// Shown or hidden is the object's active flag. Widgets draw parent first, siblings in order,
// so later siblings are on top; canvases draw in sortOrder.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/frame_input.h"
#include "platform/ref.h"
#include "platform/render_frame.h"

namespace sb {

class Engine;
class GameObject;
class UiSystem;

enum class CanvasScaling : uint8_t {
    MatchHeight,  // always 960 canvas pixels high; the width follows the screen
    FitInside,    // the whole 540×960 reference fits the screen; the longer side grows
};

// Text of this many canvas pixels and up is drawn bold on every screen size.
constexpr float kBoldTextFrom = 30;

constexpr float kCanvasReferenceWidth = 540;
constexpr float kCanvasReferenceHeight = 960;

// Screen pixels per canvas pixel.
float CanvasScaleFactor(ScreenSize screen, CanvasScaling scaling);

class Canvas final : public Behaviour {
public:
    int sortOrder = 0;  // higher draws later, on top
    CanvasScaling scaling = CanvasScaling::MatchHeight;

    float scaleFactor() const;
    Vec2 size() const;   // canvas pixels
    Vec2 pivot() const;  // the centre, canvas pixels
    Vec2 ScreenToCanvas(Vec2 screen) const;
    UiRect CanvasToScreen(const UiRect& canvasRect) const;

protected:
    void EngineActiveChanged(bool active) override;

private:
    friend class UiSystem;
    size_t slot_ = ~size_t(0);
};

// Placement shared by every widget kind.
class Widget : public Behaviour {
public:
    Widget() { MarkWidget(); }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100, 100};
    // Placed in the part of its parent the screen's safe area leaves (no notch or rounded
    // corner over it), for layers whose corners hold buttons and counters.
    bool withinSafeArea = false;

    // Anchors at the parent's corners and no size of its own: fills the parent.
    void Stretch();
    // This widget's rect inside `parent`, both in canvas pixels.
    UiRect RectIn(const UiRect& parent) const;
    // Its rect in its canvas's pixels, and on the screen.
    UiRect CanvasRect() const;
    UiRect ScreenRect() const;
    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;

protected:
    friend class UiSystem;
    // Appends what this widget draws at `screenRect`; `scale` turns canvas pixels to screen.
    virtual void Draw(const UiRect& /*screenRect*/, float /*scale*/, std::vector<UiCommand>& /*out*/) const {}
    // Whether a press on it stops there (reaches no widget below).
    virtual bool TakesPointer() const { return false; }
};

class Panel final : public Widget {
public:
    Color color{0, 0, 0, 0.6f};
    float cornerRadius = 0;  // canvas pixels
    bool blocksPointer = false;  // a modal backdrop: buttons under it are not reached

protected:
    void Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const override;
    bool TakesPointer() const override { return blocksPointer; }
};

class Text final : public Widget {
public:
    std::string text;
    float fontSize = 28;  // canvas pixels
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;  // bold below kBoldTextFrom too

protected:
    void Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const override;
};

// Enabled or not is the component's SetEnabled.
class Image final : public Widget {
public:
    Color color{1, 1, 1, 1};
    SpriteId sprite = kNoSprite;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1

protected:
    void Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const override;
};

// Drawn as a rounded panel in its current tint, under its children (label, icon).
class Button final : public Widget {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    // Told the tapped button's object, for rows of pictures that share one handler.
    std::function<void(GameObject&)> onClickObject;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    float cornerRadius = 14;  // canvas pixels
    // A desktop's keys press the button that is in front (a tap on its middle reaches it):
    // Enter and Space one marked mainKey, Escape one marked backKey.
    bool mainKey = false;
    bool backKey = false;

    void AddListener(std::function<void()> op) { onClick.push_back(std::move(op)); }
    // Held down by the pointer, which is still over it.
    bool isPressed() const { return held_; }
    Color CurrentTint() const;

protected:
    void Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const override;
    bool TakesPointer() const override { return interactable; }
    void OnDisable() override { held_ = false; }

private:
    friend class UiSystem;
    bool held_ = false;
};

// A bar: the track, then the fill from the left for value / maxValue. An interactable
// slider follows the pointer while pressed.
class Slider final : public Widget {
public:
    float value = 0;
    float maxValue = 1;
    bool interactable = false;
    Color trackColor{0, 0, 0, 0.45f};
    Color fillColor{1, 0.8f, 0.2f, 1};
    float cornerRadius = 6;  // canvas pixels
    std::function<void(float)> onValueChanged;

    float normalized() const;  // value / maxValue in 0..1

protected:
    void Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const override;
    bool TakesPointer() const override { return interactable; }
};

// A horizontal strip: dragging moves its content's anchored x between minX and maxX and lets
// it coast a little on release. A press that does not move past a few pixels stays a tap
// for the buttons inside; once it drags, they are not clicked.
class ScrollStrip final : public Widget {
public:
    Ref<GameObject> content;        // unset: the first child object that has a widget
    float minX = 0, maxX = 0;       // canvas pixels
    float decelerationRate = 0.1f;  // share of the coasting speed left after one second
    float dragThreshold = 10;       // canvas pixels

    Widget* contentWidget() const;
    bool isDragging() const { return dragging_; }
    float velocity() const { return velocity_; }  // canvas pixels per second

private:
    friend class UiSystem;
    bool dragging_ = false;
    float velocity_ = 0;
};

}  // namespace sb
