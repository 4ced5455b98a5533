#include "platform/frame_visibility.h"

#include <cstdint>
#include <unordered_set>

#include "platform/engine.h"
#include "platform/port.h"
#include "platform/view_volume.h"

namespace sb {

FrameVisibility MeasureVisibility(const RenderFrame& frame, const MeshLibrary& meshes, float aspect) {
    FrameVisibility v;
    const CullVolume volume = MakeCullVolume(frame.camera, aspect);
    std::unordered_set<uint64_t> groups;
    for (const DrawItem& item : frame.items) {
        if (item.mesh >= meshes.Count()) continue;
        if (!IsItemVisible(volume, item, meshes.Get(item.mesh))) {
            ++v.meshesCulled;
            continue;
        }
        ++v.meshesDrawn;
        if (item.boneCount > 0) {
            ++v.drawCalls;
            continue;
        }
        const uint64_t mirrored = IsMirrored(item.world) ? 1 : 0;
        const uint64_t translucent = item.tint.a < 0.999f ? 2 : 0;
        groups.insert(uint64_t(item.mesh) << 2 | mirrored | translucent);
    }
    v.drawCalls += int(groups.size());
    return v;
}

FrameVisibility MeasureVisibility(Engine& engine) {
    RenderFrame frame;
    BuildRenderFrame(engine, frame);
    const ScreenSize& s = engine.screen();
    return MeasureVisibility(frame, engine.meshes(), s.height > 0 ? float(s.width) / float(s.height) : 1.0f);
}

}  // namespace sb
