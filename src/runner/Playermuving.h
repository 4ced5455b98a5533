#pragma once
// The runner the player steers: forward motion and score, lane changes, jump and roll,
// the speed rules, the poses outside a run, pause and resume; its contacts with obstacles,
// markers and pickups, the stumble, the crash and the catch. Forward motion moves the
// object directly; sideways and vertical motion go through the rigid body's velocity.
//
// The names keep the game's own convention, in which left and right are swapped against
// the screen: Muvingleft moves toward +x (a right swipe), Muvingright toward -x.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;

class Playermuving : public Behaviour {
public:
    inline static Ref<Playermuving> player;
    // The run state. The game writes it only through the transitions below, so every change of
    // it goes through the rules the tests hold; tests and scripts set it directly to stage a case.
    inline static bool isplay = false;     // a run is live
    inline static float speedmuving = 15;  // forward speed, units per second of game time

    Ref<Rigidbody> rb;
    Ref<GameObject> head;
    Ref<GameObject> checkdie;
    Ref<GameObject> playermodol;  // the selected character's model
    Ref<Animator> animationPlayer;
    std::vector<Ref<GameObject>> Allplayer;  // "nvchinh", "nvgirl", "nvgau"
    float poinstart = 0;                     // x where the current lane change started
    float mainvectory = 20;                  // sideways speed of a lane change
    float lastvectoryx = 0;                  // sideways velocity of the last lane change
    int stylemuving = 0;                     // 1 toward +x, 0 toward -x
    bool alowjupm = false;
    bool delayleftright = false;             // after a flight: no outward change from an outer lane
    bool touchtheship = false;               // a side hit ended the current lane change
    bool allowcall = false;                  // a jetpack pickup is accepted
    bool alowcallvan = true;                 // a hoverboard crash may be handled
    Vec3 posisonanimation;
    Vec3 rotationanimation;                  // Euler degrees of the model in the menu and run poses
    float timeagainanimation = 0;            // idle seconds in the menu
    Vec3 menuspot{-1.25f, 0, -7};            // where the model stands in the menu (scene data)
    Vec3 gocquay;                            // runner rotation when the hoverboard started
    float tranformlimzcheckjump = 0;         // base height of the sneakers jump stop (scene value)
    float savethetranformcheckformuvingvoin = 0;  // z the score is counted from
    Ref<GameObject> baycao, baycaodai, baycaodai1, baycaodai2;
    Ref<GameObject> van, vangau, vangirl;  // board holders of the three characters
    Ref<GameObject> downvan;               // board shown during a roll on the board
    Ref<GameObject> vantranform, vantranformgau, vantranformgirl, vantranformdown;
    std::vector<Ref<GameObject>> vantranformlist, vantranformlistgau, vantranformlistgirl, vantranformdownlist;
    Ref<GameObject> giayleft, giayrigh;
    Ref<GameObject> tagettranformgiayleft, tagettranformgiayright;
    Ref<GameObject> tagettranformgiayleftgirl, tagettranformgiayrightgirl;
    Ref<GameObject> tagettranformgiayleftgau, tagettranformgiayrightgau;
    Ref<GameObject> Rightcheck, LeftCheck;
    Ref<GameObject> magnet, magnet1, magnet2;
    Ref<GameObject> itemeffct;
    Ref<GameObject> biinhxit1, biinhxit2;

    // ---- run state transitions ----
    static void StartRun();        // the run goes live at the slow start speed
    static void EndRun();          // crash, catch, results and menu
    static void PushBackStarts();  // the run holds while the obstacles ahead are moved away
    static void PushBackEnds();    // and goes on after (a revive, a board crash, a burst's end)
    static void NewRun();          // from the results: live again at a fresh run's speed
    static void StartRampStep();   // one step of the camera rig's start ramp
    static void PaceStep();        // the score passed the next pace threshold
    static void BurstStarts();
    static void BurstEnds();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnCollisionStay(const Collision& c) override;
    void OnCollisionExit(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Lanes (timed routines; start them on this component).
    Routine Muvingleft();
    Routine Muvingright();
    Routine backtotruposison();
    Routine jumptoleftorright(std::string style);

    void Jump();
    Routine Muvingdow();
    void runamin();
    void jupamin();

    void Getscore(float value);
    // Puts the runner elsewhere along the track without scoring the move: the push-backs carry
    // it to an empty stretch, and its run's score goes on from where it stood.
    void CarryTo(Vec3 p);
    GameObject* GetojectPlayer() const;
    void setTranformitem();
    void loaddatavan();

    // Poses outside the run.
    void intheplaysceenmain();
    void muvingtomodelonthestart();
    void playagainanimation();
    void OpenMenu3D();
    void loadinganimation();

    void PauseGame();
    void ExitPause();

    // Crash, catch and the way back into a run.
    void enterthedie();
    void Enterdieinfart();
    Routine DelaytoFixAnimation();
    Routine OntheCasth();
    void Inthecatch();
    void OurtCut();
    void backtodie();
    void playnowthehere();
    Routine playagain(int vlalue);
    void clicontheplayagainseleckey();
    // For the animations' events.
    void gamelost();
    void fixanimation();
    void Chết_Rồi();

    // Power-ups: the looks, the flights and their ends, the board, the end of one power-up.
    void SetVan(bool value);
    void SetFLyLong(bool style);
    void ExitAllItem();
    Routine EffectWenHavaeItem();
    void GetGiay();
    void GetIkmagnet();
    Routine delaydestroiitem();
    Routine exitdelaydestroiitem();
    Routine delaydestroiitemlong();
    Routine exitdelaydestroiitemlong();
    Routine delayfordestroiitemmain();
    void setalowvan();
    Routine checkhaveitemvan();
    void stopanimationitem(const std::string& nameitemanimation, const std::string& nameitem);

private:
    void StartStep();
    void LiveStep();
    void IdleStep();
    Routine LaneChange(int side);
    Routine CheckStop();
    Routine FixJump();
    Routine delayforjumpdow();
    Routine delayFixposition();
    // Contacts.
    void ObstacleContact(GameObject& other);
    void SideHit();
    void LetChaserStrike();
    Routine backlastpositionright();
    Routine backlastpositionleft();
    Routine BounceBack(int side);
    Routine delayanimationwentouchtheship();
    void SetCameraHeight(float value);
    void StopTheRun();
    void DeathPose();
    void PickUpCoin(GameObject& coin);
    void PickUpKey(GameObject& key);
    void PickUpPowerUp(GameObject& item);
    void PickUpJetpack(GameObject& item);
    void PickUpLongJetpack(GameObject& item);
    void PickUpBoard(GameObject& item);
    void PickupLook();
    void ShowSneakers(bool shown);
    void SetColliders(bool capsule, bool head);
    // Both flights take the board off without the crash, and the long one the sneakers too.
    void BoardOffForFlight();
    void ModelAngles(Vec3 euler);
    void RaiseModel(float dy);
    void FitSneakers(const std::string& character);
    void SetCapsule(bool small);
    // Animator parameters; a runner without a model keeps running without poses.
    void Param(const char* name, bool value);
    void SetGravity(Vec3 g);
    Vec3 Position() const;
    void SetPosition(Vec3 p);

    // A board picked up while riding is the one the restart puts on: it takes no second board.
    bool boardpaid_ = false;
    // Counts revives, so a death pose held for the last death lets go once the runner is back.
    int revives_ = 0;
};

}  // namespace sb
