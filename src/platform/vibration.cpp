#include "platform/vibration.h"

namespace sb {

namespace {
Vibrator installed = nullptr;
int asked = 0;
}  // namespace

void SetVibrator(Vibrator vibrator) { installed = vibrator; }

void Vibrate(int milliseconds) {
    ++asked;
    if (installed && milliseconds > 0) installed(milliseconds);
}

int VibrationsAsked() { return asked; }

}  // namespace sb
