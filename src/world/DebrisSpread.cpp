#include "world/DebrisSpread.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "world/spin_step.h"

namespace sb {

void DebrisSpread::Update() {
    const float dt = engine().time().deltaTime();
    Transform& t = transform();
    // Pieces tumble one way or the other by turn: two rotations a frame serve them all.
    const float turn = tumble * dt;
    const Quat steps[2] = {Quat::Euler(-turn, -turn * 0.6f, -turn * 0.3f), Quat::Euler(turn, turn * 0.6f, turn * 0.3f)};
    for (size_t i = 1; i < t.childCount(); ++i) {
        Transform& piece = t.GetChild(i);
        const Vec3 p = piece.localPosition();
        const float length = p.Length();
        if (length > 0.001f) piece.SetLocalPosition(p + p * (speed * dt / length));
        TurnBy(piece, steps[i % 2]);
    }
}

}  // namespace sb
