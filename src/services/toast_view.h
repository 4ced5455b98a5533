#pragma once
// The desktop's stand-in for an Android toast: a rounded dark pill near the bottom of the
// screen that fades in, stays for the toast's length of real time and fades out. It takes
// the toasts the desktop Android bridge is asked to show.
#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;
class Panel;
class Text;
enum class ToastLength : uint8_t;

class ToastView : public Behaviour {
public:
    Ref<GameObject> pill;  // shown while a toast is up
    Ref<Panel> background;
    Ref<Text> label;

    // Real seconds on screen, as on a phone, fades included.
    static constexpr float kShortSeconds = 2.0f;
    static constexpr float kLongSeconds = 3.5f;
    static constexpr float kFadeSeconds = 0.2f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A new toast takes the place of one still showing.
    void Show(const std::string& message, ToastLength length);
    bool showing() const { return remaining_ > 0; }

private:
    void ApplyAlpha(float alpha);

    float remaining_ = 0;
    float total_ = 0;
};

}  // namespace sb
