#pragma once
// The desktop's stand-ins: no ad network and no Android side, each call leaves a log line.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace sb {

// There is no ad network on desktop: each call leaves one log line.
class DesktopAdPackage : public AdPackage {
public:
    void Initialise() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
};

// Desktop stand-in: a toast goes to the toast sink (or the log when there is none); any
// other class leaves a log line. Either way a live handle comes back.
class DesktopAndroidBridge : public AndroidBridge {
public:
    explicit DesktopAndroidBridge(ToastSink toastSink = {}) : toastSink_(std::move(toastSink)) {}
    void SetToastSink(ToastSink toastSink) { toastSink_ = std::move(toastSink); }

    AndroidObjectHandle Create(const std::string& className,
                               const std::vector<std::string>& args) override;
    void Release(AndroidObjectHandle handle) override;
    bool IsLive(AndroidObjectHandle handle) const { return live_.count(handle) > 0; }

private:
    ToastSink toastSink_;
    std::set<AndroidObjectHandle> live_;
    AndroidObjectHandle next_ = 1;
};

// Desktop ads and Android stand-ins with real web requests over curl.
std::unique_ptr<Services> MakeDesktopServices(ToastSink toastSink = {});

}  // namespace sb
