#pragma once
// Web requests the game starts and checks once a frame: they complete only inside Poll,
// which the engine calls, so no game code runs off the main thread.
#include <cstdint>
#include <string>
#include <string_view>

namespace sb {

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

}  // namespace sb
