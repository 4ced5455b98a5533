#include "services/veldToast.h"

#include "platform/services.h"

namespace sb {

// The helper shows the toast from its constructor, so the object is let go at once.
void veldToast::showText(const std::string& message, int duration) {
    if (!bridge_) return;
    AndroidObjectHandle handle = bridge_->Create(std::string(kToastClass), {message, std::to_string(duration)});
    if (handle) bridge_->Release(handle);
}

}  // namespace sb
