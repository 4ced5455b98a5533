#pragma once
// What one frame of the GL renderer sent to the GPU, for measurements and screenshots.
#include <cstdint>

namespace sb {

// What the last Render call sent to the GPU.
struct RenderStats {
    int drawCalls = 0;      // every draw: mesh groups, shadows, sky, user interface
    int meshDrawCalls = 0;  // instanced draws of meshes: one a mesh whose copies show the same pieces
                            // (mirrored, translucent and lit-per-corner apart), one a skinned figure
    int instances = 0;      // mesh items drawn, once a draw
    int culled = 0;         // items (or pieces of big meshes) left out by the frustum or their layer's cull distance
    int64_t triangles = 0;  // of the meshes drawn
    int64_t vertices = 0;   // in the vertex buffers of the meshes drawn, per instance: at most what gets shaded
    int slices = 0;         // slices of the meshes handed over before the frame's end (software rasterisers)
};

}  // namespace sb
