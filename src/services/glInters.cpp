/*
 * Forwards the scene's start and its ad request to the shared ad functions.
 */
#include "services/glInters.h"

#include "services/ads.h"

namespace sb {

void glInters::Start() { AdInitialise(engine()); }

void glInters::Cinters() { AdShowInterstitial(engine()); }

}  // namespace sb
