/*
 * Moves children 1 onward out along their local offsets at a steady rate, odd and even ones
 * tumbling opposite ways.
 */
#include "world/DebrisSpread.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sb {

void DebrisSpread::Update() {
    const float dt = engine().time().deltaTime();
    Transform& t = transform();
    for (size_t i = 1; i < t.childCount(); ++i) {
        Transform& piece = t.GetChild(i);
        const Vec3 p = piece.localPosition();
        const float length = p.Length();
        // Dividing by the length gives a unit direction; a piece at the centre has none and only
        // turns.
        if (length > 0.001f) piece.SetLocalPosition(p + p * (speed * dt / length));
        const float turn = tumble * dt * (i % 2 ? 1.0f : -1.0f);
        piece.Rotate({turn, turn * 0.6f, turn * 0.3f});
    }
}

}  // namespace sb
