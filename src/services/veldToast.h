#pragma once
// Shows a short message as an Android toast through the Android-side helper class.
#include <string>

namespace sb {

class AndroidBridge;

class veldToast {
public:
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    // Without a bridge nothing is shown.
    explicit veldToast(AndroidBridge* bridge) : bridge_(bridge) {}

    void showText(const std::string& message) { showText(message, LENGTH_SHORT); }
    void showText(const std::string& message, int duration);

private:
    AndroidBridge* bridge_ = nullptr;
};

}  // namespace sb
