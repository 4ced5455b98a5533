/*
 * Each frame shifts z by minus deltaTime, one unit per second of game time, until within one unit
 * of getnewPosition; backtotranform steps 0.6 back.
 */
#include "screens/NewHighscore.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sb {

void NewHighscore::Update() {
    if (!getnewPosition) return;
    const Vec3 gap = transform().position() - getnewPosition->transform().position();
    if (gap.Length() > 1) transform().Translate({0, 0, -engine().time().deltaTime()});
}

void NewHighscore::backtotranform() { transform().Translate({0, 0, 0.6f}); }

}  // namespace sb
