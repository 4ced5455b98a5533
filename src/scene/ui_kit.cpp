/*
 * Builds single interface widgets: each function creates a named object under the given parent,
 * adds one component, sets its look and returns a reference for the caller to store or wire up.
 * Layer stretches its panel over the parent, while the others take a Place and go through Placed.
 * Layer and Card return the object, the rest return the component. No state is kept between calls.
 */
#include "scene/ui_kit.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sb::ui {

namespace {

// Both anchors get the same point, so the widget keeps its pixel size when the parent changes
// shape and only its position follows.
template <class W>
W& Placed(GameObject& go, const Place& p) {
    W& w = go.AddComponent<W>();
    w.anchorMin = w.anchorMax = p.anchor;
    w.anchoredPosition = p.position;
    w.size = p.size;
    w.pivot = p.pivot;
    return w;
}

}  // namespace

GameObject& Layer(Scene& s, Transform& parent, const std::string& name, Color color, bool shown) {
    GameObject& go = s.CreateObject(name, &parent);
    Panel& panel = go.AddComponent<Panel>();
    panel.Stretch();
    panel.color = color;
    go.SetActive(shown);
    return go;
}

GameObject& Card(Scene& s, Transform& parent, const std::string& name, const Place& p, Color color, float radius) {
    GameObject& go = s.CreateObject(name, &parent);
    Panel& panel = Placed<Panel>(go, p);
    panel.color = color;
    panel.cornerRadius = radius;
    return go;
}

Text& Label(Scene& s, Transform& parent, const std::string& name, const std::string& text, const Place& p,
            float fontSize, Color color, TextAlign align) {
    GameObject& go = s.CreateObject(name, &parent);
    Text& t = Placed<Text>(go, p);
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    return t;
}

Button& TextButton(Scene& s, Transform& parent, const std::string& name, const std::string& label, const Place& p,
                   Color tint, float fontSize, std::function<void()> op) {
    GameObject& go = s.CreateObject(name, &parent);
    Button& b = Placed<Button>(go, p);
    b.normalTint = tint;
    // Pressed colour is 80% of the tint with alpha forced to 1, so a translucent button such as
    // one in kInkSoft also turns opaque while held.
    b.pressedTint = Color(tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1);
    b.cornerRadius = p.size.y * 0.3f;
    // An empty `op` adds no listener, since calling an empty std::function would throw.
    if (op) b.AddListener(std::move(op));
    if (!label.empty()) {
        Text& t = Label(s, go.transform(), name + " label", label, {{0.5f, 0.5f}, {0, 0}, p.size}, fontSize);
        t.bold = true;
    }
    return b;
}

Image& Icon(Scene& s, Transform& parent, const std::string& name, const std::string& sprite, const Place& p,
            Color color) {
    GameObject& go = s.CreateObject(name, &parent);
    Image& img = Placed<Image>(go, p);
    img.sprite = s.engine().sprites().Find(sprite);
    img.color = color;
    return img;
}

Slider& Bar(Scene& s, Transform& parent, const std::string& name, const Place& p, float maxValue, Color fill) {
    GameObject& go = s.CreateObject(name, &parent);
    Slider& bar = Placed<Slider>(go, p);
    bar.maxValue = maxValue;
    bar.fillColor = fill;
    bar.trackColor = Color(0, 0, 0, 0.4f);
    // Half the height gives fully round ends, for example 9 px on an 18 px bar.
    bar.cornerRadius = p.size.y * 0.5f;
    return bar;
}

}  // namespace sb::ui
