#pragma once
// What a frame shows through its camera, told the same way on every port: a window's
// renderer and the headless run cull by the one view volume (frustum, layer distances).
#include "platform/mesh.h"
#include "platform/render_frame.h"

namespace sb {

struct FrameVisibility {
    int meshesDrawn = 0;   // items inside the view volume
    int meshesCulled = 0;  // items left out by it
    int drawCalls = 0;     // the fewest mesh draws a renderer batches them into: one a mesh
                           // (mirrored and translucent apart), one a skinned figure. A window
                           // draws a big mesh's copies apart when they show different pieces
                           // of it, so it may count a few more.
};

class Engine;

// Items whose mesh id is not in `meshes` count as neither drawn nor culled.
FrameVisibility MeasureVisibility(const RenderFrame& frame, const MeshLibrary& meshes, float aspect);
// The frame the engine would hand a port now, on its screen.
FrameVisibility MeasureVisibility(Engine& engine);

}  // namespace sb
