#include "platform/render_scale.h"

#include <algorithm>

namespace sb {

RenderScale::RenderScale(RenderScaleDesc desc) : d_(desc) {
    if (d_.cap <= 0) d_.cap = RenderScaleDesc{}.cap;
}

float RenderScale::Top(float pixelRatio) const { return std::min(std::max(pixelRatio, 1.0f), d_.cap); }

float RenderScale::For(float pixelRatio) const {
    const float top = Top(pixelRatio);
    return scale_ > 0 ? std::min(scale_, top) : top;
}

bool RenderScale::Frame(float seconds, float pixelRatio) {
    const float top = Top(pixelRatio);
    const float low = std::min(d_.floor, top);
    const float before = For(pixelRatio);
    scale_ = before;
    if (seconds > d_.hitch) return false;
    quick_ = seconds < d_.quickFrame ? quick_ + 1 : 0;
    sum_ += seconds;
    if (++counted_ >= d_.slowFrames) {
        const bool slow = sum_ / float(counted_) > d_.slowFrame;
        sum_ = 0;
        counted_ = 0;
        // A step down waits for the next full average, so one change is judged at a time.
        if (slow && scale_ > low) {
            scale_ = std::max(low, scale_ * d_.step);
            quick_ = 0;
        }
    }
    if (quick_ >= d_.quickFrames && scale_ < top) {
        scale_ = std::min(top, scale_ / d_.step);
        quick_ = 0;
        sum_ = 0;
        counted_ = 0;
    }
    return scale_ != before;
}

}  // namespace sb
