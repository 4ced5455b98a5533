// Animator parameters by name, and the pose they call for.
#include "art/poses.h"

namespace sb {

// Set and Get both search this table, so a new flag needs an entry here as well as a higher
// kAnimParamCount. Raising the count alone still compiles and leaves a last entry with an empty
// name and a null member.
const std::array<AnimParamField, kAnimParamCount>& AnimParamFields() {
    static constexpr std::array<AnimParamField, kAnimParamCount> kFields = {{
        {"play", &AnimParams::play},
        {"again", &AnimParams::again},
        {"die", &AnimParams::die},
        {"jump", &AnimParams::jump},
        {"down", &AnimParams::down},
        {"nam", &AnimParams::nam},
        {"downhavevan", &AnimParams::downhavevan},
        {"muvinftoright", &AnimParams::muvinftoright},
        {"muvingtolef", &AnimParams::muvingtolef},
        {"phaitruot", &AnimParams::phaitruot},
        {"traitruot", &AnimParams::traitruot},
        {"cash", &AnimParams::cash},
        {"cut", &AnimParams::cut},
        {"touchship", &AnimParams::touchship},
        {"rungiay", &AnimParams::rungiay},
        {"van", &AnimParams::van},
        {"bay", &AnimParams::bay},
        {"flylong", &AnimParams::flylong},
    }};
    return kFields;
}

bool AnimParams::Set(std::string_view name, bool value) {
    for (const AnimParamField& f : AnimParamFields())
        if (f.name == name) {
            this->*f.member = value;
            return true;
        }
    return false;
}

// An empty result means the name is unknown, which a plain false could not tell from a flag that
// is off.
std::optional<bool> AnimParams::Get(std::string_view name) const {
    for (const AnimParamField& f : AnimParamFields())
        if (f.name == name) return this->*f.member;
    return std::nullopt;
}

PoseKind SelectPose(const AnimParams& p) {
    // The again flag stands in for play here and cancels die on the next line, so again with die
    // and no play still reaches the running poses.
    if (!p.play && !p.again) return PoseKind::Idle;
    if (p.die && !p.again) return PoseKind::Death;
    if (p.cash) return PoseKind::Caught;
    if (p.flylong) return PoseKind::LongJetpack;
    if (p.bay) return PoseKind::Jetpack;
    const bool board = p.van || p.downhavevan;
    // downhavevan is enough by itself, while nam needs the board, which at this point comes from
    // van.
    if (p.downhavevan || (board && p.nam)) return PoseKind::HoverboardRoll;
    if (p.nam) return PoseKind::Roll;
    if (p.jump) return PoseKind::Jump;
    if (p.touchship) return PoseKind::Stumble;
    // Both sides at once cancel out.
    const bool boardRight = p.phaitruot && !p.traitruot, boardLeft = p.traitruot && !p.phaitruot;
    const bool right = p.muvinftoright && !p.muvingtolef, left = p.muvingtolef && !p.muvinftoright;
    // The board's own lean flags win over the lane flags: phaitruot with muvingtolef on a board
    // leans right.
    if (boardRight || (board && right)) return PoseKind::HoverboardLeanRight;
    if (boardLeft || (board && left)) return PoseKind::HoverboardLeanLeft;
    if (right) return PoseKind::LeanRight;
    if (left) return PoseKind::LeanLeft;
    if (board) return PoseKind::Hoverboard;
    if (p.rungiay) return PoseKind::SneakerRun;
    return PoseKind::Run;
}

// ChaserShout counts as chasing because the result comes back as shown on a later call; without it
// he would shout for one call and then drop to Idle.
PoseKind SelectChaserPose(const AnimParams& p, PoseKind shown) {
    if (p.cut) return PoseKind::ChaserCatch;
    if (!p.play) {
        const bool chasing = shown == PoseKind::ChaserRun || shown == PoseKind::ChaserJump || shown == PoseKind::ChaserShout;
        return chasing ? PoseKind::ChaserShout : PoseKind::Idle;
    }
    if (p.jump) return PoseKind::ChaserJump;
    return PoseKind::ChaserRun;
}

}  // namespace sb
