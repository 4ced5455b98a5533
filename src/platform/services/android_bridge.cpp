#include <string>

#include "platform/log.h"
#include "platform/services.h"

namespace sb {

namespace {
std::string Describe(const std::string& className, const std::vector<std::string>& args) {
    std::string text = className + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += "\"" + args[i] + "\"";
    }
    return text + ")";
}
}  // namespace

AndroidObjectHandle DesktopAndroidBridge::Create(const std::string& className,
                                                 const std::vector<std::string>& args) {
    if (className == kToastClass) {
        // The toast helper takes exactly its message; anything else would fail on a phone too.
        if (args.size() != 1) {
            LogLine("android: " + Describe(className, args) + " needs exactly one message");
            return 0;
        }
        if (toastSink_) {
            toastSink_(args[0]);
        } else {
            LogLine("android: toast \"" + args[0] + "\"");
        }
    } else {
        LogLine("android: new " + Describe(className, args) + " (desktop stand-in)");
    }
    AndroidObjectHandle handle = next_++;
    live_.insert(handle);
    return handle;
}

void DesktopAndroidBridge::Release(AndroidObjectHandle handle) {
    if (live_.erase(handle) == 0 && handle != 0) {
        LogLine("android: release of unknown object " + std::to_string(handle));
    }
}

AndroidObjectHandle RecordingAndroidBridge::Create(const std::string& className,
                                                   const std::vector<std::string>& args) {
    AndroidObjectHandle handle = created_.size() + 1;
    created_.push_back({className, args, handle});
    return handle;
}

}  // namespace sb
