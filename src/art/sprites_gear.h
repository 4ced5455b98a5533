#pragma once
// Icons of what the shop sells to wear: the three boards and the head start (internal).
#include "art/sprite_canvas.h"

namespace sb::art {

// Each board as it rides under the runner: deck colour, markings and the glow of its pads.
void DrawClassicBoard(Canvas& c);
void DrawBlazeBoard(Canvas& c);
void DrawSharkBoard(Canvas& c);
// A rocket taking off at a slant, with speed lines: a flight bought ahead of the run.
void DrawHeadStart(Canvas& c);

}  // namespace sb::art
