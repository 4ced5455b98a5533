#pragma once
// The game's online hooks: ads, web requests and objects on the Android side. Game code
// talks to the interfaces; the desktop build plugs in stand-ins and tests plug in fakes
// that record what was asked. Nothing here runs game code off the main thread: web
// requests complete only inside Poll, which the engine calls once per frame.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// ---- Ads ------------------------------------------------------------------------------

// The ad package. On a phone it keeps its own consent entries in the persistent store;
// the game never reads or writes them.
class AdPackage {
public:
    virtual ~AdPackage() = default;
    virtual void Initialise() = 0;
    // A smart-size banner across the top of the screen.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
};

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

// There is no ad network on desktop: each call leaves one log line.
class DesktopAdPackage : public AdPackage {
public:
    void Initialise() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
};

// ---- Web requests ---------------------------------------------------------------------

using WebRequestId = std::uint64_t;  // 0 is never a request

struct WebRequestResult {
    bool done = false;
    std::string error;  // empty when the request succeeded (or is still running)
    bool succeeded() const { return done && error.empty(); }
};

// Fire-and-check requests: Start hands back an id at once, Poll moves transfers along
// and completes them, Result tells how one went. Results stay until Forget.
class WebRequests {
public:
    virtual ~WebRequests() = default;
    virtual WebRequestId Start(const std::string& url) = 0;
    virtual void Poll() = 0;
    // Unknown (or forgotten) ids report done with an error.
    virtual WebRequestResult Result(WebRequestId id) const = 0;
    // Drops a result, or abandons a request still running.
    virtual void Forget(WebRequestId id) = 0;
};

// True for http:// and https:// addresses (scheme in any case); nothing else is fetched.
bool IsAllowedWebAddress(std::string_view url);

// libcurl's multi interface, driven without blocking from Poll. Only http and https are
// fetched, whatever the address says; a request that runs past `timeout` fails. HTTP
// statuses of 400 and up count as errors. Response bodies are discarded. The library is
// loaded on the first request; when it cannot be, every request fails saying why.
class CurlWebRequests : public WebRequests {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    static constexpr const char* kLibrary = "libcurl.so.4";
    explicit CurlWebRequests(std::chrono::milliseconds timeout = kDefaultTimeout, std::string library = kLibrary);
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    WebRequestId Start(const std::string& url) override;
    void Poll() override;
    WebRequestResult Result(WebRequestId id) const override;
    void Forget(WebRequestId id) override;

private:
    struct State;
    std::unique_ptr<State> state_;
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

// ---- Android-side objects -------------------------------------------------------------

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

// ---- The set handed to the engine -----------------------------------------------------

// What the session decides about the services, read by the game through the engine.
struct ServiceSettings {
    // The connectivity probe's address; empty means there is none: the probe reports
    // offline at once and sends nothing.
    std::string probeUrl;
};

struct Services {
    ServiceSettings settings;
    std::unique_ptr<AdPackage> ads;
    std::unique_ptr<WebRequests> web;
    std::unique_ptr<AndroidBridge> android;
};

// The fakes, with typed pointers so a test can read what they recorded.
struct RecordingServices : Services {
    RecordingAdPackage* recordedAds = nullptr;
    RecordingWebRequests* recordedWeb = nullptr;
    RecordingAndroidBridge* recordedAndroid = nullptr;
};

// Desktop ads and Android stand-ins with real web requests over curl.
std::unique_ptr<Services> MakeDesktopServices(ToastSink toastSink = {});
std::unique_ptr<RecordingServices> MakeRecordingServices();

}  // namespace sb
