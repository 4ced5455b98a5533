#pragma once
// The runner's side of a jetpack flight's end, told when the runner has passed the end marker of
// the flight's coin trail. The flight itself belongs to the runner's power-ups; until they exist
// these only note the moment in the debug log.
namespace sb {

class Playermuving;

void StartFlightEnd(Playermuving& runner);      // the jetpack trail's marker "coinend"
void StartLongFlightEnd(Playermuving& runner);  // the long trail's marker "coinendtem2"

}  // namespace sb
