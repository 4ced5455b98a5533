#include "screens/UImanager.h"

namespace sb {

namespace {
// A wait of the old sign-in flow, kept for the scene controls bound to it.
Routine WaitForLogin() { co_await Wait(1.0f); }
}  // namespace

void UImanager::DelayForLogin() { StartRoutine(WaitForLogin()); }

}  // namespace sb
