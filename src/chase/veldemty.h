#pragma once
// The chaser: a guard who runs behind the runner, closes in after a stumble, falls back after a
// while and catches the runner at a second stumble or a crash. The runner, the run start and
// the camera rig tell him what to do; his own routines only move the follow gap.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;

class veldemty : public Behaviour {
public:
    inline static Ref<veldemty> emtyplayer;
    inline static bool isactac = false;     // closing in at the start of a run
    inline static int die = 0;              // strikes: 1 while close behind, 0 once fallen back; 2 is a catch
    inline static bool alowcallhere = false;  // a new strike may be counted

    Ref<Animator> amin;           // "play", "cut", "jump"
    Ref<GameObject> con;          // the visible body, "pCylinder17"
    Ref<GameObject> playertaget;  // the runner

    void Start() override;
    void Update() override;

    Routine intheplay();          // approach at the start of a run
    Routine animationrunplay();   // chase after a strike: close in, stay, fall back
    void startatact();            // count a strike; the second catches
    Routine alowcalltheactact();  // strike debounce
    void OnanimationCash();       // the catch
    void ResutTranformemty();     // reset for a new run or a revive
    void Agan();                  // drop back behind the runner after a game over
    void exittheactack();         // retreat at a jetpack start

    void jump();
    void ExitJump();
    void OnthePause();
    void OntheResume();

    // For the scene's animation events.
    void actac();
    void actacisfolowplayer();

private:
    void Param(const char* name, bool value);
    void ShowBody(bool shown);
};

}  // namespace sb
