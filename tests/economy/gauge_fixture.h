#pragma once
// A live run with the speed boost gauge one call away: filled by coins or set full, and a
// runner that can be kept clear of the track's obstacles for a whole burst.
#include "../screens/gameover_fixture.h"
#include "economy/Slideraxspeed.h"
#include "platform/animation.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "runner/Manageritem.h"

namespace sb {

class GaugeFixture : public GameOverFixture {
protected:
    // A later run (no tutorial) at the given speed, with the gauge on screen.
    void LiveRun(float speed = 20) {
        BootWith([](Store& s) { s.SetInt("hd", 1); });
        Play();
        ASSERT_TRUE(Slideraxspeed::instance) << "the gauge registers when the HUD first shows it";
        Playermuving::speedmuving = speed;
    }
    // Game seconds until the running burst has ended (at most 15).
    double UntilBurstEnds() {
        const double start = engine().time().time;
        while (Slideraxspeed::IntheuseingItem && engine().time().time < start + 15) engine().Frame(1.0f / 60.0f);
        return engine().time().time - start;
    }
    Slideraxspeed& gauge() { return *Slideraxspeed::instance; }
    void Coins(int n) {
        for (int i = 0; i < n; ++i) gauge().Getvalue();
    }
    void Full() { gauge().SetGauge(1); }
    bool PressGauge() { return Press("showslidermaxspeed"); }
    int GaugeValue() {
        Animator* a = gauge().maxspeedojectanimator->GetComponent<Animator>();
        return a->GetInteger("value");
    }
    std::string Percent() { return gauge()._Showloaddelay->text; }
    Camera& lens() { return *scene().FindWithTag("MainCamera")->GetComponent<Camera>(); }
    // The runner touches nothing and does not fall: the burst runs its whole length.
    void KeepRunnerOutOfHarm() {
        GameObject& runner = Playermuving::player->gameObject();
        runner.GetComponent<Rigidbody>()->SetUseGravity(false);
        for (const auto& c : runner.components())
            if (auto* col = dynamic_cast<Collider*>(c.get())) col->SetEnabled(false);
    }
};

}  // namespace sb
