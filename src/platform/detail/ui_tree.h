#pragma once
// Walking widget trees in drawing order, shared by drawing and hit testing.
#include <functional>
#include <vector>

#include "platform/render_frame.h"

namespace sb {
class Canvas;
class GameObject;
class Widget;

namespace detail {

// The widget that places `go`'s children (its first), or null.
Widget* PlacementWidget(const GameObject& go);

// Visits every shown widget of `canvas` (active object, enabled component) in drawing
// order with its rect in canvas pixels. Canvases further down are left to their own walk.
void WalkCanvas(const Canvas& canvas, const std::function<void(Widget&, const UiRect&)>& visit);

// Sorts canvases by sortOrder, then by where they stand in the hierarchy.
void SortCanvases(std::vector<Canvas*>& canvases);

}  // namespace detail
}  // namespace sb
