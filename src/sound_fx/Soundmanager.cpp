#include "sound_fx/Soundmanager.h"

#include "economy/managerdata.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "platform/engine.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "sound_fx/BollEffcts.h"
#include "sound_fx/coin_pitch.h"
#include "sound_fx/music_follow.h"

namespace sb {

namespace {

Ref<GameObject> Child(GameObject& self, const char* name) { return self.FindChild(name); }

AudioSource& SourceOf(const Ref<GameObject>& slot) {
    AudioSource* s = slot->GetComponent<AudioSource>();
    // Going through a Ref lets Checked meet a missing AudioSource before a reference is formed
    // from the pointer.
    return Ref<AudioSource>(s).Checked();
}

bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

// The music picks up where it was paused rather than starting over; a loop already playing
// goes on as it is. Its two layers start together, so they stay in step.
void Soundmanager::StartMusic() {
    AudioSource& bed = SourceOf(backgrod);
    AudioSource& run = SourceOf(backgrodrun);
    bed.UnPause();
    run.UnPause();
    if (!bed.isPlaying() || !run.isPlaying()) {
        bed.Play();
        run.Play();
    }
    started_ = true;
}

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
    backgrodrun = Child(self, "backgroudrun");
    runover = Child(self, "runover");
    SourceOf(backgrod).Pause();
    SourceOf(backgrodrun).Pause();
    // Silent until it starts, then faded in: its first sample never steps out of silence.
    SourceOf(backgrod).SetVolume(0);
    SourceOf(backgrodrun).SetVolume(0);
}

// The music's gains follow the screen in front, in real time (a pause freezes game time).
void Soundmanager::Update() {
    const float dt = engine().time().unscaledDeltaTime;
    const UImanager* ui = UImanager::uimanager.get();
    const bool offer = ui && Shown(ui->panelseleckey);
    const bool results = ui && (Shown(ui->panellost) || Shown(ui->opennewHideSocore));
    const bool inRun = ui && Shown(ui->panelcoin) && !results;
    if (Playermuving::isplay) stingDue_ = true;
    // A new best has its own fanfare; the sting is for the other endings.
    if (results && stingDue_) {
        stingDue_ = false;
        if (!SourceOf(newhighscore).isPlaying()) PlayRunOver();
    }
    if (started_) fade_ = Glide(fade_, 1, dt, kMusicFadeInSeconds);
    runLayer_ = Glide(runLayer_, inRun ? 1.0f : 0.0f, dt, kRunLayerSeconds);
    duck_ = Glide(duck_, offer || results ? kDuckedGain : 1.0f, dt, kDuckSeconds);
    ApplyMusicGains();
}

void Soundmanager::SetPlayersMusicVolume(float level) {
    playersMusic_ = level;
    ApplyMusicGains();
}

void Soundmanager::SetPlayersEffectsVolume(float level) {
    playersEffects_ = level;
    if (BollEffcts* ball = BollEffcts::instance.get()) ball->FollowEffectsVolume();
}

void Soundmanager::ApplyMusicGains() {
    const float gain = fade_ * duck_ * playersMusic_;
    SourceOf(backgrod).SetVolume(musicVolume * gain);
    SourceOf(backgrodrun).SetVolume(runMusicVolume * gain * runLayer_);
}

bool Soundmanager::SoundOn() const { return managerdata::manager->getsetting() == 1; }

void Soundmanager::PlayIfOn(const Ref<GameObject>& slot) {
    if (SoundOn()) SourceOf(slot).Play();
}

void Soundmanager::PlayBackgroudSound() {
    int setting = managerdata::manager->getsetting();
    if (setting == 1) StartMusic();
    else if (setting == 0) Pause();
}

void Soundmanager::Continued() {
    if (SoundOn()) StartMusic();
}

void Soundmanager::Pause() {
    SourceOf(backgrod).Pause();
    SourceOf(backgrodrun).Pause();
}

void Soundmanager::PlayPoliceSound() { PlayIfOn(police); }
void Soundmanager::PlaySwipe() { PlayIfOn(slide); }
void Soundmanager::PlayOnCoin() { SourceOf(coin).Play(); }

void Soundmanager::PlayCoinSound() {
    // With sound off the pitch does not advance, so the sequence later goes on from the same
    // value.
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
void Soundmanager::PlayRunOver() { PlayIfOn(runover); }

}  // namespace sb
