/*
 * Places panels in LateUpdate, after the frame's Update calls: with top 100, step 30 and the
 * second of three hidden, the others sit at 100 and 70.
 */
#include "screens/TimerBarStack.h"

#include "platform/game_object.h"
#include "platform/ui.h"

namespace sb {

void TimerBarStack::LateUpdate() {
    float y = top;
    for (const Ref<GameObject>& panel : panels) {
        GameObject* p = panel.get();
        if (!p || !p->activeSelf()) continue;
        if (Widget* w = p->GetComponent<Panel>()) w->anchoredPosition.y = y;
        y -= step;
    }
}

}  // namespace sb
