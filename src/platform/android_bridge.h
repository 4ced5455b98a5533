#pragma once
// Objects of named helper classes on the Android side (the toast among them).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

using AndroidObjectHandle = std::uint64_t;  // 0 means the object could not be made

// The helper class that shows a toast; its arguments are the message and, optionally, the
// duration: "0" short (the default), "1" long.
inline constexpr std::string_view kToastClass = "com.switchback.Toast";

enum class ToastLength : uint8_t { Short, Long };

// Makes objects of named helper classes on the Android side, each built from string
// arguments, and lets them go again.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual AndroidObjectHandle Create(const std::string& className,
                                       const std::vector<std::string>& args) = 0;
    virtual void Release(AndroidObjectHandle handle) = 0;
};

// Where the UI shows a toast's message on screen, for as long as its length says.
using ToastSink = std::function<void(std::string, ToastLength)>;

}  // namespace sb
