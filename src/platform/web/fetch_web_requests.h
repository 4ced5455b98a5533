#pragma once
// Web requests in a browser: each one is the page's fetch(), checked without blocking from
// Poll like the desktop's transfers. Only http and https are fetched; a request that runs
// past the timeout is aborted and fails. Cross-origin answers count as reached (the probe
// only asks whether the address answers), HTTP statuses of 400 and up as errors.
#include <map>
#include <memory>

#include "platform/services.h"

namespace sb {

class FetchWebRequests : public WebRequests {
public:
    static constexpr int kTimeoutMs = 10000;
    ~FetchWebRequests() override;

    WebRequestId Start(const std::string& url) override;
    void Poll() override;
    WebRequestResult Result(WebRequestId id) const override;
    void Forget(WebRequestId id) override;

private:
    struct Request {
        WebRequestResult result;
        bool running = false;           // the page's fetch is still out
        std::string refusal;            // set at Start, reported at the next Poll
    };
    std::map<WebRequestId, Request> requests_;
    WebRequestId nextId_ = 1;
};

}  // namespace sb
