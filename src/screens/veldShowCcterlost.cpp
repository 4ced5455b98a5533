/*
 * Passes this component's enabling and disabling on to the screen controller, and does nothing
 * while no controller is set.
 */
#include "screens/veldShowCcterlost.h"

#include "screens/UImanager.h"

namespace sb {

void veldShowCcterlost::OnEnable() {
    if (UImanager* ui = UImanager::uimanager.get()) ui->ShowCharacterLost(true);
}

void veldShowCcterlost::OnDisable() {
    if (UImanager* ui = UImanager::uimanager.get()) ui->ShowCharacterLost(false);
}

}  // namespace sb
