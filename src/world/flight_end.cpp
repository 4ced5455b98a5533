/*
 * Logs the end of a flight, then starts the matching exit routine on the runner itself, so the
 * caller needs no routine of its own.
 */
#include "world/flight_end.h"

#include "platform/log.h"
#include "runner/Playermuving.h"

namespace sb {

void StartFlightEnd(Playermuving& runner) {
    LogDetail("runner passed the jetpack trail's end: the flight ends");
    runner.StartRoutine(runner.exitdelaydestroiitem());
}

void StartLongFlightEnd(Playermuving& runner) {
    LogDetail("runner passed the long trail's end: the long flight ends");
    runner.StartRoutine(runner.exitdelaydestroiitemlong());
}

}  // namespace sb
