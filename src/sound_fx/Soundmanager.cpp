#include "sound_fx/Soundmanager.h"

#include "economy/managerdata.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "sound_fx/coin_pitch.h"

namespace sb {

namespace {

Ref<GameObject> Child(GameObject& self, const char* name) { return self.FindChild(name); }

AudioSource& SourceOf(const Ref<GameObject>& slot) {
    AudioSource* s = slot->GetComponent<AudioSource>();
    return Ref<AudioSource>(s).Checked();
}

// The music picks up where it was paused rather than starting over; a loop already
// playing goes on as it is.
void StartMusic(AudioSource& music) {
    music.UnPause();
    if (!music.isPlaying()) music.Play();
}

}  // namespace

void Soundmanager::Start() {
    soundmanager = this;
    GameObject& self = gameObject();
    backgrod = Child(self, "backgroud");
    police = Child(self, "police");
    slide = Child(self, "slide");
    coin = Child(self, "coin");
    rung = Child(self, "rung");
    Getitem = Child(self, "Getitem");
    UIclick = Child(self, "Uiclick");
    PlayAgian = Child(self, "PlayAgian");
    newhighscore = Child(self, "newhighscore");
    itemmax = Child(self, "maxspeed");
    xe = Child(self, "xe");
    denied = Child(self, "denied");
    SourceOf(backgrod).Pause();
}

bool Soundmanager::SoundOn() const { return managerdata::manager->getsetting() == 1; }

void Soundmanager::PlayIfOn(const Ref<GameObject>& slot) {
    if (SoundOn()) SourceOf(slot).Play();
}

void Soundmanager::PlayBackgroudSound() {
    int setting = managerdata::manager->getsetting();
    if (setting == 1) StartMusic(SourceOf(backgrod));
    else if (setting == 0) SourceOf(backgrod).Pause();
}

void Soundmanager::Continued() {
    if (SoundOn()) StartMusic(SourceOf(backgrod));
}

void Soundmanager::Pause() { SourceOf(backgrod).Pause(); }

void Soundmanager::PlayPoliceSound() { PlayIfOn(police); }
void Soundmanager::PlaySwipe() { PlayIfOn(slide); }
void Soundmanager::PlayOnCoin() { SourceOf(coin).Play(); }

void Soundmanager::PlayCoinSound() {
    if (SoundOn()) pitchsound = NextCoinPitch(pitchsound);
}

void Soundmanager::Playruang() { PlayIfOn(rung); }
void Soundmanager::Getitemplay() { PlayIfOn(Getitem); }
void Soundmanager::OpenSoundClic() { PlayIfOn(UIclick); }
void Soundmanager::PlayAgain() { PlayIfOn(PlayAgian); }
void Soundmanager::PlaynewHighscore() { PlayIfOn(newhighscore); }
void Soundmanager::PlayItemMax() { PlayIfOn(itemmax); }
void Soundmanager::PlayXe() { PlayIfOn(xe); }
void Soundmanager::PlayDenied() { PlayIfOn(denied); }

}  // namespace sb
