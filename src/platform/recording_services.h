#pragma once
// Fakes that record what the game asked of each service, for tests and the soak.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace sb {

// Remembers each call by name ("Initialise", "ShowBanner", ...) in order.
class RecordingAdPackage : public AdPackage {
public:
    void Initialise() override { calls_.push_back("Initialise"); }
    void ShowBanner() override { calls_.push_back("ShowBanner"); }
    void HideBanner() override { calls_.push_back("HideBanner"); }
    void ShowInterstitial() override { calls_.push_back("ShowInterstitial"); }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};

// Records every address asked for; the test decides how each request ends with Finish,
// and like the real thing the outcome lands on the next Poll.
class RecordingWebRequests : public WebRequests {
public:
    WebRequestId Start(const std::string& url) override;
    void Poll() override;
    WebRequestResult Result(WebRequestId id) const override;
    void Forget(WebRequestId id) override;

    // Ends request `id` at the next Poll with `error` (empty for success).
    void Finish(WebRequestId id, std::string error = {});
    const std::vector<std::string>& urls() const { return urls_; }
    int polls() const { return polls_; }

private:
    std::vector<std::string> urls_;
    std::map<WebRequestId, WebRequestResult> requests_;
    std::map<WebRequestId, std::string> finishing_;
    int polls_ = 0;
};

// Records what the game made and released; every Create succeeds with a fresh handle.
class RecordingAndroidBridge : public AndroidBridge {
public:
    struct Creation {
        std::string className;
        std::vector<std::string> args;
        AndroidObjectHandle handle = 0;
    };
    AndroidObjectHandle Create(const std::string& className,
                               const std::vector<std::string>& args) override;
    void Release(AndroidObjectHandle handle) override { released_.push_back(handle); }

    const std::vector<Creation>& created() const { return created_; }
    const std::vector<AndroidObjectHandle>& released() const { return released_; }

private:
    std::vector<Creation> created_;
    std::vector<AndroidObjectHandle> released_;
};

// The fakes, with typed pointers so a test can read what they recorded.
struct RecordingServices : Services {
    RecordingAdPackage* recordedAds = nullptr;
    RecordingWebRequests* recordedWeb = nullptr;
    RecordingAndroidBridge* recordedAndroid = nullptr;
};

std::unique_ptr<RecordingServices> MakeRecordingServices();

}  // namespace sb
