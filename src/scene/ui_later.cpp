// The panels whose flows came after the first screens, in the order they stack.
#include "scene/ui_parts.h"

namespace sb {

void BuildLaterPanels(UiBuild& b) {
    BuildGameOverPanels(b);
    // The shop first: a box bought there opens over it (the box panel is built after these).
    BuildShopPanels(b);
    BuildCharacterShop(b);
}

}  // namespace sb
