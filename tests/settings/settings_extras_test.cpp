#include <gtest/gtest.h>

#include "chase/Camerafolow.h"
#include "economy/Slideraxspeed.h"
#include "platform/audio_source.h"
#include "platform/render_components.h"
#include "platform/vibration.h"
#include "screens/gameover_fixture.h"

namespace sb {
namespace {

class SettingsExtrasGame : public GameOverFixture {
protected:
    void OpenSettings() {
        ASSERT_TRUE(Press("btnsetinginthemain"));
        RunFrames(1);
    }
    std::string TextNamed(const char* name) { return scene().FindAny(name)->GetComponent<Text>()->text; }
    Slider& SliderNamed(const char* name) { return *scene().FindAny(name)->GetComponent<Slider>(); }
    float VolumeOf(const char* sound) { return scene().FindAny(sound)->GetComponent<AudioSource>()->volume(); }
};

TEST_F(SettingsExtrasGame, VolumesApartAreKeptAndHeard) {
    Boot();
    OpenSettings();
    RunSeconds(3);  // the music's fade-in is over
    const float music = VolumeOf("backgroud"), swipe = VolumeOf("slide");
    EXPECT_FLOAT_EQ(SliderNamed("musicvolume").value, 100);
    EXPECT_FLOAT_EQ(SliderNamed("effectsvolume").value, 100);
    struct Case {
        const char* slider;
        float value;
        int music, effects;
    };
    const Case cases[] = {{"musicvolume", 40, 40, 100}, {"effectsvolume", 0, 40, 0}, {"musicvolume", 100, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        Slider& s = SliderNamed(c.slider);
        s.value = c.value;
        s.onValueChanged(c.value);
        EXPECT_EQ(store().GetInt("musicvolume"), c.music);
        EXPECT_EQ(store().GetInt("effectsvolume"), c.effects);
        EXPECT_FLOAT_EQ(VolumeOf("backgroud"), music * float(c.music) / 100);
        EXPECT_FLOAT_EQ(VolumeOf("slide"), swipe * float(c.effects) / 100);
    }

    // The next start reads them back.
    StartGame();
    RunSeconds(5.2f);
    EXPECT_FLOAT_EQ(VolumeOf("slide"), 0);
    OpenSettings();
    EXPECT_FLOAT_EQ(SliderNamed("effectsvolume").value, 0);
}

TEST_F(SettingsExtrasGame, SwitchesSayWhatTheyAreAndFlip) {
    Boot();
    OpenSettings();
    EXPECT_EQ(TextNamed("btnreducedmotiontext"), "Reduced motion OFF");
    EXPECT_EQ(TextNamed("btnvibrationtext"), "Vibration ON");
    ASSERT_TRUE(Press("btnreducedmotion"));
    ASSERT_TRUE(Press("btnvibration"));
    RunFrames(1);
    EXPECT_EQ(store().GetInt("reducedmotion"), 1);
    EXPECT_EQ(store().GetInt("vibration"), 0);
    EXPECT_EQ(TextNamed("btnreducedmotiontext"), "Reduced motion ON");
    EXPECT_EQ(TextNamed("btnvibrationtext"), "Vibration OFF");
    ASSERT_TRUE(Press("btnreducedmotion"));
    RunFrames(1);
    EXPECT_EQ(store().GetInt("reducedmotion"), 0);
}

TEST_F(SettingsExtrasGame, ACrashShakesAndBuzzesUnlessTheSettingsSayNot) {
    struct Case {
        int reducedMotion, vibration;
        bool shakes, buzzes;
    };
    const Case cases[] = {{0, 1, true, true}, {1, 1, false, true}, {0, 0, true, false}, {1, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reduced " << c.reducedMotion << " vibration " << c.vibration);
        // The same run twice, with and without the crash's effect: the camera differs only by the shake.
        Vec3 seen[2];
        int buzzes = 0;
        for (int withEffect = 0; withEffect < 2; ++withEffect) {
            BootWith([&](Store& s) {
                s.SetInt("reducedmotion", c.reducedMotion);
                s.SetInt("vibration", c.vibration);
            });
            Play();
            Camerafolow& cam = *Camerafolow::camfolowplayer;
            const int before = VibrationsAsked();
            if (withEffect) cam.StartRoutine(cam.Effect());
            RunFrames(2);
            seen[withEffect] = cam.transform().position();
            buzzes = VibrationsAsked() - before;
        }
        EXPECT_EQ(buzzes, c.buzzes ? 1 : 0);
        const float shake = Distance(seen[0], seen[1]);
        if (c.shakes) EXPECT_GT(shake, 0.1f);
        else EXPECT_FLOAT_EQ(shake, 0);
    }
}

TEST_F(SettingsExtrasGame, ABurstWidensTheViewUnlessMotionIsReduced) {
    struct Case {
        int reducedMotion;
        float fieldOfView;  // after the burst's zoom
    };
    const Case cases[] = {{0, 100}, {1, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reducedMotion);
        BootWith([&](Store& s) { s.SetInt("reducedmotion", c.reducedMotion); });
        Play();
        Camera* lens = engine().mainCamera();
        ASSERT_NE(lens, nullptr);
        ASSERT_FLOAT_EQ(lens->fieldOfView, 75);
        Slideraxspeed& gauge = *Slideraxspeed::instance;
        gauge.StartRoutine(gauge.camerafile());
        GameSeconds(3);
        EXPECT_FLOAT_EQ(lens->fieldOfView, c.fieldOfView);
    }
}

}  // namespace
}  // namespace sb
