#pragma once
// The runner's side of a jetpack flight's end, told when the runner has collected or passed the
// end marker of the flight's coin trail.
namespace sb {

class Playermuving;

void StartFlightEnd(Playermuving& runner);      // the jetpack trail's marker "coinend"
void StartLongFlightEnd(Playermuving& runner);  // the long trail's marker "coinendtem2"

}  // namespace sb
