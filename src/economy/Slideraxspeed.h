#pragma once
// The speed boost gauge: its fill from coins, the coin icons and coin sounds, the burst
// when it is full with its zoom, and the marker over the runner.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Camera;
class Image;
class Text;
class Canvas;
class Widget;

class Slideraxspeed : public Behaviour {
public:
    inline static Ref<Slideraxspeed> instance;
    inline static bool IntheuseingItem = false;  // a speed burst is running

    Ref<Image> _imgshowmaxspeed;  // its fill amount is the gauge
    Ref<Text> _Showloaddelay;  // the gauge in percent
    Ref<GameObject> _kim;  // the needle, where the coin icons fly
    Ref<GameObject> maxspeedojectanimator;  // "value": 1 full, 2 burst, 3 empty
    Ref<GameObject> _showmaxspeed;  // the blast zone
    Ref<GameObject> effctpaler;  // the boost ball
    Ref<GameObject> makeintance;  // template and start of the coin icons
    std::vector<Ref<GameObject>> Hidecoin;  // idle coin icons
    Ref<GameObject> coin;  // coin sound emitter template
    std::vector<Ref<GameObject>> HidecoininGame;  // the emitters riding on the runner
    int value = 0;  // the next emitter
    Ref<GameObject> player;  // the character model during a burst
    Ref<Widget> imgposition;  // the marker over the runner
    Ref<Canvas> rectranform;  // the HUD canvas: its size and centre

    void Start() override;
    void Update() override;

    void CreateOject();
    void Getvalue();
    Routine delaycoin(int vl);
    void Muvingojecttotranform(GameObject& oject);
    void ClicToMaxSpeed();
    Routine DelayMaxSpeed();
    Routine camerafile();
    void Getfalse();
    static Vec2 WorldToCanvasPosition(const Canvas& canvas, const Camera& camera, Vec3 position);

    float gauge() const;
    void SetGauge(float v);  // kept within [0, 1]

private:
    void Say(const std::string& percent);
    void Gauge(int v);
    void TurnNeedle(float degrees);

    Ref<Camera> lens_;  // the main camera, found once
    float chimeVolume_ = 1;  // the coin emitter's volume as built, before the player's
};

}  // namespace sb
