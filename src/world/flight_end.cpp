#include "world/flight_end.h"

#include "runner/Playermuving.h"

namespace sb {

void StartFlightEnd(Playermuving& runner) { runner.StartRoutine(runner.exitdelaydestroiitem()); }

void StartLongFlightEnd(Playermuving& runner) { runner.StartRoutine(runner.exitdelaydestroiitemlong()); }

}  // namespace sb
