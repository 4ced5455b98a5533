#include "services/toast_view.h"

#include <algorithm>

#include "platform/desktop_services.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace sb {

namespace {
constexpr float kFontSize = 26;
constexpr float kSmallestFont = 18;
constexpr float kPadding = 30;       // canvas pixels each side of the text
constexpr float kCharWidth = 0.47f;  // of the font size: the UI font's mean advance, a little over
constexpr float kMinWidth = 180;
constexpr float kBackgroundAlpha = 0.82f;

DesktopAndroidBridge* DesktopBridge(Engine& engine) {
    Services* s = engine.services();
    return s ? dynamic_cast<DesktopAndroidBridge*>(s->android.get()) : nullptr;
}
}  // namespace

void ToastView::Awake() {
    if (pill) pill->SetActive(false);
    if (DesktopAndroidBridge* bridge = DesktopBridge(engine())) {
        Ref<ToastView> self(this);
        bridge->SetToastSink([self](std::string message, ToastLength length) {
            if (ToastView* view = self.get()) view->Show(message, length);
        });
    }
}

void ToastView::OnDestroy() {
    // Back to the log until the next scene's view takes over.
    if (DesktopAndroidBridge* bridge = DesktopBridge(engine())) bridge->SetToastSink({});
}

void ToastView::Show(const std::string& message, ToastLength length) {
    total_ = remaining_ = length == ToastLength::Long ? kLongSeconds : kShortSeconds;
    Text& text = *label;
    text.text = message;
    // One line, sized to the message; a long one gets a smaller font before it is cut.
    float room = kCanvasReferenceWidth - 60;
    if (Canvas* canvas = text.canvas()) room = canvas->size().x - 60;
    float font = kFontSize;
    float width = float(message.size()) * font * kCharWidth + 2 * kPadding;
    if (width > room) {
        font = std::max(kSmallestFont, font * (room - 2 * kPadding) / (width - 2 * kPadding));
        width = room;
    }
    text.fontSize = font;
    Panel& panel = *background;
    panel.size.x = std::max(kMinWidth, width);
    pill->SetActive(true);
    ApplyAlpha(0);
}

void ToastView::Update() {
    if (remaining_ <= 0) return;
    remaining_ -= engine().time().unscaledDeltaTime;
    if (remaining_ <= 0) {
        remaining_ = 0;
        pill->SetActive(false);
        return;
    }
    float shown = total_ - remaining_;
    ApplyAlpha(std::clamp(std::min(shown, remaining_) / kFadeSeconds, 0.0f, 1.0f));
}

void ToastView::ApplyAlpha(float alpha) {
    background->color.a = kBackgroundAlpha * alpha;
    label->color.a = alpha;
}

}  // namespace sb
