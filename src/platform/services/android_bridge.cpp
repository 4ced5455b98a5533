#include <string>

#include "platform/desktop_services.h"
#include "platform/log.h"
#include "platform/recording_services.h"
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
        // The toast helper takes its message and perhaps a duration of "0" or "1"; anything
        // else would fail on a phone too.
        bool durationOk = args.size() == 1 || (args.size() == 2 && (args[1] == "0" || args[1] == "1"));
        if (!durationOk) {
            // A refused toast returns before a handle is taken, so it uses up no number and never
            // counts as live.
            LogLine("android: " + Describe(className, args) + " needs a message and a duration of 0 or 1");
            return 0;
        }
        ToastLength length = args.size() == 2 && args[1] == "1" ? ToastLength::Long : ToastLength::Short;
        if (toastSink_) {
            toastSink_(args[0], length);
        } else {
            LogDetail("android: toast \"" + args[0] + "\"");
        }
    } else {
        LogDetail("android: new " + Describe(className, args) + " (desktop stand-in)");
    }
    AndroidObjectHandle handle = next_++;
    live_.insert(handle);
    return handle;
}

void DesktopAndroidBridge::Release(AndroidObjectHandle handle) {
    // Zero passes quietly, so a caller may release the result of a failed Create; a second release
    // of the same handle is logged.
    if (live_.erase(handle) == 0 && handle != 0) {
        LogLine("android: release of unknown object " + std::to_string(handle));
    }
}

AndroidObjectHandle RecordingAndroidBridge::Create(const std::string& className,
                                                   const std::vector<std::string>& args) {
    // Creations are never removed here, so the numbers run 1, 2, 3 without repeating, even after
    // releases.
    AndroidObjectHandle handle = created_.size() + 1;
    created_.push_back({className, args, handle});
    return handle;
}

}  // namespace sb
