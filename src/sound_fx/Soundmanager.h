#pragma once
// The game's sound effects and music. Each sound is an AudioSource on a child object of
// the manager, found by name when the manager first becomes active; every play first asks
// the saved sound setting and stays silent while it is off.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class Soundmanager : public Behaviour {
public:
    inline static Ref<Soundmanager> soundmanager;
    inline static float pitchsound = 0.75f;  // pitch of the next coin sound
    inline static Ref<GameObject> xe;        // engine start

    Ref<GameObject> backgrod, police, slide, coin, rung, Getitem, UIclick, PlayAgian, newhighscore, itemmax;
    Ref<GameObject> denied;  // a purchase the coins do not cover

    void Start() override;

    void PlayBackgroudSound();
    void Continued();
    void Pause();
    void PlayPoliceSound();
    void PlaySwipe();
    void PlayOnCoin();
    void PlayCoinSound();
    void Playruang();
    void Getitemplay();
    void OpenSoundClic();
    void PlayAgain();
    void PlaynewHighscore();
    void PlayItemMax();
    void PlayXe();
    void PlayDenied();

private:
    bool SoundOn() const;
    void PlayIfOn(const Ref<GameObject>& slot);
};

}  // namespace sb
