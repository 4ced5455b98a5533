/*
 * Deactivates one of the two intro objects per call; both references must be set.
 */
#include "screens/veldmapitro.h"

#include "platform/game_object.h"

namespace sb {

void veldmapitro::Muvingship() { CSSidie->SetActive(false); }

void veldmapitro::HidemapItro() { mapitroativer->SetActive(false); }

}  // namespace sb
