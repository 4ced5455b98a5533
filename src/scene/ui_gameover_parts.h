#pragma once
// Pieces shared by the game-over screens' builders (internal to src/scene).

namespace sb {

class Scene;
class Transform;
struct UiBuild;

// One portrait per character under `parent`, each named as its character and filling a
// square of `size` canvas pixels; the screens show the selected one.
void BuildPortraits(Scene& s, Transform& parent, float size);
// The new-best banner with its confetti, and the stage with the character that waits for a tap.
void BuildNewBestStage(UiBuild& b);

}  // namespace sb
