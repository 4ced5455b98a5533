#pragma once
// The sign-in component: the hooks of a social sign-in that signs nobody in, and the
// connectivity checks behind the sign-in buttons, which show a notice when offline.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "services/connectivity_probe.h"

namespace sb {

class Animator;
class Image;
class GameObject;

// The store key of the sign-in reward; nothing in the game ever sets it to 1.
inline constexpr const char* kAlowGetCoinKey = "alowgetcoin";

class veldfb : public Behaviour {
public:
    inline static Ref<veldfb> checkloging;

    Ref<Animator> amin;          // the no-connection notice: state "open", bool "open"
    Ref<Image> imglog;           // the sign-in button image, hidden when online
    Ref<GameObject> PanelOnline; // shown when the sign-in check succeeds
    Ref<GameObject> cldt;        // its second image
    Ref<GameObject> showbtnss;   // button group moved above the screen when disabled

    // How the last check went, for tests and automation.
    ProbeState probeState = ProbeState::Offline;

    void Awake() override;
    void Start() override { checkloging = this; }
    void OnDisable() override;

    void longin();
    void GetCoinInADS_Logto_Facebook(int value);

    // Hooks of the sign-in that is not there: they do nothing.
    void checkLogin() {}
    void isloging() {}
    void GetAvatarInpLAY() {}
    void share() {}
    void Share() {}
    void moichoi() {}
    void iven() {}
    void OnSignInReady() {}       // the sign-in package's initialisation callback
    void OnGameShown(bool) {}     // its game shown / hidden callback
    bool WhatIsLoggerIn() const { return false; }
    void Setscore(int) {}

    // Frames a check waits for its answer before counting as offline.
    static constexpr int kMaxProbeChecks = 1800;

private:
    Routine checkInternetConnection();
    Routine checkInternetlogfb();
    // Asks asking_ (a member: routines here take no arguments) and sets probeState.
    Routine WaitForAnswer();
    Routine NoConnectionNotice();
    void ShowOnline();

    std::string asking_;
};

}  // namespace sb
