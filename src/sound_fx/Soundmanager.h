#pragma once
// The game's sound effects and music. Each sound is an AudioSource on a child object of
// the manager, found by name when the manager first becomes active; every play first asks
// the saved sound setting and stays silent while it is off. The music follows the game:
// the menu's bed alone, a run's drums over it, both under the revive offer and the results.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class AudioSource;
class GameObject;

class Soundmanager : public Behaviour {
public:
    inline static Ref<Soundmanager> soundmanager;
    inline static float pitchsound = 0.75f;  // pitch of the next coin sound
    inline static Ref<GameObject> xe;        // engine start

    Ref<GameObject> backgrod, police, slide, coin, rung, Getitem, UIclick, PlayAgian, newhighscore, itemmax;
    Ref<GameObject> denied;        // a purchase the coins do not cover
    Ref<GameObject> backgrodrun;   // the run's layer of the music, in step with backgrod
    Ref<GameObject> runover;       // the sting as a run's results come up
    float musicVolume = 1, runMusicVolume = 1;  // the layers' full volumes (scene data)

    void Start() override;
    void Update() override;
    // The player's music volume, 0 to 1, over the fade and the ducking; heard at once.
    void SetPlayersMusicVolume(float level);
    // The player's effects volume, 0 to 1, for the sounds that ride on objects of their own
    // (the burst's hum, the gauge's coin chimes): they scale their volume by it as they play.
    // A change under the pause reaches a burst's hum at once.
    void SetPlayersEffectsVolume(float level);
    static float PlayersEffectsVolume() { return soundmanager ? soundmanager->playersEffects_ : 1.0f; }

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
    void PlayRunOver();

private:
    bool SoundOn() const;
    void PlayIfOn(const Ref<GameObject>& slot);
    void StartMusic();

    void ApplyMusicGains();

    float playersMusic_ = 1; // the settings' music volume, 0 to 1
    float playersEffects_ = 1;
    float fade_ = 0;         // the music's fade-in from its first start, 0 to 1
    float runLayer_ = 0;     // how far the run's layer is in, 0 to 1
    float duck_ = 1;         // the music's gain under the panels
    bool started_ = false;   // the music has started in this scene
    bool stingDue_ = false;  // a run has been played since the last sting
};

}  // namespace sb
