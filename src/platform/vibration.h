#pragma once
// A short buzz of the device, where it has a motor and lets a page use it (a phone's browser
// does, a desktop does not). A port that can buzz installs its own; by default it is counted
// and nothing else happens.
namespace sb {

using Vibrator = void (*)(int milliseconds);

void SetVibrator(Vibrator vibrator);  // null: back to the default
void Vibrate(int milliseconds);
// How many buzzes were asked for since the start (what a test can see on a desktop).
int VibrationsAsked();

}  // namespace sb
