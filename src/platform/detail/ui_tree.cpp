#include "platform/detail/ui_tree.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sb::detail {

namespace {

void WalkObject(GameObject& go, const UiRect& parent, const Canvas& root,
                const std::function<void(Widget&, const UiRect&)>& visit) {
    if (!go.activeInHierarchy()) return;
    UiRect forChildren = parent;
    bool placed = false;
    const auto& comps = go.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!comps[i]->isWidget() || comps[i]->isBeingRemoved()) continue;
        auto* w = static_cast<Widget*>(comps[i].get());
        UiRect r = w->RectIn(parent);
        if (!placed) {
            forChildren = r;
            placed = true;
        }
        if (w->isActiveAndEnabled()) visit(*w, r);
    }
    for (Transform* c : go.transform().children()) {
        GameObject& child = c->gameObject();
        if (Canvas* nested = child.GetComponent<Canvas>(); nested && nested != &root) continue;
        WalkObject(child, forChildren, root, visit);
    }
}

// Sibling indices from the scene root down: comparing these orders objects as drawn.
std::vector<size_t> HierarchyPath(const GameObject& go) {
    // Built from the object upwards and then reversed: the second child of the third root gives
    // {2, 1}.
    std::vector<size_t> path;
    const Transform* t = &go.transform();
    for (; t->parent(); t = t->parent()) {
        const auto& sib = t->parent()->children();
        path.push_back(size_t(std::find(sib.begin(), sib.end(), t) - sib.begin()));
    }
    const auto& roots = go.scene().roots();
    path.push_back(size_t(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

Widget* PlacementWidget(const GameObject& go) {
    for (const auto& c : go.components())
        if (c->isWidget() && !c->isBeingRemoved()) return static_cast<Widget*>(c.get());
    return nullptr;
}

void WalkCanvas(const Canvas& canvas, const std::function<void(Widget&, const UiRect&)>& visit) {
    Vec2 s = canvas.size();
    WalkObject(canvas.gameObject(), UiRect{0, 0, s.x, s.y}, canvas, visit);
}

void SortCanvases(std::vector<Canvas*>& canvases) {
    // The paths are computed once per canvas, as building them inside the comparison would repeat
    // the climb many times.
    std::vector<std::pair<Canvas*, std::vector<size_t>>> keyed;
    keyed.reserve(canvases.size());
    for (Canvas* c : canvases) keyed.emplace_back(c, HierarchyPath(c->gameObject()));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->sortOrder != b.first->sortOrder) return a.first->sortOrder < b.first->sortOrder;
        // Vectors compare element by element, so {2} comes before {2, 1}, and that before {3}: a
        // parent is drawn before its descendants.
        return a.second < b.second;
    });
    for (size_t i = 0; i < keyed.size(); ++i) canvases[i] = keyed[i].first;
}

}  // namespace sb::detail
