#pragma once
// Web requests over libcurl, for the desktop.
#include <chrono>
#include <memory>
#include <string>

#include "platform/web_requests.h"

namespace sb {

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

}  // namespace sb
