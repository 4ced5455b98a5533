#include "services/veldfb.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace sb {

void veldfb::Awake() {
    Store* store = engine().store();
    if (store && !store->HasKey(kAlowGetCoinKey)) {
        store->SetInt(kAlowGetCoinKey, 0);
        store->SaveInBackground();
    }
}

void veldfb::OnDisable() {
    // A scene being torn down takes the notice and the buttons with it.
    if (isBeingRemoved() || gameObject().isBeingRemoved()) return;
    amin->SetEnabled(false);
    // Just above the top of the screen, in whole pixels.
    int h = engine().screen().height;
    // Integer division: a height of 1080 gives 1080 + 108 = 1188.
    float target = float(h + h / 10);
    GameObject& group = *showbtnss;
    if (Widget* w = group.GetComponent<Widget>()) {
        UiRect r = w->ScreenRect();
        Canvas* canvas = w->canvas();
        float scale = canvas ? canvas->scaleFactor() : 1.0f;
        // The bracket is the distance from the pivot's present screen height to the target.
        // Dividing by the canvas scale turns pixels into canvas units: 300 pixels at scale 2 move
        // the widget by 150.
        w->anchoredPosition.y += (target - (r.y + w->pivot.y * r.h)) / scale;
    } else {
        Vec3 p = group.transform().position();
        group.transform().SetPosition({p.x, target, p.z});
    }
}

void veldfb::longin() { StartRoutine(checkInternetConnection()); }

void veldfb::GetCoinInADS_Logto_Facebook(int /*value*/) { StartRoutine(checkInternetlogfb()); }

// The sign-in check asks the empty address, which is never sent anywhere: it always
// comes back offline.
Routine veldfb::checkInternetConnection() {
    asking_.clear();
    co_await StartRoutine(WaitForAnswer());
    if (probeState == ProbeState::Offline) {
        StartRoutine(NoConnectionNotice());
    } else {
        ShowOnline();
    }
}

// Online changes nothing and grants nothing.
Routine veldfb::checkInternetlogfb() {
    Services* s = engine().services();
    asking_ = s ? s->settings.probeUrl : std::string();
    co_await StartRoutine(WaitForAnswer());
    if (probeState == ProbeState::Offline) StartRoutine(NoConnectionNotice());
}

Routine veldfb::WaitForAnswer() {
    Services* s = engine().services();
    // The probe lives in this routine's frame, so its destructor releases the request when that
    // frame goes.
    ConnectivityProbe probe(s ? s->web.get() : nullptr, asking_);
    probeState = probe.state();
    // Polls once a frame. Check runs before the limit is tested, so with a limit of 3 there would
    // be four checks across three frames before giving up, and an answer found by the last check
    // still counts.
    for (int checks = 0; probe.Check() == ProbeState::Waiting; ++checks) {
        if (checks >= kMaxProbeChecks) {
            probe.GiveUp();
            break;
        }
        co_await NextFrame();
    }
    probeState = probe.state();
}

// By its waits, "open" is raised 2 seconds in (0.5 + 1.5) and lowered 1.5 seconds later.
Routine veldfb::NoConnectionNotice() {
    amin->Play("open");
    co_await Wait(0.5f);
    amin->SetEnabled(true);
    co_await Wait(1.5f);
    amin->SetBool("open", true);
    co_await Wait(1.5f);
    amin->SetBool("open", false);
    amin->StopPlayback();
    amin->SetEnabled(false);
}

void veldfb::ShowOnline() {
    if (Image* image = PanelOnline->GetComponent<Image>()) image->SetEnabled(true);
    if (Image* image = cldt->GetComponent<Image>()) image->SetEnabled(true);
    imglog->SetEnabled(false);
    PanelOnline->SetActive(true);
}

}  // namespace sb
