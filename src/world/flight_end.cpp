#include "world/flight_end.h"

#include "platform/log.h"
#include "runner/Playermuving.h"

namespace sb {

void StartFlightEnd(Playermuving&) { LogLine("runner passed the jetpack trail's end: the flight ends"); }

void StartLongFlightEnd(Playermuving&) { LogLine("runner passed the long trail's end: the long flight ends"); }

}  // namespace sb
